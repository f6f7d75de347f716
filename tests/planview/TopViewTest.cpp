// The plan view window: its transform, zoom, fit and scroll bars, snapping, adding objects, the
// paints collected while printing, the grid, the slope view and the rubber outlines.
#include "PlanViewFixture.h"

#include "BrushBitmap.h"
#include "MouseEvent.h"
#include "TopView.h"

#include <cmath>
#include <limits>
#include <memory>
#include <set>

namespace {

using plantest::PlanViewFixture;

// Each test makes its own view on the fixture's frame and works through real window calls. Most
// picture checks compare two results of Painted with SamePixels, so a failure says that some pixel
// differs but not which one.
class TopViewTest : public PlanViewFixture
{
protected:
    // A view of the given output size at the main window's place for it.
    std::unique_ptr<TopView> MakeView(Size size)
    {
        // The view's parent is the frame, so the position set next is in frame coordinates. The
        // scroll bar test depends on the 200 used here.
        auto view = std::make_unique<TopView>(&frame);
        view->SetPosSizePixel(Point(200, TopView::ViewTop), size);
        return view;
    }

    // Gives the image after a full repaint. Invalidate marks the whole view and Update paints it
    // at once, so settings changed just before the call, such as the grid or the view mode, are in
    // the result. Callers keep the result and compare it with later paints, so it has to stay as
    // it was when the view draws again.
    Bitmap Painted(TopView& view)
    {
        frame.Show();
        view.Invalidate();
        view.Update();
        return view.GetBackingBitmap();
    }

    static bool SamePixels(const Bitmap& a, const Bitmap& b)
    {
        // Unequal sizes count as different. Leaving here also keeps the loops below inside both
        // images, as they take their limits from the first one only.
        if (a.GetSizePixel() != b.GetSizePixel())
            return false;
        for (std::int32_t y = 0; y < a.GetSizePixel().Height(); ++y)
            for (std::int32_t x = 0; x < a.GetSizePixel().Width(); ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y))
                    return false;
        return true;
    }
};

// Device x is 4 * x and device y is 320 - 4 * y, so north is up and the plot's corner (0, 80)
// falls on pixel (0, 0). Going back, pixel (2, 3) gives x = 2 / 4 = 0.5 and y = (320 - 3) / 4 =
// 79.25.
TEST_F(TopViewTest, NewViewShowsTheDefaultPlotAtFourPixelsAFootFromTheCorner)
{
    const auto view = MakeView(Size(500, 400));
    EXPECT_EQ(ThePlanView, view.get());
    EXPECT_EQ(view->GetScale(), ZELVector2(4, -4));
    EXPECT_EQ(view->WorldToDevice({0, 80}), Point(0, 0));
    EXPECT_EQ(view->WorldToDevice({100, 0}), Point(400, 320));
    EXPECT_EQ(view->DeviceToWorld(Point(2, 3)), ZELVector2(0.5f, 79.25f));
    EXPECT_EQ(view->GetTool(), TopView::SelectTool);
    EXPECT_FALSE(view->IsModified());
    EXPECT_FALSE(view->IsGridOn());
    EXPECT_TRUE(view->GetAutoScrollTimer().IsActive());
    EXPECT_EQ(view->GetAutoScrollTimer().GetTimeout(), 1000u);
}

// The smaller of the two ratios wins so that both directions fit: 500 / 110 is about 4.55 and 400
// / 90 about 4.44, so height decides. The width then takes 110 * 4.44 = 489 pixels, and the 11
// left over stay at the right.
TEST_F(TopViewTest, FitUsesThePlotWithFiveFeetAroundItFromTheWindowCorner)
{
    const auto view = MakeView(Size(500, 400));
    view->ZoomToFit();
    // 110 by 90 ft in 500 by 400 pixels.
    EXPECT_FLOAT_EQ(ToFloat(view->GetScale().x), std::min(500.0f / 110.0f, 400.0f / 90.0f));
    EXPECT_FLOAT_EQ(ToFloat(view->GetScale().y), -ToFloat(view->GetScale().x));
    EXPECT_EQ(view->WorldToDevice({-5, 85}), Point(0, 0));
    EXPECT_EQ(view->WorldToDevice({105, -5}), Point(489, 400)) << "the plot is not centred";
}

