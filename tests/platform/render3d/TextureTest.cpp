#include "BmpFile.h"
#include "ModelBuilder.h"
#include "Raster.h"
#include "R3dTestSupport.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace r3d;

namespace {

class TextureTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        std::filesystem::create_directories(dir_ / "models");
        std::filesystem::create_directories(dir_ / "textures");
    }
    std::string Folder(const char* name) const { return Path(name); }

    // Writes a 2 x 2 picture in the layer's image form into a folder and drops it from the loaded list.
    void WriteTexture(const char* folder, const char* name, std::uint32_t colour)
    {
        Texture* t = Texture::Create(name, 2, 2, {colour, colour, colour, 0xFF000000u});
        ASSERT_TRUE(t->WriteImageFile(Folder(folder) + "/" + name + ".tex"));
        Texture::Destroy(t);
    }
};

} // namespace

TEST_F(TextureTest, ReadByNameThroughTheSearchPath)
{
    WriteTexture("textures", "brickl1t", 0xFFAA0000u);
    WriteTexture("models", "brickl1t", 0xFF00AA00u);
    RenderLibrary::AddSearchPath(Folder("textures"));
    Texture* t = Texture::Read("brickl1t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Texel(0, 0), 0xFFAA0000u);
    EXPECT_EQ(Texture::Find("BRICKL1T"), t);
    Texture::Destroy(t);
    // A folder put first wins.
    RenderLibrary::PrependSearchPath(Folder("models"));
    t = Texture::Read("brickl1t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Texel(0, 0), 0xFF00AA00u);
    EXPECT_EQ(RenderLibrary::SearchPath().front(), Folder("models") + "/");
    // Names come from model files: a path, or a folder's name, finds nothing.
    std::filesystem::create_directories(Folder("textures") + "/folder.tex");
    for (const char* name : {"../textures/brickl1t", "/etc/passwd", "folder", "..", ""})
        EXPECT_EQ(RenderLibrary::FindFile(name, {".tex", ""}), "") << name;
}

TEST_F(TextureTest, MissingTexturesAndMasksHaveBuiltInStandIns)
{
    RenderLibrary::AddSearchPath(Folder("textures"));
    EXPECT_EQ(Texture::Read("nosuch_t"), nullptr);
    EXPECT_EQ(Texture::ReadMask("nosuch_m"), nullptr);
    Texture* invalid = Texture::FindOrRead("nosuch_t");
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->Name(), "invalid");
    EXPECT_EQ(Texture::Read("invalid"), invalid);
    for (const char* name : {"invalid", "invalidm"}) {
        Texture* mask = Texture::ReadMask(name);
        ASSERT_NE(mask, nullptr) << name;
        WriteTexture("textures", "lattic2t", 0xFF123456u);
        Texture* picture = Texture::Read("lattic2t");
        picture->SetMask(*mask);
        Texture::Destroy(mask);
        EXPECT_EQ(picture->Texel(1, 1) >> 24, 0xFFu) << name << " must cut nothing out";
        Texture::Destroy(picture);
    }
    // Destroyed, the built-in texture comes back on the next use.
    Texture::Destroy(invalid);
    EXPECT_NE(Texture::Invalid(), nullptr);
    EXPECT_EQ(Texture::Invalid()->Name(), "invalid");
}

TEST_F(TextureTest, MaskReadByNameCutsBlackTexels)
{
    RenderLibrary::AddSearchPath(Folder("textures"));
    WriteTexture("textures", "lattic2t", 0xFF808080u);
    WriteTexture("textures", "lattic2m", 0xFFFFFFFFu); // its bottom-right texel is black
    Texture* t = Texture::Read("lattic2t");
    Texture* m = Texture::ReadMask("lattic2m");
    ASSERT_TRUE(t && m);
    t->SetMask(*m);
    Texture::Destroy(m);
    EXPECT_TRUE(t->HasMask());
    EXPECT_EQ(t->Texel(0, 0), 0xFF808080u);
    EXPECT_EQ(t->Texel(1, 1) >> 24, 0u);
}

TEST_F(TextureTest, WalkFlagsAndDestroyWhileInUse)
{
    Texture* plain = Texture::Create("grassg_t", 1, 1, {0xFF00FF00u});
    Texture* cached = Texture::Create("tcy__d_t", 1, 1, {0xFF008000u});
    cached->SetFlag(1);
    EXPECT_FALSE(plain->Test());
    EXPECT_TRUE(cached->Test());

    // A material holding the texture keeps it alive after it is destroyed from the list.
    ModelBuilder b;
    b.BeginClump();
    b.SetTexture(cached);
    b.Vertex({0, 0, 0});
    b.Vertex({1, 0, 0});
    b.Vertex({0, 1, 0});
    b.Triangle(1, 2, 3);
    Clump* c = b.EndClump();

    // Destroying the flagged textures during the walk, as freeing renderer memory does.
    std::vector<std::string> seen;
    Texture::ForAll([&](Texture* t) {
        seen.push_back(t->Name());
        if (t->Test())
            Texture::Destroy(t);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"invalid", "grassg_t", "tcy__d_t"}));
    EXPECT_EQ(Texture::Find("tcy__d_t"), nullptr);
    EXPECT_EQ(c->GetPolygon(0).material->GetTexture()->Texel(0, 0), 0xFF008000u); // still there for its user
    int count = 0;
    Texture::ForAll([&](Texture*) { return ++count < 1; }); // stops early
    EXPECT_EQ(count, 1);
    Clump::Destroy(c);
}

