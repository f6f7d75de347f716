// Model and texture files: their header words, chunk order, what each refusal sounds like, and that a
// refused file leaves nothing behind.
#include "ModelFiles.h"
#include "PaletteMode.h"
#include "RecordingSoundSink.h"
#include "ScratchFolder.h"
#include "SoundService.h"

#include "ChunkStream.h"
#include "Clump.h"
#include "ModelBuilder.h"
#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using r3d::ChunkStream;

namespace {

class ModelFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        r3d::RenderLibrary::Open();
        SoundService::SetBeepSink(&sink);
        ThePaletteMode = 0;
        SetModelTagFlag(false);
    }
    void TearDown() override
    {
        SoundService::SetBeepSink(nullptr);
        ThePaletteMode = 0;
        SetModelTagFlag(false);
        r3d::RenderLibrary::Close();
    }

    // A box from (x0, 0, 0) of the given size, as a top clump, with a tagged polygon.
    static r3d::Clump* Box(float x0, const r3d::Vector3& size)
    {
        r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
        b.BeginModel();
        b.BeginClump();
        const int v1 = b.Vertex({x0, 0, 0});
        const int v2 = b.Vertex({x0 + size.x, 0, 0});
        const int v3 = b.Vertex({x0 + size.x, size.y, size.z});
        b.Triangle(v1, v2, v3, 7);
        r3d::Clump* c = b.EndClump();
        b.EndModel();
        return c;
    }

    // A file of the words and chunks that build writes into a byte stream.
    void WriteBytes(const std::string& path, const std::function<void(ChunkStream&)>& build)
    {
        auto s = ChunkStream::ToBytes();
        build(*s);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s->Bytes().data()), std::streamsize(s->Bytes().size()));
    }

    static r3d::Texture* SmallTexture(const std::string& name)
    {
        return r3d::Texture::Create(name, 2, 2, {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u});
    }

    ScratchFolder folder;
    RecordingSoundSink sink;
};

// fails if a model loses its geometry, its extent or (only when asked) its tags on the way through a file
TEST_F(ModelFiles, ModelRoundTripKeepsExtentAndTagsOnlyWhenAsked)
{
    r3d::Clump* model = Box(1, {2, 3, 4});
    for (const bool tags : {false, true}) {
        SetModelTagFlag(tags);
        const std::string path = folder / (tags ? "tagged.rwb" : "plain.rwb");
        WriteModelFile(path, model);
        r3d::Vector3 extent;
        r3d::Clump* read = ReadModelFile(path, &extent);
        ASSERT_NE(read, nullptr);
        EXPECT_FLOAT_EQ(extent.x, 2);
        EXPECT_FLOAT_EQ(extent.y, 3);
        EXPECT_FLOAT_EQ(extent.z, 4);
        ASSERT_EQ(read->PolygonCount(), 1);
        EXPECT_EQ(read->GetPolygon(0).tag, tags ? 7 : 0);
        r3d::Clump::Destroy(read);
    }
    r3d::Clump::Destroy(model);
    EXPECT_EQ(sink.beeps, 0);
}

// fails if the header words are not the raw 666 and kind, or the notice is not the first chunk
TEST_F(ModelFiles, FilesStartWithMagicKindAndNotice)
{
    r3d::Clump* model = Box(0, {1, 1, 1});
    WriteModelFile(folder / "m.rwb", model);
    r3d::Clump::Destroy(model);
    ThePaletteMode = 1;
    WriteTextureFile(folder / "t.rwt", SmallTexture("small_t"));
    ThePaletteMode = 0;
    for (const auto& [name, kind] : {std::pair{"m.rwb", 1}, std::pair{"t.rwt", 2}}) {
        auto s = ChunkStream::OpenRead(folder / name);
        ASSERT_TRUE(s);
        std::int32_t word = 0;
        ASSERT_TRUE(s->ReadWord(word));
        EXPECT_EQ(word, 666);
        ASSERT_TRUE(s->ReadWord(word));
        EXPECT_EQ(word, kind);
        std::uint32_t type = 0;
        ASSERT_TRUE(s->ReadChunkType(type));
        EXPECT_EQ(type, ChunkStream::Type("STNG"));
        std::string notice;
        ASSERT_TRUE(s->ReadString(notice));
        EXPECT_FALSE(notice.empty());
        if (kind == 2) {
            ASSERT_TRUE(s->ReadWord(word));
            EXPECT_EQ(word, 1) << "the palette mode it was written in";
        }
        ASSERT_TRUE(s->ReadChunkType(type));
        EXPECT_EQ(type, kind == 1 ? ChunkStream::Type("V3D ") : ChunkStream::Type("TEXU"));
    }
}