TEST_F(TopViewTest, DamagedPlotFitsTheDefaultViewWithoutDividingByZero)
{
    struct Case
    {
        const char* what;
        ZELRect2 bounds;
    };
    // A comparison with not-a-number is false, so a check of the form "width <= 0" lets it
    // through. This case needs a test that the size is positive.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"zero width", ZELRect2({10, 0}, {10, 80})},
        {"zero height", ZELRect2({0, 20}, {100, 20})},
        {"inverted", ZELRect2({100, 80}, {0, 0})},
        {"not a number", ZELRect2({nan, 0}, {100, nan})},
    };
    // One view serves all the cases. The zoom at the end of a case moves it off the default scale,
    // so the next case also shows that fitting sets the scale back.
    const auto view = MakeView(Size(500, 400));
    for (const Case& c : cases) {
        // The bounds as a damaged file leaves them, past the landscape's own checks.
        ZELLandscape damaged;
        // The cast writes into the landscape itself, because GetBounds returns a reference to its
        // bounds. The object is not const, so the write is allowed.
        const_cast<ZELRect2&>(damaged.GetBounds()) = c.bounds;
        SetTheLandscape(&damaged);
        view->ZoomToFit();
        EXPECT_EQ(view->GetScale(), ZELVector2(4, -4)) << c.what;
        EXPECT_TRUE(std::isfinite(ToFloat(view->GetOffset().x)) && std::isfinite(ToFloat(view->GetOffset().y))) << c.what;
        view->ZoomIn();
        EXPECT_TRUE(std::isfinite(ToFloat(view->GetScale().x))) << c.what;
        Painted(*view);
        // The fixture's landscape goes back in before the damaged one is destroyed at the end of
        // this pass; otherwise the global would point at a dead object.
        SetTheLandscape(&landscape);
    }
}

TEST_F(TopViewTest, ZoomInThenOutKeepsThePointAtTheCentre)
{
    const auto view = MakeView(Size(500, 400));
    view->ZoomToFit();
    // Pixel (250, 200) is the middle of the 500 by 400 window. Zooming has to change the offset
    // along with the scale to keep the same world point under it.
    const ZELVector2 centre = view->DeviceToWorld(Point(250, 200));
    const float scale = ToFloat(view->GetScale().x);
    view->ZoomIn();
    EXPECT_FLOAT_EQ(ToFloat(view->GetScale().x), scale * 1.5f);
    EXPECT_NEAR(ToFloat(view->DeviceToWorld(Point(250, 200)).x), ToFloat(centre.x), 1e-3);
    view->ZoomOut();
    // The comparison allows a small error because multiplying by 1.5 and undoing it need not give
    // back the same float.
    EXPECT_NEAR(ToFloat(view->GetScale().x), scale, 1e-5);
    EXPECT_NEAR(ToFloat(view->DeviceToWorld(Point(250, 200)).x), ToFloat(centre.x), 1e-3);
    EXPECT_NEAR(ToFloat(view->DeviceToWorld(Point(250, 200)).y), ToFloat(centre.y), 1e-3);
}

