#include "ModelFiles.h"

#include "AppGlobals.h"
#include "ChunkStream.h"
#include "Clump.h"
#include "PaletteMode.h"
#include "SoundService.h"
#include "Texture.h"
#include "Vector3.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

constexpr std::int32_t FileMagic = 666;
constexpr std::int32_t ModelKind = 1;
constexpr std::int32_t TextureKind = 2;
constexpr std::uint32_t PlainClumpOptions = 2;
constexpr std::uint32_t TextureOptions = 8;

bool gModelTagFlag = false;

using r3d::ChunkStream;

// The notice chunk is passed by its length whatever its type.
bool SkipNotice(ChunkStream& s)
{
    std::uint32_t type = 0;
    if (!s.ReadChunkType(type))
        return false;
    return s.ChunkLength() == 0 || s.Skip(s.ChunkLength());
}

bool NextChunkIs(ChunkStream& s, const char (&code)[5])
{
    std::uint32_t type = 0;
    return s.ReadChunkType(type) && type == ChunkStream::Type(code);
}

std::nullptr_t BeepAndClose(ChunkStream& s)
{
    SoundService::Beep();
    s.Close();
    return nullptr;
}

} // namespace

void SetModelTagFlag(bool on)
{
    gModelTagFlag = on;
}

bool ModelTagFlag()
{
    return gModelTagFlag;
}

r3d::Vector3 ModelExtent(const r3d::Clump& clump)
{
    const r3d::Box3 box = clump.HierarchyBoundingBox();
    if (box.IsEmpty())
        return {};
    return {std::fabs(box.max.x - box.min.x), std::fabs(box.max.y - box.min.y), std::fabs(box.max.z - box.min.z)};
}

r3d::Clump* ReadModelFile(const std::string& path, r3d::Vector3* extent)
{
    std::unique_ptr<ChunkStream> s = ChunkStream::OpenRead(path);
    if (!s) {
        SoundService::Beep();
        return nullptr;
    }
    std::int32_t word = 0;
    if (!s->ReadWord(word) || word != FileMagic)
        return BeepAndClose(*s);
    if (!s->ReadWord(word) || word != ModelKind)
        return BeepAndClose(*s);
    if (!SkipNotice(*s) || !NextChunkIs(*s, "V3D "))
        return BeepAndClose(*s);
    r3d::Vector3 size;
    if (!s->ReadVector(size))
        return BeepAndClose(*s);
    if (extent)
        *extent = size;
    if (!NextChunkIs(*s, "CLUM"))
        return BeepAndClose(*s);
    r3d::Clump* clump = s->ReadClump();
    if (!clump)
        return BeepAndClose(*s);
    s->Close();
    return clump;
}

void WriteModelFile(const std::string& path, r3d::Clump* clump)
{
    if (!clump) {
        SoundService::Beep();
        return;
    }
    const r3d::Vector3 extent = ModelExtent(*clump);
    std::unique_ptr<ChunkStream> s = ChunkStream::OpenWrite(path);
    if (!s) {
        SoundService::Beep();
        return;
    }
    const std::uint32_t options = gModelTagFlag ? PlainClumpOptions | ChunkStream::WithTags : PlainClumpOptions;
    const bool written = s->WriteWord(FileMagic) && s->WriteWord(ModelKind) &&
                         s->WriteString(ChunkStream::Type("STNG"), TheNoticeString) &&
                         s->WriteVector(ChunkStream::Type("V3D "), extent) &&
                         s->WriteClump(ChunkStream::Type("CLUM"), *clump, options);
    // A stream that is not closed is thrown away, leaving any earlier file as it was.
    if (!written || !s->Close())
        SoundService::Beep();
}

r3d::Texture* ReadTextureFile(const std::string& path)
{
    std::unique_ptr<ChunkStream> s = ChunkStream::OpenRead(path);
    if (!s)
        return nullptr;
    std::int32_t word = 0;
    if (!s->ReadWord(word) || word != FileMagic) {
        s->Close();
        return nullptr;
    }
    if (!s->ReadWord(word) || word != TextureKind || !SkipNotice(*s))
        return BeepAndClose(*s);
    std::int32_t paletteMode = 0;
    if (!s->ReadWord(paletteMode))
        return BeepAndClose(*s);
    if (paletteMode != ThePaletteMode)
        SoundService::Beep();
    if (!NextChunkIs(*s, "TEXU"))
        return BeepAndClose(*s);
    r3d::Texture* texture = s->ReadTexture();
    if (!texture)
        return BeepAndClose(*s);
    texture->SetFlag(1);
    s->Close();
    return texture;
}

void WriteTextureFile(const std::string& path, r3d::Texture* texture)
{
    if (!texture) {
        SoundService::Beep();
        return;
    }
    std::unique_ptr<ChunkStream> s = ChunkStream::OpenWrite(path);
    if (!s) {
        SoundService::Beep();
        return;
    }
    const bool written = s->WriteWord(FileMagic) && s->WriteWord(TextureKind) &&
                         s->WriteString(ChunkStream::Type("STNG"), TheNoticeString) && s->WriteWord(ThePaletteMode) &&
                         s->WriteTexture(ChunkStream::Type("TEXU"), *texture, TextureOptions);
    if (!written || !s->Close())
        SoundService::Beep();
}
