// The tool book on a scaled screen: each tab, read back at the screen's device pixels, is one shape
// with its name inside it.
#include "DialogTestSupport.h"
#include "ModelTestDoubles.h"
#include "ScaledScreen.h"
#include "ShellGlobals.h"
#include "ToolPaletteBook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class ScaledToolBook : public testing::WithParamInterface<const char*>, protected ScaledScreen, public DialogTest
{
protected:
    ScaledToolBook() : ScaledScreen(GetParam())
    {
        TheSoundEffects = &sounds;
        frame.SetOutputSizePixel(Size(400, 600));
        book = std::make_unique<ToolPaletteBook>(&frame);
        frame.Show();
        book->Show();
    }
    ~ScaledToolBook() override
    {
        book.reset();
        TheSoundEffects = nullptr;
        TheLastToolPageIndex = 0;
    }

    void ExpectEachTabOneShapeWithItsNameInside();
    // The tab strip as the screen shows it, at device pixels.
    Bitmap ShownTabs()
    {
        TabBookTabs& tabs = book->GetTabs();
        tabs.Invalidate();
        tabs.Update();
        return tabs.GetBackingBitmap();
    }

    modeltest::RecordingSounds sounds;
    Window frame{nullptr};
    std::unique_ptr<ToolPaletteBook> book;
};

// The outline, the page edges and the letters are dark; the tab's fill and the strip's backdrop light.
bool IsDarkInk(const Color& c)
{
    return c.GetRed() * 3 + c.GetGreen() * 6 + c.GetBlue() < 10 * 100;
}

struct DeviceBox
{
    int x0, y0, x1, y1; // x1, y1 exclusive

    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The pixels of the shown strip joined to a seed through pixels of its kind (dark or light), inside
// a box: 4-connected for a fill, 8-connected for a line.
class PixelRegion
{
public:
    PixelRegion(const Bitmap& shown, int seedX, int seedY, bool dark, const DeviceBox& within)
        : mWidth(shown.GetSizePixel().Width()), mIn(std::size_t(mWidth) * std::size_t(shown.GetSizePixel().Height()))
    {
        const DeviceBox image{0, 0, mWidth, shown.GetSizePixel().Height()};
        std::vector<std::pair<int, int>> todo{{seedX, seedY}};
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            if (!within.Holds(x, y) || !image.Holds(x, y) || Holds(x, y) || IsDarkInk(shown.GetPixel(x, y)) != dark)
                continue;
            mIn[Index(x, y)] = true;
            mPixels.emplace_back(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dark || dx == 0 || dy == 0)
                        todo.emplace_back(x + dx, y + dy);
        }
    }
    bool Holds(int x, int y) const { return mIn[Index(x, y)]; }
    // The first pixel of the region inside the box, or none.
    std::optional<std::pair<int, int>> FirstIn(const DeviceBox& box) const
    {
        for (const auto& p : mPixels)
            if (box.Holds(p.first, p.second))
                return p;
        return std::nullopt;
    }
    std::optional<std::pair<int, int>> FirstOutside(const DeviceBox& box) const
    {
        for (const auto& p : mPixels)
            if (!box.Holds(p.first, p.second))
                return p;
        return std::nullopt;
    }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(mWidth) + std::size_t(x); }
    int mWidth;
    std::vector<bool> mIn;
    std::vector<std::pair<int, int>> mPixels;
};

std::string At(const std::pair<int, int>& p)
{
    return std::to_string(p.first) + "," + std::to_string(p.second);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ScaledToolBook, testing::Values("1", "1.5", "2"), ScaleName);

// Fails if a tab is drawn from pieces that round to device pixels of their own (a body, an ellipse for
// its curved end, a column painted to join them): at a factor of 1.5 the curved end stood off from the
// body behind a line of its own, and "Structure" and "Furniture" ran into that line.
TEST_P(ScaledToolBook, EachTabIsOneShapeWithItsNameInside)
{
    InFreshProcess([&] { ExpectEachTabOneShapeWithItsNameInside(); });
}

void ScaledToolBook::ExpectEachTabOneShapeWithItsNameInside()
{
    const Bitmap shown = ShownTabs();
    const Size logical = book->GetTabs().GetOutputSizePixel();
    ASSERT_EQ(shown.GetSizePixel(), Size(int32_t(std::lround(logical.Width() * factor)),
                                         int32_t(std::lround(logical.Height() * factor))))
        << "the strip is drawn at the screen's device pixels";
    const auto down = [&](double v) { return int(std::floor(v * factor)); };
    const auto up = [&](double v) { return int(std::ceil(v * factor)); };
    for (std::size_t k = 0; k < book->GetPageCount(); ++k) {
        if (book->TabIndexOf(k) != k)
            continue;
        const std::string name = book->PageName(k);
        SCOPED_TRACE(name);
        const bool current = book->TabIndexOf(book->GetCurrentIndex()) == k;
        const Rectangle r = book->GetTabs().TabRect(k, false);
        const DeviceBox box{down(r.Left()), down(r.Top()), up(r.Right() + 1), up(r.Bottom() + 1)};
        const DeviceBox around{box.x0 - 3, box.y0 - 3, box.x1 + 3, box.y1 + 3};
        const PixelRegion fill(shown, down(r.Left() + 1.5), down(r.Top() + 2.5), false, around);
        if (const auto out = fill.FirstOutside(box))
            ADD_FAILURE() << "the outline lets the fill out of the tab at " << At(*out);
        // Above and below the name, every light pixel between the outline's sides is of the one fill:
        // the curved end is the body's.
        const double bands[][2] = {{r.Top() + 1.5, r.Top() + 3.5}, {r.Bottom() - 2.5, r.Bottom() - 0.5}};
        std::optional<std::pair<int, int>> apart;
        for (const auto& band : bands)
            for (int y = up(band[0]); y < down(band[1]); ++y) {
                int left = box.x0, right = box.x1 - 1;
                while (!current && left < right && !IsDarkInk(shown.GetPixel(left, y)))
                    ++left;
                while (right > left && !IsDarkInk(shown.GetPixel(right, y)))
                    --right;
                for (int x = left; x < right && !apart; ++x)
                    if (!IsDarkInk(shown.GetPixel(x, y)) && !fill.Holds(x, y))
                        apart = {x, y};
            }
        if (apart)
            ADD_FAILURE() << "a piece of the tab's fill stands apart at " << At(*apart);
        // The outline, followed from its top side, keeps out of the name's cell.
        const Size text = book->GetTabs().GetTextSize(name);
        const DeviceBox cell{down(r.Left() + 2), down(r.Top() + 4), up(r.Left() + 2 + text.Width()),
                             up(r.Top() + 4 + text.Height())};
        const int column = down(r.Left() + 10.5);
        int top = box.y0;
        while (top < cell.y0 && !IsDarkInk(shown.GetPixel(column, top)))
            ++top;
        ASSERT_LT(top, cell.y0) << "the tab has a top side";
        const PixelRegion outline(shown, column, top, true, box);
        if (const auto into = outline.FirstIn(cell))
            ADD_FAILURE() << "the outline runs into the name at " << At(*into);
        bool inked = false;
        for (int y = cell.y0; y < cell.y1; ++y)
            for (int x = cell.x0; x < cell.x1; ++x)
                inked = inked || IsDarkInk(shown.GetPixel(x, y));
        EXPECT_TRUE(inked) << "its name is drawn in the tab";
    }
}