TEST_F(TopViewTest, ZoomStopsBeforeTheDeviceRangeEnds)
{
    // fails if repeated zooming lets device points wrap past 32 bits or the scale reach 0 or infinity
    const auto view = MakeView(Size(500, 400));
    // Without a limit, 200 steps of 1.5 would take a scale of 4 to about 6.6e35. That is still a
    // finite float, but far more than a 32-bit device coordinate can hold.
    for (int i = 0; i < 200; ++i)
        view->ZoomIn();
    const float large = ToFloat(view->GetScale().x);
    EXPECT_TRUE(std::isfinite(large));
    EXPECT_GT(large, 1e5f);
    for (const ZELVector2 corner : {ZELVector2(0, 0), ZELVector2(100, 80)}) {
        const Point p = view->WorldToDevice(corner);
        EXPECT_LT(std::abs(double(p.X())), 2147483000.0);
        EXPECT_LT(std::abs(double(p.Y())), 2147483000.0);
        // The expected x is worked out in double from the view's own scale and offset. A
        // conversion that merely cut the result off at the end of the integer range would stay
        // under the two limits above but miss this value. The tolerance grows with the value,
        // about 1000 pixels at 1e9, to leave room for float rounding.
        const double exact = double(ToFloat(corner.x)) * large + double(ToFloat(view->GetOffset().x));
        EXPECT_NEAR(p.X(), exact, std::abs(exact) * 1e-6 + 1) << "held at the range's end instead of converted";
    }
    view->ZoomIn();
    // A step that still took effect would raise the scale by half, far outside this tolerance of a
    // thousandth.
    EXPECT_NEAR(ToFloat(view->GetScale().x), large, large * 1e-3) << "clamped";
    // Dividing by 1.5 four hundred times shrinks a number by about 1e70, which would take the
    // scale down to 0 in a float. DeviceToWorld divides by the scale, so the floor at MinScale is
    // what keeps its result finite. The scale ends exactly on that constant, so it is compared
    // without a tolerance.
    for (int i = 0; i < 400; ++i)
        view->ZoomOut();
    EXPECT_EQ(ToFloat(view->GetScale().x), TopView::MinScale);
    EXPECT_TRUE(std::isfinite(ToFloat(view->DeviceToWorld(Point(500, 400)).x)));
}

TEST_F(TopViewTest, ScrollBarsCountFeetOverTheViewAndThePlot)
{
    // At 4 pixels a foot a 400 by 320 window shows exactly the plot: nothing to scroll.
    const auto view = MakeView(Size(400, 320));
    view->UpdateScrollBars();
    EXPECT_FALSE(view->HorizontalScrollBar().IsEnabled());
    EXPECT_FALSE(view->VerticalScrollBar().IsEnabled());

    // 300 by 200 pixels show 75 by 50 ft of the 100 by 80 ft plot.
    view->SetSizePixel(Size(300, 200));
    view->UpdateScrollBars();
    const ScrollBar& h = view->HorizontalScrollBar();
    const ScrollBar& v = view->VerticalScrollBar();
    EXPECT_TRUE(h.IsEnabled());
    // The range is the feet that do not fit: 100 - 75 = 25 across and, below, 80 - 50 = 30 down.
    // The page sizes equal a third of the visible feet, rounded: 75 / 3 = 25 and 50 / 3 to 17.
    EXPECT_EQ(h.GetRangeMax(), 25);
    EXPECT_EQ(h.GetThumbPos(), 0);
    EXPECT_EQ(h.GetPageSize(), 25);
    EXPECT_EQ(h.GetLineSize(), 4);
    EXPECT_EQ(view->GetHScrollOrigin(), 0);
    EXPECT_TRUE(v.IsEnabled());
    EXPECT_EQ(v.GetRangeMax(), 30);
    EXPECT_EQ(v.GetThumbPos(), 0);
    EXPECT_EQ(v.GetPageSize(), 17);
    EXPECT_EQ(v.GetLineSize(), 3);
    // The vertical origin is the north edge, as the thumb counts downward while world y counts
    // upward. Thumb 20 therefore puts y = 80 - 20 = 60 at the top.
    EXPECT_EQ(view->GetVScrollOrigin(), 80);

    // Moving the thumbs puts world x origin + thumb at the left edge and y origin - thumb at the top.
    view->HorizontalScrollBar().SetThumbPos(10);
    // EndScroll stands for the user letting go of the thumb. The view is expected to have moved
    // once both bars have had this call.
    view->HorizontalScrollBar().EndScroll();
    view->VerticalScrollBar().SetThumbPos(20);
    view->VerticalScrollBar().EndScroll();
    EXPECT_EQ(view->DeviceToWorld(Point(0, 0)), ZELVector2(10, 60));
}

// With an offset of 40 the left edge is at (0 - 40) / 4 = -10 ft. The bar then spans from there to
// the plot's east edge, 110 ft, less the 75 visible, which leaves 35. If the origin were the
// plot's edge at 0 instead, a scroll with the thumb unmoved would make the view jump 10 ft.
TEST_F(TopViewTest, ViewLeftOfThePlotKeepsItsPlaceWhenTheThumbStays)
{
    const auto view = MakeView(Size(300, 200));
    // The window's left edge 10 ft west of the plot.
    view->SetOffset(ZELVector2(40, 320));
    view->UpdateScrollBars();
    EXPECT_EQ(view->GetHScrollOrigin(), -10);
    EXPECT_EQ(view->HorizontalScrollBar().GetThumbPos(), 0);
    EXPECT_EQ(view->HorizontalScrollBar().GetRangeMax(), 35);
    view->HorizontalScrollBar().Scroll();
    view->HorizontalScrollBar().EndScroll();
    EXPECT_EQ(view->GetOffset(), ZELVector2(40, 320));
}

