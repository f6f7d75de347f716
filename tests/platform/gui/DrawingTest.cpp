#include "Bitmap.h"
#include "Figure.h"
#include "Metafile.h"
#include "VirtualDevice.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window whose Paint fills a pattern, so inverting anything shows.
class PatternWindow : public Window
{
public:
    PatternWindow() : Window(nullptr)
    {
        SetOutputSizePixel(Size(120, 90));
        SetBackground();
    }
    void Paint(const Rectangle& area) override
    {
        ++paints;
        lastArea = area;
        SetPen(Pen(PenStyle::Null));
        for (int y = 0; y < 90; y += 10)
            for (int x = 0; x < 120; x += 10) {
                SetFillInBrush(Brush(Color(uint8_t(x * 2), uint8_t(y * 2), uint8_t((x + y) % 256))));
                DrawRect(Rectangle(Point(x, y), Size(10, 10)));
            }
    }
    int paints = 0;
    Rectangle lastArea;
};

} // namespace

TEST(WindowDrawing, InvertedFiguresDrawnTwiceRestoreEveryPixel)
{
    PatternWindow w;
    w.Invalidate();
    w.Update();
    ASSERT_EQ(w.paints, 1);
    const Bitmap before = w.GetBackingBitmap();

    struct Case
    {
        const char* name;
        void (*draw)(OutputDevice&);
    };
    const Case cases[] = {
        {"dotted rectangle",
         [](OutputDevice& d) {
             d.SetPen(Pen(Color(), 0, PenStyle::Dot));
             d.SetFillInBrush(Brush(BrushStyle::Null));
             d.DrawRect(Rectangle(10, 10, 70, 50));
         }},
        {"filled and outlined ellipse",
         [](OutputDevice& d) {
             d.SetPen(Pen(Color(ColorName::Red), 2));
             d.SetFillInBrush(Brush(Color(ColorName::Blue)));
             d.DrawEllipse(Rectangle(5, 8, 100, 70));
         }},
        {"polygon",
         [](OutputDevice& d) {
             d.SetPen(Pen(Color(), 0, PenStyle::Dot));
             d.SetFillInBrush(Brush(Color(ColorName::Green)));
             d.DrawPolygon(Polygon{{3, 3}, {110, 20}, {60, 85}, {20, 60}});
         }},
        {"handle block", [](OutputDevice& d) { d.Invert(Rectangle(30, 30, 37, 37)); }},
    };
    for (const Case& c : cases) {
        w.SetRasterOp(RasterOp::Invert);
        c.draw(w);
        const Bitmap once = w.GetBackingBitmap();
        EXPECT_FALSE(once == before) << c.name << " drew nothing";
        c.draw(w);
        w.SetRasterOp(RasterOp::OverPaint);
        EXPECT_TRUE(w.GetBackingBitmap() == before) << c.name << " did not restore the picture";
    }
}

TEST(WindowDrawing, FillAndOutlineInvertEachPixelOnce)
{
    // fails if the outline pixels are flipped twice (by the fill and by the pen) and so stay unchanged
    VirtualDevice d(Size(40, 40), Color(ColorName::White));
    d.SetRasterOp(RasterOp::Invert);
    d.SetPen(Pen(Color()));
    d.SetFillInBrush(Brush(Color()));
    d.DrawRect(Rectangle(10, 10, 20, 20));
    EXPECT_EQ(d.GetPixel(Point(10, 10)), Color(0, 0, 0));
    EXPECT_EQ(d.GetPixel(Point(15, 15)), Color(0, 0, 0));
    EXPECT_EQ(d.GetPixel(Point(20, 20)), Color(0, 0, 0));
    EXPECT_EQ(d.GetPixel(Point(21, 21)), Color(255, 255, 255));
}

