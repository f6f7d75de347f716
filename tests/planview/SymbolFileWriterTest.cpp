// The symbol file writer: what it writes reads back with the reader as the same picture, in both
// forms, and the pictures it cannot store so are refused with a reason rather than written broken.
#include "Metafile.h"
#include "SymbolFileReader.h"
#include "SymbolFileWriter.h"
#include "VirtualDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

Metafile Record(const std::function<void(OutputDevice&)>& draw, Size size = Size(200, 100))
{
    Metafile m;
    VirtualDevice d;
    d.SetRecordingMetafile(&m);
    draw(d);
    d.SetRecordingMetafile(nullptr);
    m.SetPrefSize(size);
    m.SetPrefMapMode(MapMode(MapUnit::Inch1000th));
    return m;
}

Metafile RoundTrip(const Metafile& m, SymbolFileForm form, bool* failed = nullptr)
{
    std::string bytes, error;
    EXPECT_TRUE(EncodeSymbolFile(m, form, bytes, error)) << error;
    std::istringstream in(bytes);
    Metafile back;
    ReadMetafileStream(in, back);
    if (failed)
        *failed = in.fail();
    return back;
}

// The picture played into a 200 x 100 image, as the plan plays a symbol into its rectangle.
std::vector<std::uint32_t> Pixels(const Metafile& m)
{
    VirtualDevice d(Size(200, 100), Color(ColorName::White));
    m.Play(d, Point(0, 0), Size(200, 100));
    std::vector<std::uint32_t> px;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            px.push_back(d.GetPixel(Point(x, y)).GetRGB());
    return px;
}

std::size_t Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// The shapes a plan symbol is made of, in the colours and pens it uses.
void Shapes(OutputDevice& d)
{
    d.SetPen(Pen(Color(0x20, 0x40, 0x10)));
    d.SetFillInBrush(Brush(Color(0x4f, 0x8f, 0x2f)));
    d.DrawPolygon(Polygon{Point(10, 10), Point(90, 20), Point(60, 90), Point(15, 70)});
    d.DrawEllipse(Rectangle(100, 10, 190, 60));
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(Color(0xc6, 0x60, 0x38)));
    d.DrawRect(Rectangle(120, 65, 180, 95), 8, 8);
    d.DrawRect(Rectangle(30, 40, 50, 60));
    d.Push();
    d.SetPen(Pen(Color(0x47, 0x9a, 0xd3), 3));
    d.DrawLine(Point(0, 99), Point(199, 0));
    d.DrawPolyLine(Polygon{Point(5, 95), Point(50, 80), Point(95, 95)});
    d.Pop();
    Brush hatch(Color(ColorName::Black), BrushStyle::DiagonalCross);
    hatch.SetTransparent(true); // as a Windows hatch brush is read
    d.SetFillInBrush(hatch);
    d.DrawPolyPolygon({Polygon{Point(60, 5), Point(95, 5), Point(95, 35)}, Polygon{Point(65, 40), Point(95, 40), Point(80, 60)}});
}

TEST(SymbolFileWriter, BothFormsReadBackAsThePictureThatWasDrawn)
{
    const Metafile drawn = Record(Shapes);
    const std::vector<std::uint32_t> original = Pixels(drawn);
    for (const SymbolFileForm form : {SymbolFileForm::Stream, SymbolFileForm::Placeable}) {
        bool failed = true;
        const Metafile back = RoundTrip(drawn, form, &failed);
        EXPECT_FALSE(failed);
        EXPECT_EQ(back.GetPrefSize(), drawn.GetPrefSize());
        // fails if a field is written in the wrong place or a box loses its right and bottom edge
        EXPECT_EQ(Differing(Pixels(back), original), 0u) << "form " << int(form);
    }
}