// The bars lie outside the view's own area, in frame coordinates: the vertical one starts at 200 +
// 500 = 700. They are windows of their own, so hiding and showing the view has to take both along.
TEST_F(TopViewTest, ScrollBarsStandAtTheViewsRightAndBottom)
{
    const auto view = MakeView(Size(500, 400));
    EXPECT_EQ(view->VerticalScrollBar().GetPosPixel(), Point(700, TopView::ViewTop));
    EXPECT_EQ(view->VerticalScrollBar().GetSizePixel(), Size(TopView::ScrollBarSize, 400));
    EXPECT_EQ(view->HorizontalScrollBar().GetPosPixel(), Point(200, TopView::ViewTop + 400));
    EXPECT_EQ(view->HorizontalScrollBar().GetSizePixel(), Size(500, TopView::ScrollBarSize));
    view->HideView();
    EXPECT_FALSE(view->IsVisible() || view->VerticalScrollBar().IsVisible() || view->HorizontalScrollBar().IsVisible());
    view->ShowView();
    EXPECT_TRUE(view->IsVisible() && view->VerticalScrollBar().IsVisible() && view->HorizontalScrollBar().IsVisible());
}

TEST_F(TopViewTest, SnapRoundsToTheSnapStepOnlyWhenOn)
{
    const auto view = MakeView(Size(500, 400));
    EXPECT_EQ(view->SnapPoint({7.4f, -2.9f}), ZELVector2(7.4f, -2.9f));
    view->SetSnapOn(true);
    // The result fits a step of 6 and rounding to the nearest multiple: 7.4 / 6 is 1.23, giving 6,
    // and -2.9 / 6 is -0.48, giving 0.
    EXPECT_EQ(view->SnapPoint({7.4f, -2.9f}), ZELVector2(6, 0));
    view->SetSnapSpacing(1.5f);
    // The step is kept in a global, not in the view alone, so a change here reaches whatever else
    // reads it.
    EXPECT_EQ(TheSnapSpacing, ZELScalar(1.5f));
    // 7.4 / 1.5 is 4.93, which rounds to 5 steps or 7.5, and -2.9 / 1.5 is -1.93, which rounds to
    // -2 steps or -3. Cutting off the fraction would give 6 and -1.5.
    EXPECT_EQ(view->SnapPoint({7.4f, -2.9f}), ZELVector2(7.5f, -3));
    view->SetSnapSpacing(0);
    EXPECT_EQ(view->SnapPoint({7.4f, -2.9f}), ZELVector2(7.4f, -2.9f)) << "no step, no snapping";
}

// The window covers pixels 0 to 499 across and 0 to 399 down, so a coordinate equal to the width
// or height is already outside.
TEST_F(TopViewTest, PointerOutsideTheWindowTable)
{
    const auto view = MakeView(Size(500, 400));
    const std::pair<Point, bool> cases[] = {
        {Point(0, 0), false},   {Point(499, 399), false}, {Point(500, 10), true},
        {Point(10, 400), true}, {Point(-1, 10), true},    {Point(10, -1), true},
    };
    for (const auto& [p, outside] : cases)
        EXPECT_EQ(view->IsOutsideWindow(MouseEvent(p, 0, 0, 0, 0)), outside) << p.X() << "," << p.Y();
}