TEST(WindowDrawing, ImmediateDrawingSurvivesUntilRepainted)
{
    PatternWindow w;
    w.Invalidate();
    w.Update();
    w.SetPen(Pen(Color(ColorName::Yellow)));
    w.DrawLine(Point(0, 45), Point(119, 45));
    EXPECT_EQ(w.GetPixel(Point(60, 45)), Color(ColorName::Yellow));
    w.Update();
    EXPECT_EQ(w.paints, 1) << "drawing outside Paint must not cause a repaint";
    w.Invalidate(Rectangle(50, 40, 70, 50));
    w.Update();
    EXPECT_EQ(w.paints, 2);
    EXPECT_NE(w.GetPixel(Point(60, 45)), Color(ColorName::Yellow));
    EXPECT_EQ(w.GetPixel(Point(10, 45)), Color(ColorName::Yellow)) << "outside the invalid area stays";
}

// fails if a rectangle reaching beyond the window repaints less than its part inside, if one wholly
// beyond it repaints anything, or if the window grown after such a request leaves its new part unpainted
TEST(WindowDrawing, InvalidAreasBeyondTheWindowRepaintTheirPartInsideIt)
{
    PatternWindow w;
    w.Invalidate();
    w.Update();
    struct Case
    {
        Rectangle invalid;
        bool paints;
        Rectangle painted;
    };
    const Case cases[] = {
        {Rectangle(100, 80, 400, 300), true, Rectangle(100, 80, 119, 89)},
        {Rectangle(-50, -50, 10, 5), true, Rectangle(0, 0, 10, 5)},
        {Rectangle(200, 10, 300, 20), false, Rectangle()},
        {Rectangle(-30, -30, -1, -1), false, Rectangle()},
    };
    for (const Case& c : cases) {
        const int before = w.paints;
        w.Invalidate(c.invalid);
        w.Update();
        EXPECT_EQ(w.paints - before, c.paints ? 1 : 0) << c.invalid.Left() << ", " << c.invalid.Top();
        if (c.paints) {
            EXPECT_EQ(w.lastArea, c.painted) << c.invalid.Left() << ", " << c.invalid.Top();
        }
    }
    w.Invalidate(Rectangle(130, 0, 150, 10));
    w.SetOutputSizePixel(Size(160, 100));
    w.Update();
    EXPECT_EQ(w.lastArea, Rectangle(0, 0, 159, 99));
}

TEST(MapModes, PointsMapToInchesAndTheScaledModeScales)
{
    VirtualDevice d(Size(400, 400));
    const Size dpi = d.GetPixelsPerInch();
    d.SetMapMode(MapMode(MapUnit::Point));
    EXPECT_EQ(d.LogicToPixel(Point(72, 144)), Point(dpi.Width(), 2 * dpi.Height()));
    EXPECT_EQ(d.PixelToLogic(Size(dpi.Width(), dpi.Height())), Size(72, 72));

    d.SetMapMode(MapMode(MapUnit::Point, Point(0, 0), Fraction(4, 3), Fraction(4, 3)));
    EXPECT_EQ(d.LogicToPixel(Point(54, 54)), Point(dpi.Width(), dpi.Height()));
    // The origin shifts logical points before scaling.
    d.SetMapMode(MapMode(MapUnit::Point, Point(0, 27), Fraction(4, 3), Fraction(4, 3)));
    EXPECT_EQ(d.LogicToPixel(Point(0, 27)), Point(0, dpi.Height()));

    // Drawing follows the mapping: a one-inch square at the 4/3 scale.
    d.SetMapMode(MapMode(MapUnit::Point, Point(0, 0), Fraction(4, 3), Fraction(4, 3)));
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(Color(ColorName::Red)));
    d.DrawRect(Rectangle(Point(0, 0), Size(54, 54)));
    d.SetMapMode(MapMode());
    EXPECT_EQ(d.GetPixel(Point(dpi.Width() - 2, dpi.Height() - 2)), Color(ColorName::Red));
    EXPECT_EQ(d.GetPixel(Point(dpi.Width() + 2, dpi.Height() + 2)), Color(ColorName::White));
}

