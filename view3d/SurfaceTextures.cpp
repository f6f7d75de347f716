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
    const bool masked = maskTag != nullptr && maskTag[0] != '\0';
    // A look with a mask never takes the picture uncut; one without takes it however it is held.
    if (r3d::Texture* loaded = masked ? r3d::Texture::Find(name, true) : r3d::Texture::Find(name))
        return loaded;
    if (Missing().tags.count(name) != 0)
        return r3d::Texture::Invalid();
    r3d::Texture* texture = r3d::Texture::Read(name);
    if (texture == nullptr && masked)
        if (r3d::Texture* uncut = r3d::Texture::Find(name))
            return uncut;
    if (texture == nullptr) {
        Missing().tags.insert(name);
        BeepOncePerBuild();
        return r3d::Texture::Invalid();
    }
    if (masked && texture != r3d::Texture::Invalid()) {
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