// AddObject hands back the pointer it was given, so a caller can go on using the new object. A
// null pointer comes back as null, with no sound and no change to the modified mark.
TEST_F(TopViewTest, AddedObjectIsSelectedAnnouncedAndMarksTheDesign)
{
    const auto view = MakeView(Size(500, 400));
    EXPECT_EQ(view->AddObject(nullptr), nullptr);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FALSE(view->IsModified());

    auto* first = new modeltest::TestItem(20, 1, {10, 20}, {5, 5, 5}, view.get(), "first");
    EXPECT_EQ(view->AddObject(first), first);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(sounds.played, std::vector<std::string>{"dig.wav"});

    // A tool that played its own sound: the next add is quiet, and only that one.
    view->SetQuietNextAdd(true);
    view->AddObject(new modeltest::TestItem(20, 1, {30, 20}, {5, 5, 5}, view.get(), "second"));
    EXPECT_EQ(sounds.played.size(), 1u);
    // The quiet flag is used up by one add, which is why the third object is heard again.
    EXPECT_FALSE(view->IsQuietNextAdd());
    view->AddObject(new modeltest::TestItem(20, 1, {50, 20}, {5, 5, 5}, view.get(), "third"));
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"dig.wav", "dig.wav"}));
}

// Records the area of each paint that arrives while no print job runs, then lets TopView paint as
// usual. The flag is read at the moment of the call, so SetPrinting(false) has to clear it before
// it repaints, or the repaint would not be recorded.
class CountingTopView : public TopView
{
public:
    using TopView::TopView;
    void Paint(const Rectangle& area) override
    {
        if (!IsPrinting())
            drawn.push_back(area);
        TopView::Paint(area);
    }
    std::vector<Rectangle> drawn;
};

TEST_F(TopViewTest, PaintsDuringAPrintJobAreCollectedAndRepaintedOnceAfter)
{
    frame.Show();
    CountingTopView view(&frame);
    view.SetPosSizePixel(Point(200, TopView::ViewTop), Size(500, 400));
    view.Update();
    // Drops the paints from showing the window, so that what is recorded later comes from the end
    // of the print job.
    view.drawn.clear();
    const Bitmap before = view.GetBackingBitmap();

    view.SetPrinting(true);
    view.SetGridOn(true);
    view.InvalidateRect(Rectangle(10, 10, 50, 40));
    view.Update();
    view.InvalidateRect(Rectangle(100, 200, 120, 260));
    view.Update();
    // The two areas asked for are merged into the smallest rectangle around both: the left and top
    // of the first, 10 and 10, and the right and bottom of the second, 120 and 260. SetGridOn must
    // not ask for a repaint of the whole view here, or the pending rectangle would be larger.
    EXPECT_TRUE(view.drawn.empty());
    EXPECT_TRUE(view.IsPaintPending());
    EXPECT_EQ(view.GetPendingRect(), Rectangle(10, 10, 120, 260));
    EXPECT_TRUE(SamePixels(view.GetBackingBitmap(), before)) << "nothing is drawn while printing";

    view.SetPrinting(false);
    // No Update comes before this check: SetPrinting(false) has to repaint by itself before it
    // returns.
    ASSERT_EQ(view.drawn.size(), 1u);
    // Each rectangle lying inside the other means that they are equal.
    EXPECT_TRUE(view.drawn[0].IsInside(Rectangle(10, 10, 120, 260)));
    EXPECT_TRUE(Rectangle(10, 10, 120, 260).IsInside(view.drawn[0]));
    EXPECT_FALSE(view.IsPaintPending());
    EXPECT_FALSE(SamePixels(view.GetBackingBitmap(), before)) << "the grid shows in the repainted part";
}

TEST_F(TopViewTest, GridSpacingThatCannotBeDrawnDrawsNoGrid)
{
    // fails if a spacing of nothing, below nothing or not a number loops or draws a grid
    const auto view = MakeView(Size(500, 400));
    const Bitmap plain = Painted(*view);
    view->SetGridOn(true);
    // Besides the values that are no spacing at all, 1e-9 would need a huge number of lines, 0.2
    // ft is 0.8 of a pixel at this scale, and the first line at 1e9 or infinity lies far beyond
    // the plot.
    const float cases[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e-9f, 1e9f,
                           std::numeric_limits<float>::infinity(), 0.2f};
    for (float spacing : cases) {
        TheGridSpacing = spacing;
        EXPECT_TRUE(SamePixels(Painted(*view), plain)) << spacing;
    }
    // The counter-check: with a usable spacing the same view does show a grid, so the equal
    // pictures above are not due to a grid that never draws.
    TheGridSpacing = 6.0f;
    EXPECT_FALSE(SamePixels(Painted(*view), plain));
}