TEST(DeviceState, PushAndPopRestoreTheWholeState)
{
    VirtualDevice d(Size(10, 10));
    const Pen pen(Color(ColorName::Blue), 3, PenStyle::Dash);
    const Brush brush(Color(ColorName::Green), BrushStyle::Cross);
    Font font("Arial", Size(0, 17));
    font.SetColor(Color(ColorName::Red));
    const MapMode map(MapUnit::Point, Point(5, 5), Fraction(4, 3), Fraction(4, 3));
    d.SetPen(pen);
    d.SetFillInBrush(brush);
    d.SetFont(font);
    d.SetRasterOp(RasterOp::Invert);
    d.SetMapMode(map);
    d.IntersectClipRegion(Rectangle(0, 0, 4, 4));
    const Point mapped = d.LogicToPixel(Point(10, 10));

    d.Push();
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(BrushStyle::Null));
    d.SetFont(Font("Courier New", Size(0, 8)));
    d.SetRasterOp(RasterOp::OverPaint);
    d.SetMapMode(MapMode());
    d.SetClipRegion();
    d.Pop();

    EXPECT_EQ(d.GetPen(), pen);
    EXPECT_EQ(d.GetFillInBrush(), brush);
    EXPECT_EQ(d.GetFont(), font);
    EXPECT_EQ(d.GetRasterOp(), RasterOp::Invert);
    EXPECT_EQ(d.GetMapMode(), map);
    EXPECT_EQ(d.LogicToPixel(Point(10, 10)), mapped);
    EXPECT_TRUE(d.IsClipRegion());
    d.Pop(); // a Pop without Push changes nothing
    EXPECT_EQ(d.GetPen(), pen);
}

namespace {

// A 2x2 checker of red and blue, red at the top left.
Bitmap RedBlueTile()
{
    Bitmap tile(Size(2, 2), 24);
    tile.SetPixel(0, 0, Color(ColorName::Red));
    tile.SetPixel(1, 0, Color(ColorName::Blue));
    tile.SetPixel(0, 1, Color(ColorName::Blue));
    tile.SetPixel(1, 1, Color(ColorName::Red));
    return tile;
}

} // namespace

