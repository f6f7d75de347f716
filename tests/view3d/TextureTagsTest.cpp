// The tag codes of mask names, the mask file of a texture bitmap, and the measuring of masks.
#include "ScratchFolder.h"
#include "TextureTags.h"

#include "BmpFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// fails if a fixed name, the made-up codes of the families or a refused name give another code
TEST(TextureTags, CodesOfMaskNames)
{
    struct Case
    {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"TBP__D_M", 1},     {"tbp__d_m.bmp", 1}, {"C____D_M", 2},       {"P_F__D_M", 3},
        {"P_GXYZ_M", 4},     {"p_g__b_m", 4},     {"P_E__D_M", 5},       {"SBP__D_M", 6},
        {"SB1XYZ_M", 22494}, {"VCAXYZ_M", 31652}, {"XBAXYZ_M", 0},       {"TBP__D_X", 0},
        {"TBP_D_M", 0},      {"", 0},             {"S?AXYZ_M", 0},       {"tbp__w_m", 10000 + 2000 + 800 + 4},
        {"/some/folder/tcy__d_m.rwt", 10000 + 1000 + 890 + 2},           {"folder\\tcy__d_m", 10000 + 1000 + 890 + 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextureTagCode(c.name), c.code) << c.name;
}

// fails if the rewrite of a texture name into its mask's touches other letters, or reads past a short name
TEST(TextureTags, MaskFileOfATextureBitmap)
{
    struct Case
    {
        const char* texture;
        const char* mask;
    };
    const Case cases[] = {
        {"brickr1t.bmp", "bri_krxm.bmp"},
        {"tree_b_t.bmp", "tre__b_m.bmp"},
        {"dir.x/tcy__d_t.bmp", "dir.x/tcy__d_m.bmp"},
        {"short.bmp", ""},
        {"ab", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskFileName(c.texture), c.mask) << c.texture;
}

// fails if the bounds of the coloured pixels are off, a one-pixel mask divides by zero, or an empty mask
// does not keep the starting values
TEST(TextureTags, MaskBoundsAreTheColouredPixelsAsFractions)
{
    ScratchFolder folder;
    struct Case
    {
        int w, h;
        int x0, y0, x1, y1; // the coloured block, or x0 < 0 for none
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {11, 21, 2, 4, 7, 20, 0.2f, 0.2f, 0.7f, 1.0f},
        {1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {5, 5, -1, 0, 0, 0, 666.0f / 4, 666.0f / 4, 0, 0},
    };
    for (const Case& c : cases) {
        RasterImage image = RasterImage::Make(c.w, c.h, 24);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (c.x0 >= 0 && x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1)
                    image.SetColor(x, y, {0, 0, 1});
        std::string error;
        const std::string path = folder / "mask_m.bmp";
        ASSERT_TRUE(BmpFile::Write(path, image, error)) << error;
        float l = -1, t = -1, r = -1, b = -1;
        ASSERT_TRUE(MaskBitmapBounds(path, &l, &t, &r, &b));
        EXPECT_FLOAT_EQ(l, c.left) << c.w;
        EXPECT_FLOAT_EQ(t, c.top) << c.w;
        EXPECT_FLOAT_EQ(r, c.right) << c.w;
        EXPECT_FLOAT_EQ(b, c.bottom) << c.w;
    }
    float l = 5;
    EXPECT_FALSE(MaskBitmapBounds(folder / "missing.bmp", &l, &l, &l, &l));
    EXPECT_EQ(l, 5);
}

} // namespace