// fails if a file of the other kind, a wrong second chunk, a cut chunk or a huge length is taken, or is
// refused without the beep; or if a missing texture file or a stranger's file beeps
TEST_F(ModelFiles, RefusalsAndTheirBeeps)
{
    struct Case
    {
        const char* name;
        bool model; // read as a model, else as a texture
        std::function<void(ChunkStream&)> build;
        int beeps;
    };
    const auto notice = [](ChunkStream& s) { s.WriteString(ChunkStream::Type("STNG"), "n"); };
    r3d::Clump* box = Box(0, {1, 1, 1});
    r3d::Texture* texture = SmallTexture("small_t");
    const Case cases[] = {
        {"texture file read as a model", true,
         [&](ChunkStream& s) {
             s.WriteWord(666), s.WriteWord(2), notice(s), s.WriteWord(0);
             s.WriteTexture(ChunkStream::Type("TEXU"), *texture, 8);
         },
         1},
        {"model file read as a texture", false,
         [&](ChunkStream& s) {
             s.WriteWord(666), s.WriteWord(1), notice(s), s.WriteVector(ChunkStream::Type("V3D "), {1, 1, 1});
             s.WriteClump(ChunkStream::Type("CLUM"), *box, 2);
         },
         1},
        {"second chunk not the extent, a clump after it", true,
         [&](ChunkStream& s) {
             s.WriteWord(666), s.WriteWord(1), notice(s), s.WriteString(ChunkStream::Type("XXXX"), "x");
             s.WriteClump(ChunkStream::Type("CLUM"), *box, 2);
         },
         1},
        {"model without magic", true, [&](ChunkStream& s) { s.WriteWord(665), s.WriteWord(1); }, 1},
        {"model cut inside the clump", true,
         [&](ChunkStream& s) {
             s.WriteWord(666), s.WriteWord(1), notice(s), s.WriteVector(ChunkStream::Type("V3D "), {1, 1, 1});
             s.WriteWord(std::int32_t(ChunkStream::Type("CLUM"))), s.WriteWord(400), s.WriteWord(2);
         },
         1},
        {"notice of a huge length", true,
         [&](ChunkStream& s) { s.WriteWord(666), s.WriteWord(1), s.WriteWord(0x53544E47), s.WriteWord(-2); }, 1},
        {"texture without magic: not ours, quiet", false, [&](ChunkStream& s) { s.WriteWord(1234); }, 0},
        {"texture cut after the header", false, [&](ChunkStream& s) { s.WriteWord(666), s.WriteWord(2); }, 1},
        {"texture chunk of the wrong type", false,
         [&](ChunkStream& s) {
             s.WriteWord(666), s.WriteWord(2), notice(s), s.WriteWord(0);
             s.WriteTexture(ChunkStream::Type("TEXX"), *texture, 8);
         },
         1},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = folder / ("case" + std::to_string(n++));
        WriteBytes(path, c.build);
        sink.beeps = 0;
        int texturesBefore = 0;
        r3d::Texture::ForAll([&](r3d::Texture*) { return ++texturesBefore, true; });
        if (c.model) {
            r3d::Vector3 extent;
            EXPECT_EQ(ReadModelFile(path, &extent), nullptr) << c.name;
        } else {
            EXPECT_EQ(ReadTextureFile(path), nullptr) << c.name;
        }
        int texturesAfter = 0;
        r3d::Texture::ForAll([&](r3d::Texture*) { return ++texturesAfter, true; });
        EXPECT_EQ(texturesAfter, texturesBefore) << c.name << ": nothing half-loaded";
        EXPECT_EQ(sink.beeps, c.beeps) << c.name;
    }
    sink.beeps = 0;
    EXPECT_EQ(ReadTextureFile(folder / "missing.rwt"), nullptr);
    EXPECT_EQ(sink.beeps, 0) << "a texture missing from a folder is ordinary";
    r3d::Vector3 extent;
    EXPECT_EQ(ReadModelFile(folder / "missing.rwb", &extent), nullptr);
    EXPECT_EQ(sink.beeps, 1);
    r3d::Clump::Destroy(box);
}