TEST(SymbolFileWriter, TheStreamKeepsEveryActionWithItsFields)
{
    Bitmap tile = Bitmap::FromRGB(2, 2, std::vector<std::uint8_t>(12, 0x80).data(), 6);
    const Metafile drawn = Record([&](OutputDevice& d) {
        Shapes(d);
        d.DrawPixel(Point(3, 4), Color(1, 2, 3));
        d.DrawArc(Rectangle(0, 0, 40, 40), Point(40, 20), Point(20, 0));
        d.DrawPie(Rectangle(0, 0, 40, 40), Point(20, 0), Point(0, 20));
        Font f;
        f.SetName("Liberation Sans");
        f.SetSize(Size(0, 12));
        f.SetWeight(FontWeight::Bold);
        f.SetItalic(true);
        d.SetFont(f);
        d.DrawText(Point(5, 50), "Rosa \xe9", 1, 3);
        d.DrawTextArray(Point(5, 70), "Fern", {6, 12, 18});
        d.DrawBitmap(Point(1, 2), tile);
        d.DrawBitmap(Point(3, 4), Size(10, 12), tile);
        d.SetClipRegion(Region(Rectangle(0, 0, 50, 50)));
        d.MoveClipRegion(2, -3);
        d.SetClipRegion();
        d.SetRasterOp(RasterOp::Invert);
        d.SetMapMode(MapMode(MapUnit::Pixel, Point(5, -6), Fraction(2, 3), Fraction(3, 4)));
    });
    bool failed = true;
    const Metafile back = RoundTrip(drawn, SymbolFileForm::Stream, &failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(back.GetActionCount(), drawn.GetActionCount());
    for (std::size_t i = 0; i < drawn.GetActionCount(); ++i) {
        const MetaAction& a = drawn.GetAction(i);
        const MetaAction& b = back.GetAction(i);
        ASSERT_EQ(a.type, b.type) << "action " << i;
        EXPECT_EQ(a.a, b.a) << i;
        EXPECT_EQ(a.b, b.b) << i;
        EXPECT_EQ(a.rect, b.rect) << i;
        EXPECT_EQ(a.pen, b.pen) << i;
        EXPECT_EQ(a.polygons.size(), b.polygons.size()) << i;
        if (a.type == MetaActionType::FillBrush) {
            EXPECT_EQ(a.brush, b.brush) << i;
        }
        if (a.type == MetaActionType::Text) {
            EXPECT_EQ(a.text.substr(a.index, a.length), b.text.substr(b.index, b.length)) << i;
        }
        if (a.type == MetaActionType::TextArray) {
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.distances, b.distances);
        }
        if (a.type == MetaActionType::Font) {
            EXPECT_EQ(b.font.GetName(), "Liberation Sans");
            EXPECT_EQ(b.font.GetWeight(), FontWeight::Bold);
            EXPECT_TRUE(b.font.IsItalic());
        }
        if (a.type == MetaActionType::BitmapScale || a.type == MetaActionType::Bitmap) {
            EXPECT_EQ(b.bitmap.GetSizePixel(), Size(2, 2));
            EXPECT_EQ(a.size, b.size);
        }
        if (a.type == MetaActionType::MapMode) {
            EXPECT_EQ(b.mapMode.GetOrigin(), Point(5, -6));
            EXPECT_EQ(b.mapMode.GetScaleY().GetNumerator(), 3);
            EXPECT_EQ(b.mapMode.GetScaleY().GetDenominator(), 4);
        }
        if (a.type == MetaActionType::ClipRegion) {
            EXPECT_EQ(a.clipOn, b.clipOn) << i;
        }
        if (a.type == MetaActionType::MoveClipRegion) {
            EXPECT_EQ(b.dx, 2);
            EXPECT_EQ(b.dy, -3);
        }
    }
}

TEST(SymbolFileWriter, RefusesWhatWouldNotReadBackAsDrawn)
{
    const Metafile shapes = Record(Shapes);
    struct Case
    {
        const char* what;
        Metafile picture;
        SymbolFileForm form;
    };
    const Case cases[] = {
        // A zero side plays as nothing: the symbol would vanish from the plan without a word.
        {"zero width", Record(Shapes, Size(0, 100)), SymbolFileForm::Stream},
        {"zero height", Record(Shapes, Size(200, 0)), SymbolFileForm::Placeable},
        {"empty extent", Record(Shapes, Size(0, 0)), SymbolFileForm::Stream},
        {"a coordinate past 16 bits", Record([](OutputDevice& d) { d.DrawLine(Point(0, 0), Point(40000, 5)); }),
         SymbolFileForm::Stream},
        {"text in the placeable form", Record([](OutputDevice& d) { d.DrawText(Point(0, 0), "Ivy"); }),
         SymbolFileForm::Placeable},
        {"a pattern brush", Record([](OutputDevice& d) {
             d.SetFillInBrush(Brush(Bitmap::FromRGB(1, 1, std::vector<std::uint8_t>(3, 9).data(), 3)));
         }),
         SymbolFileForm::Stream},
    };
    for (const Case& c : cases) {
        std::string bytes = "untouched", error;
        EXPECT_FALSE(EncodeSymbolFile(c.picture, c.form, bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(bytes, "untouched") << c.what;
    }
    std::string bytes, error;
    EXPECT_TRUE(EncodeSymbolFile(shapes, SymbolFileForm::Stream, bytes, error)) << error;
}

TEST(SymbolFileWriter, ARefusedPictureLeavesTheFileThatWasThere)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("verdalis-symbol-" + std::to_string(::getpid()) + ".wmf");
    std::string error;
    ASSERT_TRUE(WriteSymbolFile(path.string(), Record(Shapes), SymbolFileForm::Placeable, error)) << error;
    const auto size = std::filesystem::file_size(path);
    EXPECT_FALSE(WriteSymbolFile(path.string(), Record(Shapes, Size(0, 10)), SymbolFileForm::Stream, error));
    EXPECT_EQ(std::filesystem::file_size(path), size);
    std::ifstream in(path, std::ios::binary);
    Metafile back;
    ReadMetafileStream(in, back);
    EXPECT_FALSE(back.GetWindowsMetafileBits().empty());
    std::filesystem::remove(path);
}

} // namespace
