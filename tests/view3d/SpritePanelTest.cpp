// Upright picture panels: their corners, texture rectangle and facing, seen through the layer's
// inspection API, and how textures and masks are found by name.
#include "RecordingSoundSink.h"
#include "ScratchFolder.h"
#include "SoundService.h"
#include "SpritePanel.h"

#include "BmpFile.h"
#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class SpritePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        r3d::RenderLibrary::Open();
        r3d::RenderLibrary::AddSearchPath(folder.Path());
        SoundService::SetBeepSink(&sink);
    }
    void TearDown() override
    {
        SoundService::SetBeepSink(nullptr);
        r3d::RenderLibrary::Close();
    }
    // A 4 x 4 picture: red, or for a mask black with its left half white.
    void WriteBmp(const std::string& name, bool mask)
    {
        RasterImage image = RasterImage::Make(4, 4, 24);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.SetColor(x, y, mask ? (x < 2 ? RasterColor{255, 255, 255} : RasterColor{0, 0, 0})
                                          : RasterColor{200, 20, 20});
        std::string error;
        ASSERT_TRUE(BmpFile::Write(folder / (name + ".bmp"), image, error)) << error;
    }
    static r3d::Texture* PanelTexture(const r3d::Clump& panel)
    {
        return panel.GetPolygon(0).material ? panel.GetPolygon(0).material->GetTexture() : nullptr;
    }

    ScratchFolder folder;
    RecordingSoundSink sink;
};

// fails if the corners, their texture coordinates or the quad's order (front toward +z) are off
TEST_F(SpritePanel, CornersAndTextureRectangle)
{
    struct Case
    {
        ZELVector2 size;
        float u0, v0, u1, v1;
    };
    r3d::Texture* texture = r3d::Texture::Create("pic", 2, 2, {~0u, ~0u, ~0u, ~0u});
    const Case cases[] = {{{4, 6}, 0, 0, 1, 1}, {{2, 10}, 0.25f, 0.1f, 0.75f, 1}, {{3, 3}, 1, 0, 0, 1}};
    for (const Case& c : cases) {
        r3d::Clump* panel = BuildSpritePanel(c.size, texture, c.u0, c.v0, c.u1, c.v1);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->PolygonCount(), 1);
        const float hw = c.size.x.ToFloat() / 2, hh = c.size.y.ToFloat() / 2;
        // The quad runs bottom-left, bottom-right, top-right, top-left.
        const struct
        {
            float x, y, u, v;
        } expected[] = {{-hw, -hh, c.u0, c.v1}, {hw, -hh, c.u1, c.v1}, {hw, hh, c.u1, c.v0}, {-hw, hh, c.u0, c.v0}};
        const std::vector<int>& corners = panel->GetPolygon(0).vertices;
        ASSERT_EQ(corners.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const r3d::Clump::Vertex& v = panel->GetVertex(corners[std::size_t(i)]);
            EXPECT_FLOAT_EQ(v.position.x, expected[i].x);
            EXPECT_FLOAT_EQ(v.position.y, expected[i].y);
            EXPECT_FLOAT_EQ(v.position.z, 0);
            EXPECT_FLOAT_EQ(v.u, expected[i].u);
            EXPECT_FLOAT_EQ(v.v, expected[i].v);
            EXPECT_FALSE(v.hasNormal);
        }
        EXPECT_GT(panel->PolygonNormals()[0].z, 0.5f) << "the front faces +z";
        EXPECT_EQ(PanelTexture(*panel), texture);
        EXPECT_FALSE(panel->GetPolygon(0).material->IsLit()) << "the picture's own light and shade are kept";
        r3d::Clump::Destroy(panel);
    }
    EXPECT_EQ(sink.beeps, 0);
}

// fails if a panel without a texture is refused, or made without the beep
TEST_F(SpritePanel, NullTextureBeepsAndLeavesThePanelGrey)
{
    r3d::Clump* panel = BuildSpritePanel({1, 1}, nullptr, 0, 0, 1, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PanelTexture(*panel), nullptr);
    EXPECT_EQ(sink.beeps, 1);
    r3d::Clump::Destroy(panel);
}

// fails if the second panel of a name reads the file again, a missing mask is not replaced by the one
// that cuts nothing (with one beep), or a missing texture does not give "invalid"
TEST_F(SpritePanel, TexturesByNameAreReadOnceWithTheirMaskOrItsStandIn)
{
    WriteBmp("leaf___t", false);
    WriteBmp("leaf___m", true);
    r3d::Clump* first = BuildSpritePanelFromNames("leaf___t", "leaf___m", {1, 1}, 0, 0, 1, 1);
    r3d::Texture* texture = PanelTexture(*first);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "leaf___t");
    EXPECT_EQ(texture->Texel(0, 0) >> 24, 0xFFu) << "kept by the mask";
    EXPECT_EQ(texture->Texel(3, 0) >> 24, 0u) << "cut out by the mask";
    std::filesystem::remove(folder / "leaf___t.bmp");
    std::filesystem::remove(folder / "leaf___m.bmp");
    r3d::Clump* second = BuildSpritePanelFromNames("leaf___t", "other__m", {1, 1}, 0, 0, 1, 1);
    EXPECT_EQ(PanelTexture(*second), texture);
    EXPECT_EQ(sink.beeps, 0) << "the held texture's mask is not read again";

    WriteBmp("bark___t", false);
    r3d::Clump* unmasked = BuildSpritePanelFromNames("bark___t", "bark___m", {1, 1}, 0, 0, 1, 1);
    EXPECT_EQ(sink.beeps, 1);
    EXPECT_EQ(PanelTexture(*unmasked)->Texel(3, 3) >> 24, 0xFFu) << "the stand-in mask cuts nothing out";

    r3d::Clump* missing = BuildSpritePanelFromNames("nothing_t", "nothing_m", {1, 1}, 0, 0, 1, 1);
    EXPECT_EQ(sink.beeps, 2);
    EXPECT_EQ(PanelTexture(*missing), r3d::Texture::Invalid());
    for (r3d::Clump* c : {first, second, unmasked, missing})
        r3d::Clump::Destroy(c);
}

} // namespace