TEST(DeviceDrawing, BitmapBrushTilesAndClippingHolds)
{
    Bitmap tile = RedBlueTile();
    VirtualDevice d(Size(20, 20));
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(tile));
    d.IntersectClipRegion(Rectangle(0, 0, 9, 19));
    d.DrawPolygon(Polygon{{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    EXPECT_EQ(d.GetPixel(Point(4, 4)), Color(ColorName::Red));
    EXPECT_EQ(d.GetPixel(Point(5, 4)), Color(ColorName::Blue));
    EXPECT_EQ(d.GetPixel(Point(12, 4)), Color(ColorName::White)) << "clipped away";
}

TEST(DeviceText, ArialResolvesToLiberationSansAndMeasures)
{
    VirtualDevice d(Size(200, 40));
    d.SetFont(Font("Arial", Size(0, 20)));
    EXPECT_EQ(d.GetFontMetric().name, "Liberation Sans");
    Font swiss(FontFamily::Swiss, Size(0, 20));
    d.SetFont(swiss);
    EXPECT_EQ(d.GetFontMetric().name, "Liberation Sans");
    const Size s = d.GetTextSize("Garden");
    EXPECT_GT(s.Width(), 40);
    EXPECT_GE(s.Height(), 20);
    EXPECT_GT(d.GetTextWidth("Garden path"), s.Width());

    Font black = swiss;
    black.SetColor(Color());
    d.SetFont(black);
    d.DrawText(Point(2, 2), "Garden");
    bool inked = false;
    for (int x = 2; x < 2 + s.Width(); ++x)
        for (int y = 2; y < 2 + s.Height(); ++y)
            inked = inked || d.GetPixel(Point(x, y)) != Color(ColorName::White);
    EXPECT_TRUE(inked);
}

TEST(Metafile, PlayedIntoTwoSizesScalesItsFigures)
{
    // A 100 x 50 picture: a filled rectangle over its right half.
    Metafile m;
    m.SetPrefSize(Size(100, 50));
    m.SetPrefMapMode(MapMode(MapUnit::Pixel));
    VirtualDevice recorder(Size(100, 50));
    recorder.SetRecordingMetafile(&m);
    recorder.SetPen(Pen(PenStyle::Null));
    recorder.SetFillInBrush(Brush(Color(ColorName::Blue)));
    recorder.DrawRect(Rectangle(50, 0, 99, 49));
    recorder.SetRecordingMetafile(nullptr);
    ASSERT_EQ(m.GetActionCount(), 3u);

    struct Case
    {
        Point pos;
        Size size;
    };
    for (const Case& c : {Case{{10, 10}, {100, 50}}, Case{{20, 5}, {200, 100}}}) {
        VirtualDevice d(Size(300, 200));
        m.Play(d, c.pos, c.size);
        const int32_t halfX = c.pos.X() + c.size.Width() / 2;
        EXPECT_EQ(d.GetPixel(Point(halfX + 2, c.pos.Y() + 2)), Color(ColorName::Blue));
        EXPECT_EQ(d.GetPixel(Point(halfX - 2, c.pos.Y() + 2)), Color(ColorName::White));
        EXPECT_EQ(d.GetPixel(Point(c.pos.X() + c.size.Width() - 2, c.pos.Y() + c.size.Height() - 2)),
                  Color(ColorName::Blue));
        EXPECT_EQ(d.GetPixel(Point(c.pos.X() + c.size.Width() + 2, c.pos.Y() + 2)), Color(ColorName::White));
        // The device's own state is untouched by the picture's.
        EXPECT_EQ(d.GetFillInBrush(), Brush());
    }
}

TEST(Metafile, OriginAndUnitsOfThePreferredMode)
{
    // A picture in thousandths of an inch whose extent starts at (1000, 1000).
    Metafile m;
    m.SetPrefSize(Size(2000, 1000));
    m.SetPrefMapMode(MapMode(MapUnit::Inch1000th, Point(-1000, -1000), Fraction(1, 1), Fraction(1, 1)));
    MetaAction fill(MetaActionType::FillBrush);
    fill.brush = Brush(Color(ColorName::Red));
    MetaAction noPen(MetaActionType::Pen);
    noPen.pen = Pen(PenStyle::Null);
    MetaAction rect(MetaActionType::Rect);
    rect.rect = Rectangle(1000, 1000, 1999, 1999); // the left half
    m.AddAction(fill);
    m.AddAction(noPen);
    m.AddAction(rect);
    VirtualDevice d(Size(100, 50));
    m.Play(d, Point(0, 0), Size(100, 50));
    EXPECT_EQ(d.GetPixel(Point(10, 10)), Color(ColorName::Red));
    EXPECT_EQ(d.GetPixel(Point(48, 48)), Color(ColorName::Red));
    EXPECT_EQ(d.GetPixel(Point(60, 10)), Color(ColorName::White));
}

TEST(DeviceState, PopRestoresMappingAndClippingTogether)
{
    VirtualDevice d(Size(40, 40));
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(Color(ColorName::Red)));
    d.Push();
    d.SetMapMode(MapMode(MapUnit::Pixel, Point(0, 0), Fraction(2, 1), Fraction(2, 1)));
    d.IntersectClipRegion(Rectangle(0, 0, 4, 4));
    d.DrawRect(Rectangle(0, 0, 19, 19));
    d.Pop();
    // Neither the scale nor the clip outlives the Pop.
    d.SetFillInBrush(Brush(Color(ColorName::Blue)));
    d.DrawRect(Rectangle(20, 20, 29, 29));
    EXPECT_EQ(d.GetPixel(Point(3, 3)), Color(ColorName::Red));
    EXPECT_EQ(d.GetPixel(Point(12, 12)), Color(ColorName::White));
    EXPECT_EQ(d.GetPixel(Point(21, 21)), Color(ColorName::Blue));
    EXPECT_EQ(d.GetPixel(Point(29, 29)), Color(ColorName::Blue));
    EXPECT_EQ(d.GetPixel(Point(31, 31)), Color(ColorName::White));
}

TEST(DeviceState, PopRestoresThePenWithTheMapping)
{
    VirtualDevice d(Size(40, 40));
    d.SetPen(Pen(Color(ColorName::Blue)));
    d.DrawLine(Point(0, 1), Point(39, 1));
    d.Push();
    d.SetMapMode(MapMode(MapUnit::Pixel, Point(0, 0), Fraction(2, 1), Fraction(2, 1)));
    d.SetPen(Pen(Color(ColorName::Red)));
    d.DrawLine(Point(0, 5), Point(19, 5));
    d.Pop();
    d.DrawLine(Point(0, 20), Point(39, 20));
    EXPECT_EQ(d.GetPixel(Point(5, 10)), Color(ColorName::Red));
    EXPECT_EQ(d.GetPixel(Point(5, 20)), Color(ColorName::Blue));
}

TEST(DeviceDrawing, BitmapBrushKeepsItsTilesWhenTheMappingChanges)
{
    Bitmap tile = RedBlueTile();
    VirtualDevice d(Size(20, 20));
    d.SetPen(Pen(PenStyle::Null));
    d.SetFillInBrush(Brush(tile));
    d.DrawRect(Rectangle(0, 0, 9, 19));
    d.SetMapMode(MapMode(MapUnit::Pixel, Point(0, 0), Fraction(2, 1), Fraction(2, 1)));
    d.DrawRect(Rectangle(5, 0, 9, 9));
    d.SetMapMode(MapMode());
    // Device pixels, not logical units, carry the tiles on both sides.
    for (const int x : {4, 14}) {
        EXPECT_EQ(d.GetPixel(Point(x, 4)), Color(ColorName::Red)) << x;
        EXPECT_EQ(d.GetPixel(Point(x + 1, 4)), Color(ColorName::Blue)) << x;
    }
}

namespace {

// A plan symbol 100 pixel units square; `thinPen` adds crossing blades of grass stroked thinner than a
// pixel, which run out over clear ground; `ownPen` false leaves its first outline to the device's pen.
Metafile TestSymbol(bool thinPen, bool ownPen)
{
    Metafile m;
    m.SetPrefSize(Size(100, 100));
    m.SetPrefMapMode(MapMode(MapUnit::Pixel));
    auto add = [&m](MetaActionType type, auto&& fill) {
        MetaAction a(type);
        fill(a);
        m.AddAction(a);
    };
    if (ownPen)
        add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(Color(0, 128, 0)); });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(ColorName::LightGray)); });
    add(MetaActionType::Ellipse, [](MetaAction& a) { a.rect = Rectangle(4, 4, 95, 95); });
    add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(Color(0, 0, 128)); });
    add(MetaActionType::Line, [](MetaAction& a) {
        a.a = Point(-10, 50);
        a.b = Point(110, 50);
    });
    const Color blades[] = {Color(0xcf, 0xb8, 0x6a), Color(0x8d, 0xa8, 0x4a), Color(0x63, 0x76, 0x34)};
    for (int i = 0; thinPen && i < 3; ++i) {
        add(MetaActionType::Pen, [&](MetaAction& a) { a.pen = Pen(blades[i], 2); });
        add(MetaActionType::PolyLine, [i](MetaAction& a) {
            std::vector<Point> blade;
            for (int k = 0; k <= 10; ++k)
                blade.emplace_back(98 + k * 8, 50 + i * k);
            a.polygons = {Polygon(std::move(blade))};
        });
    }
    add(MetaActionType::Push, [](MetaAction&) {});
    add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(PenStyle::Null); });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(255, 0, 0)); });
    add(MetaActionType::Rect, [](MetaAction& a) { a.rect = Rectangle(44, 44, 56, 56); });
    add(MetaActionType::Pop, [](MetaAction&) {});
    return m;
}

