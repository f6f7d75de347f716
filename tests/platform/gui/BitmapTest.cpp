#include "Bitmap.h"
#include "Brush.h"
#include "ResourceRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

TEST(Bitmap, PaletteIndicesAndColours)
{
    Bitmap b(Size(4, 3), 8);
    EXPECT_EQ(b.GetPalette().size(), 256u);
    std::vector<Color> pal(256);
    pal[1] = Color(200, 10, 10);
    pal[2] = Color(10, 200, 10);
    b.SetPalette(pal);
    b.SetPixelIndex(3, 2, 1);
    EXPECT_EQ(b.GetPixel(3, 2), Color(200, 10, 10));
    // A colour written into a palette bitmap takes the nearest entry.
    b.SetPixel(0, 0, Color(20, 190, 20));
    EXPECT_EQ(b.GetPixelIndex(0, 0), 2);
    // Outside the picture: nothing happens.
    b.SetPixel(9, 9, Color(1, 2, 3));
    EXPECT_EQ(b.GetPixel(9, 9), Color());
}

TEST(Bitmap, CopiesShareUntilChanged)
{
    // fails if a change to a copy shows in the original (a brush keeps a copy of its pattern)
    Bitmap a(Size(2, 2), 24);
    a.SetPixel(0, 0, Color(1, 2, 3));
    Bitmap b = a;
    b.SetPixel(0, 0, Color(9, 9, 9));
    EXPECT_EQ(a.GetPixel(0, 0), Color(1, 2, 3));
    EXPECT_EQ(b.GetPixel(0, 0), Color(9, 9, 9));
    EXPECT_FALSE(a == b);

    Brush brush(a);
    a.SetPixel(1, 1, Color(5, 5, 5));
    ASSERT_NE(brush.GetBitmap(), nullptr);
    EXPECT_EQ(brush.GetBitmap()->GetPixel(1, 1), Color());
    EXPECT_EQ(brush.GetStyle(), BrushStyle::Bitmap);
}

TEST(Bitmap, FromRGBRaster)
{
    const uint8_t raster[] = {255, 0, 0, 0, 255, 0, 0, 0, // row 0 with 2 bytes of padding
                              0, 0, 255, 9, 9, 9, 0, 0};
    Bitmap b = Bitmap::FromRGB(2, 2, raster, 8);
    EXPECT_EQ(b.GetPixel(1, 0), Color(0, 255, 0));
    EXPECT_EQ(b.GetPixel(0, 1), Color(0, 0, 255));
    EXPECT_EQ(b.GetPixel(1, 1), Color(9, 9, 9));
}

TEST(Bitmap, BmpWrittenAndReadBackKeepsPixelsAndPalette)
{
    const std::string path = testing::TempDir() + "/gui-palette-roundtrip.bmp";
    Bitmap b(Size(5, 3), 8);
    std::vector<Color> pal(256);
    for (int i = 0; i < 256; ++i)
        pal[i] = Color(uint8_t(i), uint8_t(255 - i), uint8_t(i / 2));
    b.SetPalette(pal);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            b.SetPixelIndex(x, y, uint8_t(17 * x + 50 * y));
    std::string error;
    ASSERT_TRUE(b.Save(path, &error)) << error;
    Bitmap back;
    ASSERT_TRUE(back.Load(path, &error)) << error;
    EXPECT_EQ(back.GetBitCount(), 8);
    EXPECT_EQ(back.GetPalette(), pal);
    EXPECT_TRUE(back == b);

    Bitmap untouched = back;
    EXPECT_FALSE(untouched.Load(testing::TempDir() + "/no-such-picture.bmp", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(untouched == back) << "a failed load keeps the picture";
}

// fails if a resource picture read once is not given again as it was, or if a file written since is not
// read again (windows made over and over, as the scene build's progress window, share the first read)
TEST(Bitmap, ResourcePictureIsReadAgainOnlyWhenItsFileChanged)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("verdalis-bitmap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "artwork");
    const std::string oldDir = std::getenv("VERDALIS_PROGRAM_DIR") ? std::getenv("VERDALIS_PROGRAM_DIR") : "";
    setenv("VERDALIS_PROGRAM_DIR", dir.c_str(), 1);
    ResourceRegistry::Clear();
    ASSERT_TRUE(ResourceRegistry::RegisterText("bitmap 9676 \"artwork/frame.bmp\"\n", "pictures"));
    const auto write = [&](int width, const Color& c) {
        Bitmap b(Size(width, 2), 24);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 2; ++y)
                b.SetPixel(x, y, c);
        ASSERT_TRUE(b.Save((dir / "artwork/frame.bmp").string()));
    };
    write(3, Color(200, 10, 10));
    const Bitmap first = Bitmap::FromResource(9676);
    EXPECT_EQ(first.GetPixel(1, 1), Color(200, 10, 10));
    EXPECT_EQ(Bitmap::FromResource(9676), first);
    write(5, Color(10, 10, 200));
    const Bitmap second = Bitmap::FromResource(9676);
    EXPECT_EQ(second.GetSizePixel().Width(), 5);
    EXPECT_EQ(second.GetPixel(1, 1), Color(10, 10, 200));
    EXPECT_EQ(first.GetPixel(1, 1), Color(200, 10, 10)) << "a picture given out keeps what it showed";
    ResourceRegistry::Clear();
    if (oldDir.empty())
        unsetenv("VERDALIS_PROGRAM_DIR");
    else
        setenv("VERDALIS_PROGRAM_DIR", oldDir.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
