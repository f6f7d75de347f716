#pragma once

#include <string>
#include <vector>

namespace r3d {
class Texture;
}

// The texture cache: a folder on the hard disk holding texture files of plant textures, where the
// plant texture loader looks before it goes to the CD folder. Two settings of the main group drive it:
// "cacheSize", the number of files it keeps ("-1": the cache is off), and "cacheFill", which, holding
// any text, has every texture file of the CD folder copied into it instead.
inline constexpr const char* cacheSize = "cacheSize";
inline constexpr const char* cacheFill = "cacheFill";

// "cacheSize" as a whole number; the fallback when the key is absent or holds no number.
int TextureCacheSizeSetting(int fallback);

// Brings the cache up to date with the settings: at start-up, and when the main window closes. The
// cache of the other palette mode is emptied on the way. Nothing happens while the cache is off, nor
// when the cache folder is the CD folder itself (its files are the CD's, not the cache's to trim).
void UpdateTextureCache();

// The texture files (".rwt") of a folder, by name in byte order: the order in which a trim keeps
// them. Empty for a folder that is missing or cannot be read.
std::vector<std::string> TextureFilesIn(const std::string& folder);

// Deletes all but the first keep texture files of the folder; keep 0 or below deletes them all.
void TrimTextureFolder(const std::string& folder, int keep);

// Copies every texture file of the source folder into the target folder, each through a temporary
// file, under the progress window; count is the number of files the target lacks, which the
// percentage is reckoned against. Nothing when either folder is missing.
void CopyTexturesToCache(const std::string& source, const std::string& target, int count);

// The cache's walk over the loaded textures: the textures that may be freed are the ones cached.
struct TextureCacheWrite
{
    std::string folder;
    int total = 0;
    int remaining = 0;
};
// Counts a texture that passes the library's test; the walk goes on.
bool CountCacheableTexture(r3d::Texture* texture, int* count);
// Writes a texture that passes the test into the cache folder while the budget lasts; a texture with
// no name, or a name that is no plain file name, is passed over and uses none of it. The walk goes on.
bool WriteTextureToCache(r3d::Texture* texture, TextureCacheWrite* write);
