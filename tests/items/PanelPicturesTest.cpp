// The panel pictures of fences, gates, railings and the trellis in the install tree: every texture
// and mask that the kinds' table names loads, each mask covers the table's rectangle and nothing
// outside it, and the columns at its left and right edges are the same, so panels meet along a run.
#include "BmpFile.h"
#include "FilePaths.h"
#include "RasterImage.h"
#include "TextureTags.h"
#include "WallLookRows.h"

#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<PanelPictureRow> PanelPictures()
{
    std::vector<PanelPictureRow> rows;
    const auto run = [&rows](const PanelRunLookRow& look) {
        rows.push_back(look.panel);
        if (look.postWidth > 0)
            rows.push_back(look.post);
    };
    for (const PanelRunLookRow& look : FenceLookRows)
        run(look);
    for (const GateLookRow& look : GateLookRows)
        rows.push_back(look.picture);
    for (const PanelRunLookRow& look : RailingLookRows)
        run(look);
    run(TrellisLookRow);
    return rows;
}

std::string TextureFolder()
{
    return std::string(VERDALIS_TREE_DIR) + "/bin/textures/";
}

RasterImage Picture(const std::string& path)
{
    RasterImage image;
    std::string error;
    EXPECT_TRUE(BmpFile::Read(path, image, error)) << path << ": " << error;
    return image;
}

int Pixel(float fraction)
{
    return int(std::lround(double(fraction) * 127));
}

} // namespace

// Fails when a tag of the table has no file, or a file the 3D layer cannot read as a texture or mask.
TEST(PanelPictures, EveryTagLoads)
{
    r3d::RenderLibrary::Open();
    r3d::RenderLibrary::AddSearchPath(TextureFolder());
    const std::vector<PanelPictureRow> rows = PanelPictures();
    EXPECT_EQ(rows.size(), 6u + 3u + 5u + 4u + 1u);
    for (const PanelPictureRow& row : rows) {
        SCOPED_TRACE(row.texture);
        r3d::Texture* texture = r3d::Texture::Read(row.texture);
        r3d::Texture* mask = r3d::Texture::ReadMask(row.mask);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(mask, nullptr);
        EXPECT_NE(texture, r3d::Texture::Invalid());
        EXPECT_EQ(texture->Width(), 128);
        EXPECT_EQ(texture->Height(), 128);
        r3d::Texture::Destroy(texture);
        r3d::Texture::Destroy(mask);
    }
    r3d::RenderLibrary::Close();
}

// Each mask fills the table's rectangle to its four edges and leaves everything round it black;
// its edge columns are the same, and so, near enough, are the texture's: fails on a picture drawn
// in the wrong place, spilling over, or with a seam where one panel meets the next.
TEST(PanelPictures, MasksFillTheirRectanglesAndEdgesMeet)
{
    for (const PanelPictureRow& row : PanelPictures()) {
        SCOPED_TRACE(row.texture);
        const std::optional<std::string> maskPath = FilePaths::Find(TextureFolder() + row.mask + ".bmp");
        const std::optional<std::string> texturePath = FilePaths::Find(TextureFolder() + row.texture + ".bmp");
        ASSERT_TRUE(maskPath && texturePath);
        float left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(MaskBitmapBounds(*maskPath, &left, &top, &right, &bottom));
        EXPECT_EQ(Pixel(left), Pixel(row.uLeft));
        EXPECT_EQ(Pixel(top), Pixel(row.vTop));
        EXPECT_EQ(Pixel(right), Pixel(row.uRight));
        EXPECT_EQ(Pixel(bottom), Pixel(row.vBottom));

        const RasterImage mask = Picture(*maskPath);
        const RasterImage texture = Picture(*texturePath);
        const int xL = Pixel(row.uLeft), xR = Pixel(row.uRight);
        int maskDifferences = 0;
        double colourDifference = 0;
        int rows = 0;
        for (int y = Pixel(row.vTop); y <= Pixel(row.vBottom); ++y) {
            const bool l = mask.ColorAt(xL, y).red != 0, r = mask.ColorAt(xR, y).red != 0;
            maskDifferences += l != r ? 1 : 0;
            if (!l)
                continue;
            const RasterColor a = texture.ColorAt(xL, y), b = texture.ColorAt(xR, y);
            colourDifference += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            ++rows;
        }
        EXPECT_EQ(maskDifferences, 0);
        ASSERT_GT(rows, 0) << "the edge column shows something";
        EXPECT_LT(colourDifference / (3 * rows), 4.0);
    }
}