// A ground of every colour, each pixel unlike its neighbours.
Bitmap Noise(const Size& size)
{
    Bitmap noise(size, 24);
    for (int y = 0; y < size.Height(); ++y)
        for (int x = 0; x < size.Width(); ++x) {
            const unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u;
            noise.SetPixel(x, y, Color(std::uint8_t(h >> 24), std::uint8_t(h >> 16), std::uint8_t(h >> 8)));
        }
    return noise;
}

bool SameCell(const OutputDevice& a, const OutputDevice& b, const Point& at, int side)
{
    for (int y = at.Y() - 4; y < at.Y() + side + 4; ++y)
        for (int x = at.X() - 8; x < at.X() + side + 8; ++x)
            if (a.GetPixel(Point(x, y)) != b.GetPixel(Point(x, y)))
                return false;
    return true;
}

} // namespace

// A picture played again at one size may be laid from the pixels of an earlier play: wherever it lands,
// under a clip and with the device's own pen, they are the pixels a first play draws.
TEST(Metafile, PlayedAgainAtOneSizeDrawsTheSamePixelsAnywhere)
{
    struct Case
    {
        const char* what;
        bool thinPen;
        bool ownPen;
        bool clip;
    };
    const Case cases[] = {
        {"opaque figures", false, true, false},
        {"lines thinner than a pixel", true, true, false},
        {"the device's pen", false, false, false},
        {"under a clip", false, true, true},
    };
    const Point places[] = {{10, 10}, {70, 14}, {130, 60}, {14, 120}, {150, 150}};
    for (const Case& c : cases) {
        const Metafile played = TestSymbol(c.thinPen, c.ownPen);
        for (const Pen& devicePen : {Pen(Color(ColorName::Black)), Pen(Color(ColorName::Magenta))}) {
            // On the plan's ground colour, where a part-covered pixel mixed twice rounds apart.
            const Color ground(0xee, 0xf2, 0xe4);
            VirtualDevice d(Size(220, 220), ground);
            if (c.clip)
                d.IntersectClipRegion(Rectangle(0, 0, 99, 219));
            d.SetPen(devicePen);
            for (const Point& at : places) {
                played.Play(d, at, Size(24, 24));
                VirtualDevice first(Size(220, 220), ground);
                if (c.clip)
                    first.IntersectClipRegion(Rectangle(0, 0, 99, 219));
                first.SetPen(devicePen);
                TestSymbol(c.thinPen, c.ownPen).Play(first, at, Size(24, 24));
                EXPECT_TRUE(SameCell(d, first, at, 24)) << c.what << " at " << at.X() << ", " << at.Y();
            }
            // The device's state and mapping are its own afterwards.
            EXPECT_EQ(d.GetPen(), devicePen);
            EXPECT_EQ(d.GetFillInBrush(), Brush());
            d.SetMapMode(MapMode(MapUnit::Pixel, Point(0, 0), Fraction(2, 1), Fraction(2, 1)));
            d.SetPen(Pen(PenStyle::Null));
            d.SetFillInBrush(Brush(Color(ColorName::Blue)));
            d.DrawRect(Rectangle(20, 60, 24, 64));
            d.SetMapMode(MapMode());
            EXPECT_EQ(d.GetPixel(Point(45, 125)), Color(ColorName::Blue)) << c.what;
        }
    }
}

