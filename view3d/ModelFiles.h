#pragma once

#include <string>

namespace r3d {
class Clump;
class Texture;
struct Vector3;
} // namespace r3d

// The program's model (".RWB") and texture (".rwt") files: two raw header words (666 and the kind),
// the notice chunk, then the model's extent and clump, or the palette mode and the texture. Every
// failure is told by a beep alone and gives null or no file; the one quiet case is a texture file
// that is missing or not one of ours at all, which is ordinary for the texture folders.

// The clump (the caller's) or null; extent takes the stored size when it is read, even if the clump
// then fails.
r3d::Clump* ReadModelFile(const std::string& path, r3d::Vector3* extent);
void WriteModelFile(const std::string& path, r3d::Clump* clump);
// The texture (on the layer's list of loaded textures) or null.
r3d::Texture* ReadTextureFile(const std::string& path);
void WriteTextureFile(const std::string& path, r3d::Texture* texture);

// While set, model files keep the clump and polygon tags (the packager's question).
void SetModelTagFlag(bool on);
bool ModelTagFlag();

// The size of a model along x, y and z: the box over its whole hierarchy.
r3d::Vector3 ModelExtent(const r3d::Clump& clump);