TEST_F(TopViewTest, GridLinesAtMultiplesOfTheSpacingInsideThePlot)
{
    const auto view = MakeView(Size(500, 400));
    const Bitmap plain = Painted(*view);
    view->SetGridOn(true);
    const Bitmap grid = Painted(*view);
    // Rows and columns of the plot where most pixels changed: the dotted lines.
    std::set<std::int32_t> rows, columns;
    for (std::int32_t y = 0; y <= 320; ++y) {
        int changed = 0;
        for (std::int32_t x = 0; x <= 400; ++x)
            changed += plain.GetPixel(x, y) != grid.GetPixel(x, y);
        // A row between grid lines changes only where the 16 vertical lines cross it, and a column
        // only at the 13 horizontal ones. A row or column under a dotted line changes far more
        // often, so 100 tells them apart.
        if (changed > 100)
            rows.insert(y);
    }
    for (std::int32_t x = 0; x <= 400; ++x) {
        int changed = 0;
        for (std::int32_t y = 0; y <= 320; ++y)
            changed += plain.GetPixel(x, y) != grid.GetPixel(x, y);
        if (changed > 100)
            columns.insert(x);
    }
    std::set<std::int32_t> expectedRows, expectedColumns;
    // The last multiples of 6 inside the plot are 78 and 96. Row numbers run downward, so the line
    // at 6 ft is row 320 - 24 = 296.
    for (int y = 6; y <= 78; y += 6)
        expectedRows.insert(320 - 4 * y);
    for (int x = 6; x <= 96; x += 6)
        expectedColumns.insert(4 * x);
    EXPECT_EQ(rows, expectedRows) << "none at 0 or 80";
    EXPECT_EQ(columns, expectedColumns) << "none at 0 or 100";
    // Nothing outside the plot.
    for (std::int32_t x = 401; x < 500; ++x)
        EXPECT_EQ(plain.GetPixel(x, 100), grid.GetPixel(x, 100));
}

// Inverting a pixel twice restores it, so a repaint must put the ground back before it draws the
// grid, and must keep the grid to the repainted part. The rectangle's edges fall between the
// lines, which are 24 pixels apart, so dots counted from the corner of the area instead of from a
// fixed place would show up as a difference.
TEST_F(TopViewTest, GridInvertsWhatIsPaintedSoAPartialRepaintMatchesAWholeOne)
{
    const auto view = MakeView(Size(500, 400));
    view->SetGridOn(true);
    const Bitmap whole = Painted(*view);
    view->InvalidateRect(Rectangle(37, 51, 190, 213));
    view->Update();
    EXPECT_TRUE(SamePixels(view->GetBackingBitmap(), whole));
}

// The second draw with the same two points is the erasing. Code that drags an outline therefore
// has to remember the points it last drew and pass exactly those again before it draws new ones.
// The grid is on so that the outlines also cross pixels that are already inverted.
TEST_F(TopViewTest, RubberOutlinesDrawnTwiceLeaveTheBackingImageUnchanged)
{
    const auto view = MakeView(Size(500, 400));
    view->SetGridOn(true);
    const Bitmap before = Painted(*view);
    struct Outline
    {
        const char* what;
        void (TopView::*draw)(const ZELVector2&, const ZELVector2&);
    };
    const Outline outlines[] = {
        {"line", &TopView::DrawRubberLine},
        {"box", &TopView::DrawRubberBox},
        {"ellipse", &TopView::DrawRubberEllipse},
    };
    for (const Outline& o : outlines) {
        ((*view).*o.draw)({10, 70}, {60.5f, 22.25f});
        EXPECT_FALSE(SamePixels(view->GetBackingBitmap(), before)) << o.what << " is drawn";
        ((*view).*o.draw)({10, 70}, {60.5f, 22.25f});
        EXPECT_TRUE(SamePixels(view->GetBackingBitmap(), before)) << o.what << " is erased";
    }
}