// A picture of a few pixels, or none across (a plant far out on the plan), laid from the pixels of an
// earlier play, with and without a clip: fails when the kept pixels differ from what a first play
// draws (Qt places the smallest figures a pixel apart with clipping on and off).
TEST(Metafile, PlayedAgainAtATinySizeDrawsTheSamePixelsAnywhere)
{
    const Size sizes[] = {Size(0, 0), Size(1, 0), Size(0, 1), Size(1, 1), Size(3, 1), Size(1, 3), Size(2, 2)};
    const Point places[] = {{10, 10}, {23, 14}, {37, 9}, {12, 31}, {40, 40}};
    const Color ground(0xee, 0xf2, 0xe4);
    for (const bool clip : {false, true})
        for (const bool thinPen : {false, true})
            for (const Size& size : sizes) {
                const Metafile played = TestSymbol(thinPen, true);
                VirtualDevice d(Size(60, 60), ground);
                if (clip)
                    d.IntersectClipRegion(Rectangle(0, 0, 59, 59));
                for (const Point& at : places) {
                    played.Play(d, at, size);
                    VirtualDevice first(Size(60, 60), ground);
                    if (clip)
                        first.IntersectClipRegion(Rectangle(0, 0, 59, 59));
                    TestSymbol(thinPen, true).Play(first, at, size);
                    EXPECT_TRUE(SameCell(d, first, at, 4))
                        << size.Width() << "x" << size.Height() << (clip ? " clipped" : "") << (thinPen ? " thin" : "")
                        << " at " << at.X() << ", " << at.Y();
                }
            }
}