TEST_F(TextureTest, WindowsBitmapsAsTexturesMasksAndRasters)
{
    // A 3 x 2 picture: red, green, blue over black, white, grey.
    RasterImage picture = RasterImage::Make(3, 2, 24);
    const RasterColor colours[6] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {255, 255, 255}, {9, 9, 9}};
    for (int i = 0; i < 6; ++i)
        picture.SetColor(i % 3, i / 3, colours[i]);
    std::string error;
    ASSERT_TRUE(BmpFile::Write(Folder("textures") + "/sky_bkgd.bmp", picture, error)) << error;
    ASSERT_TRUE(BmpFile::Write(Folder("textures") + "/skymask.bmp", picture, error)) << error;

    std::optional<Raster> backdrop = Raster::ReadBmp(Folder("textures") + "/sky_bkgd.bmp");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->Width(), 3);
    EXPECT_EQ(backdrop->Pixel(0, 0), 0xFFFF0000u); // rows from the top
    EXPECT_EQ(backdrop->Pixel(2, 1), 0xFF090909u);
    EXPECT_FALSE(Raster::ReadBmp(Folder("textures") + "/nothing.bmp"));

    RenderLibrary::AddSearchPath(Folder("textures"));
    Texture* t = Texture::Read("SKY_BKGD"); // found without regard to case
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Texel(1, 0), 0xFF00FF00u);
    Texture* mask = Texture::ReadMask("skymask");
    ASSERT_NE(mask, nullptr);
    t->SetMask(*mask);
    Texture::Destroy(mask);
    EXPECT_EQ(t->Texel(0, 1) >> 24, 0u); // black in the mask: cut out
    EXPECT_EQ(t->Texel(2, 1) >> 24, 0xFFu);
    // The packager's import by path gives the same cut.
    Texture* packed = Texture::ReadBmp(Folder("textures") + "/sky_bkgd.bmp", "sky_bkgd");
    Texture* packedMask = Texture::ReadBmpMask(Folder("textures") + "/skymask.bmp", "skymask");
    ASSERT_TRUE(packed && packedMask);
    packed->SetMask(*packedMask);
    Texture::Destroy(packedMask);
    EXPECT_EQ(packed->Texels(), t->Texels());
}

TEST_F(TextureTest, LevelsHalveDownToOneTexelAndKeepTheMaskFromTheMask)
{
    // 8 x 2: the left half kept in red, the right half cut out with blue under it.
    std::vector<std::uint32_t> texels(16);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            texels[std::size_t(y * 8 + x)] = x < 4 ? 0xFFF00000u : 0x000000FFu;
    Texture* t = Texture::Create("half-kept", 8, 2, texels);
    ASSERT_EQ(t->LevelCount(), 4);
    const int sizes[4][2] = {{8, 2}, {4, 1}, {2, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->GetLevel(i).width, sizes[i][0]) << i;
        EXPECT_EQ(t->GetLevel(i).height, sizes[i][1]) << i;
    }
    EXPECT_EQ(t->GetLevel(1).shiftU, 1);
    EXPECT_EQ(t->GetLevel(2).shiftV, 1); // the height stops at 1
    // Colours multiplied by alpha: level 0's cut-out texels are black, the picture itself unchanged.
    EXPECT_EQ(t->GetLevel(0).texels[0], 0xFFF00000u);
    EXPECT_EQ(t->GetLevel(0).texels[7], 0u);
    EXPECT_EQ(t->Texel(7, 0), 0x000000FFu);
    // The last texel covers the whole: half of it kept, and its colour only the kept red (at half), never
    // purple.
    EXPECT_EQ(t->GetLevel(3).texels[0], 0x80780000u);
    EXPECT_EQ(t->GetLevel(1).texels[3], 0u); // wholly cut out
    // Each texel holds the largest alpha of it and its neighbours right, below and diagonally (round the
    // edges), which no filtered sample there exceeds: where they are all cut out, any filtered sample is.
    ASSERT_NE(t->GetLevel(0).strongest, nullptr);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(t->GetLevel(0).strongest[8 + x], x >= 4 && x < 7 ? 0 : 0xFF) << x;
    EXPECT_EQ(t->GetLevel(1).strongest[2], 0);
    EXPECT_EQ(t->GetLevel(1).strongest[3], 0xFF); // beside the kept first texel
    EXPECT_EQ(t->GetLevel(3).strongest[0], 0x80); // the half kept of the whole, not merely "not cut out"
    // A picture without a mask is its own level 0.
    Texture* whole = Texture::Create("whole", 2, 2, {0xFF102030u, 0xFF102030u, 0xFF102030u, 0xFF102030u});
    EXPECT_EQ(whole->GetLevel(0).texels, whole->Texels().data());
    EXPECT_EQ(whole->GetLevel(1).texels[0], 0xFF102030u);
    EXPECT_EQ(whole->GetLevel(0).strongest, nullptr);
    Texture::Destroy(whole);
    // A mask laid over the picture later makes the levels again.
    Texture* mask = Texture::Create("right-half", 2, 1, {0xFF000000u, 0xFFFFFFFFu});
    t->SetMask(*mask);
    EXPECT_EQ(t->GetLevel(1).texels[0], 0u);
    EXPECT_EQ(t->GetLevel(1).texels[3], 0xFF0000FFu); // the blue under the old mask shows now
    EXPECT_EQ(t->GetLevel(1).strongest[0], 0);
    EXPECT_EQ(t->GetLevel(1).strongest[1], 0xFF);
    Texture::Destroy(mask);
    Texture::Destroy(t);
}
