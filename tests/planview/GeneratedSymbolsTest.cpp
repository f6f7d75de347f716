// The plan symbols and brush bitmaps the build lays into the install tree, read back with the plan
// view's own readers by the names of its own tables.
#include "BmpFile.h"
#include "BrushBitmap.h"
#include "Metafile.h"
#include "RasterImage.h"
#include "SymbolFileReader.h"
#include "SymbolMetafile.h"
#include "VirtualDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

fs::path Tree() { return fs::path(VERDALIS_TREE_DIR); }

TEST(GeneratedSymbols, EverySymbolReadsAsAPictureThatDraws)
{
    int placeable = 0, stream = 0;
    for (int i = 0; i < SymbolMetafileCount; ++i) {
        const std::string name = SymbolMetafileName(i);
        if (name.empty())
            continue;
        std::ifstream in(Tree() / "bin/2D" / (name + ".wmf"), std::ios::binary);
        ASSERT_TRUE(in) << name << " is not in the tree";
        Metafile picture;
        ReadMetafileStream(in, picture);
        EXPECT_FALSE(in.fail()) << name << " does not read cleanly";
        std::size_t drawing = 0;
        for (const MetaAction& a : picture.GetActions())
            drawing += a.type == MetaActionType::Polygon || a.type == MetaActionType::Ellipse ||
                       a.type == MetaActionType::Rect || a.type == MetaActionType::PolyLine ||
                       a.type == MetaActionType::PolyPolygon || a.type == MetaActionType::Line;
        EXPECT_GE(drawing, 1u) << name;
        EXPECT_GT(picture.GetPrefSize().Width(), 0) << name;
        EXPECT_GT(picture.GetPrefSize().Height(), 0) << name;
        (picture.GetWindowsMetafileBits().empty() ? stream : placeable) += 1;

        // Played into a plan rectangle it covers a fair part of it and stays inside it.
        VirtualDevice d(Size(64, 64), Color(ColorName::White));
        picture.Play(d, Point(0, 0), Size(64, 64));
        int covered = 0;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const std::uint32_t c = d.GetPixel(Point(x, y)).GetRGB();
                covered += c != 0xFFFFFF;
                colours.insert(c);
            }
        EXPECT_GT(covered, 64 * 64 / 10) << name << " draws almost nothing";
        EXPECT_GE(colours.size(), 3u) << name << " is one flat colour";
    }
    // Both forms the plan view reads are in use by real files.
    EXPECT_GE(placeable, 1);
    EXPECT_GE(stream, 1);
}

TEST(GeneratedSymbols, SymbolsDifferFromEachOther)
{
    std::set<std::string> contents;
    int files = 0;
    for (int i = 0; i < SymbolMetafileCount; ++i) {
        const std::string name = SymbolMetafileName(i);
        if (name.empty())
            continue;
        std::ifstream in(Tree() / "bin/2D" / (name + ".wmf"), std::ios::binary);
        contents.insert(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        ++files;
    }
    EXPECT_EQ(int(contents.size()), files);
}

TEST(GeneratedSymbols, EveryBrushTilesWithoutASeam)
{
    for (int i = 0; i < BrushBitmapCount; ++i) {
        const std::string name = BrushBitmapName(i);
        RasterImage image;
        std::string error;
        ASSERT_TRUE(BmpFile::Read((Tree() / "bin/Bitmap" / name).string(), image, error)) << name << ": " << error;
        EXPECT_EQ(image.width, 32) << name;
        EXPECT_EQ(image.height, 32) << name;
        if (image.width != 32 || image.height != 32)
            continue;
        // The mean difference across the seam where two tiles meet, against the mean difference of
        // neighbouring columns (rows) inside the tile: fails for a border, a frame or a gradient that
        // shows as a line at every repeat.
        const auto diff = [&](int x1, int y1, int x2, int y2) {
            const RasterColor a = image.ColorAt(x1, y1), b = image.ColorAt(x2, y2);
            return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
        };
        double seamX = 0, seamY = 0, inside = 0;
        for (int k = 0; k < 32; ++k) {
            seamX += diff(0, k, 31, k);
            seamY += diff(k, 0, k, 31);
            for (int j = 0; j < 31; ++j)
                inside += diff(j, k, j + 1, k) + diff(k, j, k, j + 1);
        }
        seamX /= 32;
        seamY /= 32;
        inside /= 2 * 31 * 32;
        EXPECT_LE(seamX, 2 * inside + 24) << name << ": the left and right columns do not match";
        EXPECT_LE(seamY, 2 * inside + 24) << name << ": the top and bottom rows do not match";
        std::set<std::uint32_t> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const RasterColor c = image.ColorAt(x, y);
                colours.insert(std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue);
            }
        EXPECT_GE(colours.size(), 3u) << name << " is a flat colour";
    }
}

} // namespace