// The results fit eleven equal bands, cut down to a whole number: (-4.2 + 5) / 10 * 11 is 0.88,
// band 0; -4 gives 1.1, band 1; and 4.6 gives 10.56, band 10. The upper limit itself would give 11
// and is held at 10, as are heights above it, while those below the lower limit are held at 0.
TEST_F(TopViewTest, SlopeBandsRunFromTheLowerToTheUpperHeightLimit)
{
    struct Case
    {
        float height;
        int band;
    };
    const Case cases[] = {{-9, 0}, {-5, 0}, {-4.2f, 0}, {-4.0f, 1}, {0, 5}, {4.0f, 9}, {4.6f, 10}, {5, 10}, {12, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(TopView::SlopeBand(c.height, -5, 5), c.band) << c.height;
    // Turning not-a-number into an int is undefined in C++, so it has to be caught before the
    // conversion.
    EXPECT_EQ(TopView::SlopeBand(std::numeric_limits<float>::quiet_NaN(), -5, 5), 0);
    // Limits that meet leave a height range of 0 to divide by. The height is then placed by
    // comparison alone: at the limit it gets the top band, below it the bottom one.
    EXPECT_EQ(TopView::SlopeBand(1, 1, 1), 10) << "limits that meet";
    EXPECT_EQ(TopView::SlopeBand(0, 1, 1), 0);
}

TEST_F(TopViewTest, SlopeViewColoursTheCellsOfATiltedPlotByHeight)
{
    // "height.bmp" gives the colours of the bands; its first eleven palette entries are used.
    RasterImage heights = RasterImage::Make(4, 4, 8);
    // The first eleven entries stay within a byte, with red from 0 to 200 and green from 200 down
    // to 100, so each band has its own colour. Later entries wrap around, which does no harm as
    // they are not used.
    for (int band = 0; band < 256; ++band)
        heights.palette.push_back(RasterColor{std::uint8_t(band * 20), std::uint8_t(200 - band * 10), 40});
    std::string error;
    // The file has to be in place before the view reads its palette, so it is written before the
    // view is made. A failed write ends the test, since the colour checks below would mean
    // nothing.
    ASSERT_TRUE(BmpFile::Write(BitmapFolder() + "height.bmp", heights, error)) << error;

    // The ground falls from east to west: -5 ft on the west edge, 5 ft on the east.
    ZELGroundGrid& ground = landscape.Grid();
    // The height depends on the column alone. Dividing by the column count less one makes the last
    // column exactly -5 + 10 = 5 ft.
    for (std::uint32_t row = 0; row < ground.Rows(); ++row)
        for (std::uint32_t column = 0; column < ground.Columns(); ++column)
            ground.HeightRef(int(column), int(row)) = -5.0f + 10.0f * float(column) / float(ground.Columns() - 1);
    viewMode.mode = ZELViewMode::SlopeView;
    const auto view = MakeView(Size(500, 400));
    ASSERT_EQ(view->GetSlopePalette().size(), 256u);
    const Bitmap slope = Painted(*view);
    // A point between the grid lines of the westmost, middle and eastmost cells.
    const ZELVector2 points[] = {{1, 41}, {ToFloat(ground.PointAt(int(ground.Columns() / 2), 0).x) + 1, 41}, {99, 41}};
    // The bands expected at the low edge, the middle and the high edge. The colour is then built
    // with the same formula that filled the palette.
    const int bands[] = {0, 5, 10};
    for (int i = 0; i < 3; ++i) {
        const Point p = view->WorldToDevice(points[i]);
        const RasterColor c{std::uint8_t(bands[i] * 20), std::uint8_t(200 - bands[i] * 10), 40};
        EXPECT_EQ(slope.GetPixel(p.X(), p.Y()), Color(c.red, c.green, c.blue)) << i;
    }
    // The grid points are crossed by grey lines.
    const Point gridPoint = view->WorldToDevice(ground.PointAt(3, 3));
    // Two pixels above the grid point is on the line running north from it.
    EXPECT_EQ(slope.GetPixel(gridPoint.X(), gridPoint.Y() - 2), Color(128, 128, 128));
}

// Relies on there being no "height.bmp" in the bitmap folder, unlike in the test before it, where
// the palette has 256 entries.
TEST_F(TopViewTest, SlopeViewWithoutHeightBitmapUsesElevenBuiltInColours)
{
    const auto view = MakeView(Size(500, 400));
    ASSERT_EQ(view->GetSlopePalette().size(), std::size_t(TopView::SlopeBands));
    std::set<std::uint32_t> distinct;
    // Packs red, green and blue into one number so that the set can order the colours. Two bands
    // of the same colour would make it smaller than eleven.
    for (const Color& c : view->GetSlopePalette())
        distinct.insert(std::uint32_t(c.GetRed()) << 16 | std::uint32_t(c.GetGreen()) << 8 | c.GetBlue());
    EXPECT_EQ(distinct.size(), std::size_t(TopView::SlopeBands));
    viewMode.mode = ZELViewMode::SlopeView;
    // The flat default ground lies at the middle of its height range.
    const Bitmap slope = Painted(*view);
    EXPECT_EQ(slope.GetPixel(21, 21), view->GetSlopePalette()[5]);
}

// The plot takes up pixels 0 to 400 across and 0 to 320 down, so x = 450 and y = 380 lie in the
// margins, and the outline runs along column 400 and row 320.
TEST_F(TopViewTest, MarginsAreWhiteAndThePlotIsOutlined)
{
    const auto view = MakeView(Size(500, 400));
    const Bitmap pixels = Painted(*view);
    EXPECT_EQ(pixels.GetPixel(450, 200), Color(ColorName::White));
    EXPECT_EQ(pixels.GetPixel(200, 380), Color(ColorName::White));
    EXPECT_EQ(pixels.GetPixel(400, 200), Color(ColorName::Black)) << "the plot's east edge";
    EXPECT_EQ(pixels.GetPixel(200, 320), Color(ColorName::Black)) << "the plot's south edge";
    const Color ground = pixels.GetPixel(201, 201);
    // The ground is painted with a two-coloured pattern, and either colour may fall on this pixel.
    EXPECT_TRUE(ground == Color(150, 120, 80) || ground == Color(112, 90, 60)) << "the ground brush";
}

TEST_F(TopViewTest, AutoScrollFollowsThePointerOnlyWhileObjectsMove)
{
    const auto view = MakeView(Size(300, 200));
    frame.Show();
    // The ranges come first, 25 and 30 ft for this size, so that a thumb at 10 is valid and has
    // room for a line step towards 0.
    view->UpdateScrollBars();
    view->VerticalScrollBar().SetThumbPos(10);
    view->VerticalScrollBar().EndScroll();
    view->HorizontalScrollBar().SetThumbPos(10);
    view->HorizontalScrollBar().EndScroll();
    // The pointer is where the last mouse event put it: above and left of the window.
    view->MouseMove(MouseEvent(Point(-20, -20), 0, 0, 0, 0));
    const ZELVector2 topLeft = view->DeviceToWorld(Point(0, 0));
    // The step is called directly, so the test does not wait for the timer.
    view->AutoScrollStep();
    EXPECT_EQ(view->DeviceToWorld(Point(0, 0)), topLeft) << "nothing is being moved";

    // A reference to the view's own gesture, not a copy: the fields set here start the move, and
    // the step's changes are read back through it.
    TopView::Gesture& gesture = view->GetGesture();
    gesture.movingSelection = true;
    gesture.dragStart = gesture.dragLast = ZELVector2(20, 40);
    view->AutoScrollStep();
    EXPECT_EQ(view->VerticalScrollBar().GetThumbPos(), 10 - view->VerticalScrollBar().GetLineSize());
    EXPECT_EQ(view->HorizontalScrollBar().GetThumbPos(), 10 - view->HorizontalScrollBar().GetLineSize());
    // The drag point moves by the same feet as the view, which keeps it under the resting pointer.
    // With line sizes of 4 and 3 it goes from (20, 40) to (16, 43), while the view's corner goes
    // from (10, 70) to (6, 73).
    EXPECT_EQ(gesture.dragLast, ZELVector2(20 - view->HorizontalScrollBar().GetLineSize(),
                                           40 + view->VerticalScrollBar().GetLineSize()));
    EXPECT_TRUE(gesture.outlineShown);
    EXPECT_EQ(view->DeviceToWorld(Point(0, 0)),
              ZELVector2(ToFloat(topLeft.x) - view->HorizontalScrollBar().GetLineSize(),
                         ToFloat(topLeft.y) + view->VerticalScrollBar().GetLineSize()));
    EXPECT_TRUE(view->GetAutoScrollTimer().IsActive());
}

} // namespace