// A picture with lines thinner than a pixel, played often at one size on a ground of every colour:
// the pixels those lines cover in part mix with what is under them. Fails when the kept pixels mix
// otherwise than a first play does at any place, with or without a clip of the device's own.
TEST(Metafile, PlayedOftenItsPartlyCoveredPixelsMixAsAFirstPlayMixesThem)
{
    const Size area(600, 450);
    const Bitmap noise = Noise(area);
    for (const bool clip : {false, true}) {
        VirtualDevice laid(area), first(area);
        for (VirtualDevice* d : {&laid, &first}) {
            d->DrawBitmap(Point(0, 0), noise);
            if (clip)
                d->IntersectClipRegion(Rectangle(0, 0, 299, 449));
        }
        const Metafile played = TestSymbol(true, true);
        for (int i = 0; i < 300; ++i) {
            const Point at(4 + (i % 20) * 30, 4 + (i / 20) * 30);
            played.Play(laid, at, Size(24, 24));
            TestSymbol(true, true).Play(first, at, Size(24, 24));
        }
        int differing = 0;
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x)
                differing += laid.GetPixel(Point(x, y)) != first.GetPixel(Point(x, y)) ? 1 : 0;
        EXPECT_EQ(differing, 0) << (clip ? "clipped" : "");
    }
}

TEST(Metafile, ChangedAfterPlayingDrawsWhatItHoldsNow)
{
    Metafile m = TestSymbol(false, true);
    VirtualDevice d(Size(100, 40));
    for (const int x : {0, 30, 60})
        m.Play(d, Point(x, 0), Size(24, 24));
    // A copy shares what the plays kept; the original changes on its own.
    const Metafile before = m;
    MetaAction corner(MetaActionType::FillBrush);
    corner.brush = Brush(Color(ColorName::Yellow));
    m.AddAction(corner);
    MetaAction rect(MetaActionType::Rect);
    rect.rect = Rectangle(0, 0, 19, 19);
    m.AddAction(rect);
    VirtualDevice after(Size(100, 40));
    for (const int x : {0, 30, 60})
        m.Play(after, Point(x, 0), Size(24, 24));
    EXPECT_EQ(after.GetPixel(Point(31, 1)), Color(ColorName::Yellow));
    EXPECT_EQ(after.GetPixel(Point(61, 1)), Color(ColorName::Yellow));
    VirtualDevice unchanged(Size(100, 40)), fresh(Size(100, 40));
    before.Play(unchanged, Point(60, 0), Size(24, 24));
    TestSymbol(false, true).Play(fresh, Point(60, 0), Size(24, 24));
    EXPECT_TRUE(SameCell(unchanged, fresh, Point(60, 0), 24));
    EXPECT_EQ(unchanged.GetPixel(Point(61, 1)), Color(ColorName::White));
}

