#include "SurfaceTextures.h"

#include "SoundService.h"
#include "Texture.h"

#include <set>
#include <string>

namespace {

struct MissingTextures
{
    std::set<std::string> tags;
    bool beeped = false;
};

MissingTextures& Missing()
{
    static MissingTextures missing;
    return missing;
}

void BeepOncePerBuild()
{
    if (!Missing().beeped)
        SoundService::Beep();
    Missing().beeped = true;
}

} // namespace

void BeginSurfaceTextureBuild()
{
    Missing() = MissingTextures();
}

r3d::Texture* SurfaceTexture(const char* tag, const char* maskTag)
{
    const std::string name(tag != nullptr ? tag : "");
    if (r3d::Texture* loaded = r3d::Texture::Find(name))
        return loaded;
    if (Missing().tags.count(name) != 0)
        return r3d::Texture::Invalid();
    r3d::Texture* texture = r3d::Texture::Read(name);
    if (texture == nullptr) {
        Missing().tags.insert(name);
        BeepOncePerBuild();
        return r3d::Texture::Invalid();
    }
    if (maskTag != nullptr && maskTag[0] != '\0') {
        r3d::Texture* mask = r3d::Texture::ReadMask(maskTag);
        if (mask == nullptr) {
            BeepOncePerBuild();
            mask = r3d::Texture::ReadMask("invalid");
        }
        if (mask != nullptr) {
            texture->SetMask(*mask);
            r3d::Texture::Destroy(mask);
        }
    }
    return texture;
}