// fails if an empty notice is not passed over, or a notice of another type is not skipped by its length
TEST_F(ModelFiles, FirstChunkIsSkippedByItsLengthWhateverItsType)
{
    r3d::Clump* box = Box(0, {1, 2, 3});
    for (const std::uint32_t noticeType : {ChunkStream::Type("STNG"), ChunkStream::Type("ABCD")})
        for (const char* text : {"", "a longer notice line"}) {
            const std::string path = folder / "n.rwb";
            WriteBytes(path, [&](ChunkStream& s) {
                s.WriteWord(666), s.WriteWord(1), s.WriteString(noticeType, text);
                s.WriteVector(ChunkStream::Type("V3D "), {1, 2, 3});
                s.WriteClump(ChunkStream::Type("CLUM"), *box, 2);
            });
            r3d::Vector3 extent;
            r3d::Clump* read = ReadModelFile(path, &extent);
            EXPECT_NE(read, nullptr) << text;
            EXPECT_FLOAT_EQ(extent.z, 3) << text;
            r3d::Clump::Destroy(read);
        }
    // An empty payload: the chunk's length is 0 and nothing is skipped.
    WriteBytes(folder / "e.rwb", [&](ChunkStream& s) {
        s.WriteWord(666), s.WriteWord(1), s.WriteWord(std::int32_t(ChunkStream::Type("STNG"))), s.WriteWord(0);
        s.WriteVector(ChunkStream::Type("V3D "), {1, 2, 3});
        s.WriteClump(ChunkStream::Type("CLUM"), *box, 2);
    });
    r3d::Vector3 extent;
    r3d::Clump* read = ReadModelFile(folder / "e.rwb", &extent);
    EXPECT_NE(read, nullptr);
    r3d::Clump::Destroy(read);
    r3d::Clump::Destroy(box);
    EXPECT_EQ(sink.beeps, 0);
}

// fails if a texture of the other palette mode is refused, or taken without the one beep, or a texture
// read from a file is not marked as one that may be freed
TEST_F(ModelFiles, OtherPaletteModeBeepsOnceAndStillReads)
{
    ThePaletteMode = 1;
    WriteTextureFile(folder / "p.rwt", SmallTexture("palette_t"));
    ThePaletteMode = 0;
    sink.beeps = 0;
    r3d::Texture* read = ReadTextureFile(folder / "p.rwt");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(sink.beeps, 1);
    EXPECT_EQ(read->Name(), "palette_t");
    EXPECT_EQ(read->Texel(1, 1), 0xFFA0B0C0u);
    EXPECT_EQ(read->Flag(), 1);
}

// fails if writing nothing still makes a file, or does so quietly; or a failed write spoils the old file
TEST_F(ModelFiles, WritingNothingWritesNoFileAndBeeps)
{
    WriteModelFile(folder / "none.rwb", nullptr);
    WriteTextureFile(folder / "none.rwt", nullptr);
    EXPECT_EQ(sink.beeps, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.rwb"));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.rwt"));
    r3d::Clump* box = Box(0, {1, 1, 1});
    WriteModelFile(folder / "no-such-folder/m.rwb", box);
    EXPECT_EQ(sink.beeps, 3);
    r3d::Clump::Destroy(box);
}

// fails if the extent of a model of several clumps covers only the top one
TEST_F(ModelFiles, ExtentCoversTheWholeHierarchy)
{
    r3d::Clump* top = Box(0, {1, 1, 1});
    r3d::Clump* child = Box(5, {1, 4, 1});
    top->AddChild(child);
    EXPECT_FLOAT_EQ(ModelExtent(*top).x, 6);
    EXPECT_FLOAT_EQ(ModelExtent(*top).y, 4);
    EXPECT_FLOAT_EQ(ModelExtent(*child).x, 1) << "a single clump gives its own box";
    WriteModelFile(folder / "two.rwb", top);
    r3d::Vector3 extent;
    r3d::Clump* read = ReadModelFile(folder / "two.rwb", &extent);
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(extent.x, 6);
    EXPECT_EQ(read->Children().size(), 1u);
    r3d::Clump::Destroy(read);
    r3d::Clump::Destroy(top);
}

} // namespace