// fails if an open figure is outlined along the side back to its start, if its fill stops short of
// that side, or if a metafile loses a figure it recorded
TEST(DeviceDrawing, AFigureIsFilledWholeAndOutlinedAlongItsOwnSides)
{
    // A tab 30 x 13 with a curved right end, open on its left.
    Figure tab(Point(5, 5));
    tab.ArcTo(Rectangle(27, 5, 34, 17), 90, -180);
    tab.LineTo(Point(5, 17));
    Metafile m;
    m.SetPrefSize(Size(40, 24));
    m.SetPrefMapMode(MapMode(MapUnit::Pixel));
    VirtualDevice drawn(Size(40, 24), Color(ColorName::White));
    drawn.SetRecordingMetafile(&m);
    drawn.SetPen(Pen(Color(ColorName::Black)));
    drawn.SetFillInBrush(Brush(Color(ColorName::Blue)));
    drawn.DrawFigure(tab);
    drawn.SetRecordingMetafile(nullptr);
    EXPECT_EQ(drawn.GetPixel(Point(5, 11)), Color(ColorName::Blue)) << "the open side is filled, not outlined";
    EXPECT_EQ(drawn.GetPixel(Point(5, 5)), Color(ColorName::Black));
    EXPECT_EQ(drawn.GetPixel(Point(15, 5)), Color(ColorName::Black));
    EXPECT_EQ(drawn.GetPixel(Point(15, 17)), Color(ColorName::Black));
    EXPECT_EQ(drawn.GetPixel(Point(34, 11)), Color(ColorName::Black)) << "the curved end's tip";
    EXPECT_EQ(drawn.GetPixel(Point(31, 11)), Color(ColorName::Blue)) << "the curved end is filled with the body";
    EXPECT_EQ(drawn.GetPixel(Point(34, 6)), Color(ColorName::White)) << "outside the curve";

    VirtualDevice played(Size(40, 24), Color(ColorName::White));
    m.Play(played, Point(0, 0), Size(40, 24));
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 40; ++x)
            ASSERT_EQ(played.GetPixel(Point(x, y)), drawn.GetPixel(Point(x, y))) << x << "," << y;
}

namespace {

// A window whose Paint lays a ground of noise and, over it, pictures with lines thinner than a pixel,
// each played afresh so that every play is drawn straight.
class ThinLinesWindow : public Window
{
public:
    ThinLinesWindow() : Window(nullptr), mNoise(Noise(Size(200, 150))) { SetOutputSizePixel(Size(200, 150)); }
    void Paint(const Rectangle&) override
    {
        DrawBitmap(Point(0, 0), mNoise);
        for (int y = 0; y < 150; y += 30)
            for (int x = 0; x < 200; x += 30)
                TestSymbol(true, true).Play(*this, Point(x + 3, y + 3), Size(24, 24));
    }

private:
    Bitmap mNoise;
};

} // namespace

// fails if a repaint of an area of several rectangles mixes the thin lines of a picture into what lies
// under them otherwise than a paint of the whole window does (a clip of several rectangles rounds them
// otherwise than a clip of one), or paints over what was drawn outside the area after the last paint
TEST(WindowDrawing, ARepaintOfSeveralRectanglesShowsWhatAPaintOfTheWholeShows)
{
    struct Case
    {
        const char* name;
        std::vector<Rectangle> invalid;
    };
    const Case cases[] = {
        {"two overlapping", {Rectangle(10, 12, 95, 80), Rectangle(50, 40, 170, 130)}},
        {"two apart", {Rectangle(5, 5, 60, 50), Rectangle(120, 90, 190, 140)}},
        {"three in a row", {Rectangle(0, 0, 40, 149), Rectangle(70, 20, 110, 120), Rectangle(150, 0, 199, 60)}},
    };
    ThinLinesWindow w;
    w.Invalidate();
    w.Update();
    std::vector<Color> whole;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            whole.push_back(w.GetPixel(Point(x, y)));
    for (const Case& c : cases) {
        // A rubber outline across the window, drawn after the paint (a line leaves out its last point).
        w.SetPen(Pen(Color(ColorName::Yellow)));
        w.DrawLine(Point(0, 75), Point(200, 75));
        for (const Rectangle& r : c.invalid)
            w.Invalidate(r);
        w.Update();
        // On a scaled screen a pixel on the area's edge may be shared with its neighbour: the checks
        // keep a pixel away from the edge.
        const auto within = [&](const Point& p, int margin) {
            for (const Rectangle& r : c.invalid)
                if (Rectangle(r.Left() - margin, r.Top() - margin, r.Right() + margin, r.Bottom() + margin).IsInside(p))
                    return true;
            return false;
        };
        int differing = 0, outlineLost = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                const Point p(x, y);
                if (within(p, -1))
                    differing += w.GetPixel(p) != whole[std::size_t(y * 200 + x)];
                else if (y == 75 && !within(p, 1))
                    outlineLost += w.GetPixel(p) != Color(ColorName::Yellow);
            }
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_EQ(outlineLost, 0) << c.name << ": the outline outside the area";
        w.Invalidate();
        w.Update();
    }
}
