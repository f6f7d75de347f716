// The surface textures and the backdrop the build lays out: every texture the surface looks name is
// found through the 3D layer, masked where the look says, and tiles without a seam; the panorama's
// two ends meet.
#include "SurfaceLookRows.h"
#include "SpritePanel.h"
#include "SurfaceTextures.h"
#include "View3D.h"
#include "ZELSurfaceMaterial.h"

#include "Material.h"
#include "Raster.h"
#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

int Channel(std::uint32_t p, int shift)
{
    return int((p >> shift) & 0xFF);
}

int Distance(std::uint32_t a, std::uint32_t b)
{
    return std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
           std::abs(Channel(a, 0) - Channel(b, 0));
}

// How far apart the pixels of two lines are on average, a line given by its pixel at i.
double LineDistance(int count, const std::function<std::uint32_t(int)>& first,
                    const std::function<std::uint32_t(int)>& second)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += Distance(first(i), second(i));
    return sum / count;
}

// A seam shows as a jump across the picture's wrap larger than any jump from one line to the next within
// the picture (a pattern's own joints, such as between boards, are such jumps too).
double LargestStep(int lines, int length, const std::function<std::uint32_t(int line, int i)>& at)
{
    double largest = 0;
    for (int l = 0; l + 1 < lines; ++l)
        largest = std::max(largest, LineDistance(length, [&](int i) { return at(l, i); }, [&](int i) { return at(l + 1, i); }));
    return largest;
}

void ExpectSeamless(const std::string& what, int width, int height, const std::function<std::uint32_t(int, int)>& at)
{
    const double rows = LargestStep(height, width, [&](int y, int x) { return at(x, y); });
    const double columns = LargestStep(width, height, [&](int x, int y) { return at(x, y); });
    const double acrossRows = LineDistance(width, [&](int x) { return at(x, height - 1); }, [&](int x) { return at(x, 0); });
    const double acrossColumns =
        LineDistance(height, [&](int y) { return at(width - 1, y); }, [&](int y) { return at(0, y); });
    EXPECT_LE(acrossRows, rows * 1.05 + 2) << what << ": top and bottom edges";
    EXPECT_LE(acrossColumns, columns * 1.05 + 2) << what << ": left and right edges";
}

class SurfaceTextures : public testing::Test
{
protected:
    void SetUp() override
    {
        r3d::RenderLibrary::Open();
        r3d::RenderLibrary::AddSearchPath(std::string(VERDALIS_TREE_DIR) + "/bin/textures/");
        // As a scene build does: the textures an earlier test could not find are looked for again.
        BeginSurfaceTextureBuild();
    }
    void TearDown() override { r3d::RenderLibrary::Close(); }
};

TEST_F(SurfaceTextures, EveryLookFindsItsOwnTextureMaskedWhereItSays)
{
    int textured = 0;
    for (const SurfaceLookRow& row : SurfaceLookRows) {
        if (row.texture == nullptr)
            continue;
        ++textured;
        ZELSurfaceMaterial look(row.name, row.id, row.texture, row.ambient, row.diffuse, row.specular, row.mask,
                                row.mask != nullptr, row.red, row.green, row.blue);
        const r3d::Texture* t = look.LibraryMaterial()->GetTexture();
        ASSERT_NE(t, nullptr) << row.texture;
        EXPECT_NE(t, r3d::Texture::Invalid()) << row.texture << " fell back to the invalid texture";
        EXPECT_EQ(t->Name(), row.texture);
        EXPECT_EQ(t->HasMask(), row.mask != nullptr) << row.texture;
        if (row.mask != nullptr) {
            int cut = 0;
            for (std::uint32_t p : t->Texels())
                cut += (p >> 24) == 0 ? 1 : 0;
            EXPECT_GT(cut, int(t->Texels().size()) / 4) << "the lattice shows through its gaps";
            EXPECT_LT(cut, int(t->Texels().size()) * 9 / 10);
        }
        ExpectSeamless(row.texture, t->Width(), t->Height(), [t](int x, int y) { return t->Texel(x, y); });
    }
    EXPECT_EQ(textured, 98);
}

// fails if the board fence takes the board surface's uncut picture when the surface loaded it first
TEST_F(SurfaceTextures, APanelNeverTakesItsPictureUncut)
{
    r3d::Texture* surface = SurfaceTexture("fenceb_t", nullptr);
    r3d::Texture* panel = PanelTextureByName("FENCEB_T", "FENCEB_M");
    ASSERT_NE(surface, r3d::Texture::Invalid());
    ASSERT_NE(panel, surface);
    const auto cut = [](const r3d::Texture* t) {
        return std::count_if(t->Texels().begin(), t->Texels().end(), [](std::uint32_t p) { return (p >> 24) == 0; });
    };
    EXPECT_EQ(cut(surface), 0) << "the surface tiles whole";
    EXPECT_GT(cut(panel), 0) << "the panel is cut by its mask";
    EXPECT_EQ(SurfaceTexture("fenceb_t", nullptr), surface) << "each is loaded once";
    EXPECT_EQ(PanelTextureByName("FENCEB_T", "FENCEB_M"), panel);
}

TEST(SurfaceBackdrop, ThePanoramaWrapsRoundWithoutASeam)
{
    const auto raster = r3d::Raster::ReadBmp(std::string(VERDALIS_TREE_DIR) + "/binCD/backdrop/backdrop.bmp");
    ASSERT_TRUE(raster.has_value());
    ASSERT_GE(raster->Width(), 1024);
    const double acrossEnds = LineDistance(
        raster->Height(), [&](int y) { return raster->Pixel(raster->Width() - 1, y); },
        [&](int y) { return raster->Pixel(0, y); });
    const double columns =
        LargestStep(raster->Width(), raster->Height(), [&](int x, int y) { return raster->Pixel(x, y); });
    EXPECT_LE(acrossEnds, columns * 1.05 + 2);
    // Its top meets the 3D view's sky colour, so the sky above it runs on without an edge.
    const std::uint32_t top = raster->Pixel(raster->Width() / 3, 0);
    EXPECT_LE(Distance(top, 0xFF4F8FC2u), 12);
}

// fails if the panorama's meadow cannot reach the image's bottom while its horizon stands at the
// image's top, or if its sky reaches under its middle row, which the 3D view puts on the horizon
TEST(SurfaceBackdrop, ThePanoramasLowerHalfIsGroundAsTallAsTheImage)
{
    const auto raster = r3d::Raster::ReadBmp(std::string(VERDALIS_TREE_DIR) + "/binCD/backdrop/backdrop.bmp");
    ASSERT_TRUE(raster.has_value());
    ASSERT_GE(raster->Height(), 2 * View3D::DefaultImageHeight);
    const auto bluish = [](std::uint32_t p) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return b > g && b > r;
    };
    int skyBelow = 0;
    for (int y = raster->Height() / 2; y < raster->Height(); y += 3)
        for (int x = 0; x < raster->Width(); x += 7)
            skyBelow += bluish(raster->Pixel(x, y));
    EXPECT_EQ(skyBelow, 0);
    EXPECT_TRUE(bluish(raster->Pixel(0, raster->Height() / 4)));
}

} // namespace
