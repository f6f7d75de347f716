#include "TabBookTabs.h"

#include "ButtonPalette.h"
#include "Figure.h"
#include "KeyCode.h"
#include "MainWindow.h"
#include "Pen.h"
#include "ShellGlobals.h"
#include "TabBook.h"
#include "TopView.h"

#include <algorithm>
#include <cstring>

namespace {

// The backdrop of the strip beyond the page edges, where the tabs stand out.
const Color TabStripBackdrop = MainWindow::BackgroundColour;

// The arrow keys of the strip: the tab above or left of the current one, or below or right of it.
struct TabKey
{
    std::uint16_t key;
    int step;
};
constexpr TabKey TabKeys[] = {{KEY_UP, -1}, {KEY_LEFT, -1}, {KEY_DOWN, 1}, {KEY_RIGHT, 1}};

Font TabFont()
{
    Font font("Arial", Size(0, 9));
    font.SetTransparent(true);
    return font;
}

// A tab's body with its curved end, the right half of the ellipse in (R - 8, T) to (R - 1, B), as one
// figure: drawn as a rectangle and an ellipse, the two round to device pixels of their own on a
// scaled screen and the curved end stands off from the body. The tab of the current section is open
// towards its page: its left side is filled but not outlined.
Figure TabFigure(const Rectangle& r, bool open)
{
    const Rectangle end(Point(r.Right() - 8, r.Top()), Point(r.Right() - 1, r.Bottom()));
    Figure tab(open ? r.TopLeft() : r.BottomLeft());
    if (!open)
        tab.LineTo(r.TopLeft());
    tab.ArcTo(end, 90, -180);
    tab.LineTo(r.BottomLeft());
    if (!open)
        tab.Close();
    return tab;
}

} // namespace

TabBookTabs::TabBookTabs(TabBook& book) : HintWindow(&book), mBook(book)
{
    SetHelpId(TabBook::HelpId);
    SetHelpText("CLICK: Select a page in this book by the section tab");
    SetFont(TabFont());
    SetKeyFocus(KeyFocus::Choice);
}

Rectangle TabBookTabs::TabRect(std::size_t k, bool measure)
{
    const std::size_t n = mBook.GetPageCount();
    if (k >= n)
        return Rectangle();
    const std::int32_t c = static_cast<std::int32_t>(mBook.TabIndexOf(mBook.GetCurrentIndex()));
    std::int32_t s = 0;
    for (std::size_t i = 0; i <= k; ++i)
        if (mBook.IsContinuation(i))
            ++s;
    const std::int32_t row = static_cast<std::int32_t>(k) - s;
    const std::int32_t top = (GetTextSize("BogusName").Height() + 12) * row + 8;
    const std::int32_t step = mBook.GetTabStep();
    const std::int32_t ki = static_cast<std::int32_t>(k);
    const std::int32_t left = ki >= c ? step * (ki - c) : step * (ki - c + static_cast<std::int32_t>(n));
    if (measure) {
        const Size ts = GetTextSize(mBook.PageName(k));
        if (ts.Width() + 4 > mTabWidth)
            mTabWidth = static_cast<std::int16_t>(ts.Width() + 6);
        if (ts.Height() + 8 > mTabHeight)
            mTabHeight = static_cast<std::int16_t>(ts.Height() + 8);
    }
    if (mTabWidth == 0 || mTabHeight == 0)
        return Rectangle();
    return Rectangle(Point(left, top), Point(left + mTabWidth - 1, top + mTabHeight - 1));
}

Size TabBookTabs::NeededSize()
{
    const std::size_t saved = mBook.GetCurrentIndex();
    Rectangle all(Point(0, 0), Point(1, 1));
    for (std::size_t i = 0; i < mBook.GetPageCount(); ++i) {
        mBook.SetCurrentIndexOnly(i);
        all = all.GetUnion(TabRect(i, false));
    }
    mBook.SetCurrentIndexOnly(saved);
    return Size(all.GetWidth() + static_cast<std::int32_t>(mBook.GetPageCount()), all.GetHeight());
}

int TabBookTabs::HitTest(const Point& p)
{
    for (std::size_t i = 0; i < mBook.GetPageCount(); ++i)
        if (TabRect(i, false).IsInside(p))
            return static_cast<int>(i);
    return -1;
}

void TabBookTabs::MouseButtonDown(const MouseEvent& event)
{
    if (event.IsLeft()) {
        const int j = HitTest(event.GetPosPixel());
        if (j >= 0 && static_cast<std::size_t>(j) != mBook.GetCurrentIndex() && j <= TheLastToolPageIndex)
            ShowSection(static_cast<std::size_t>(j));
    }
    HintWindow::MouseButtonDown(event);
}

void TabBookTabs::KeyInput(const KeyEvent& event)
{
    const KeyCode& code = event.GetKeyCode();
    for (const TabKey& k : TabKeys)
        if (code.GetCode() == k.key && code.GetModifier() == 0) {
            if (const int j = NeighbourSection(k.step); j >= 0)
                ShowSection(static_cast<std::size_t>(j));
            return;
        }
    HintWindow::KeyInput(event);
}

int TabBookTabs::NeighbourSection(int step) const
{
    const std::int32_t reachable =
        std::min<std::int32_t>(static_cast<std::int32_t>(mBook.GetPageCount()) - 1, TheLastToolPageIndex);
    const std::int32_t section = static_cast<std::int32_t>(mBook.TabIndexOf(mBook.GetCurrentIndex()));
    for (std::int32_t i = section + step; i >= 0 && i <= reachable; i += step)
        if (!mBook.IsContinuation(static_cast<std::size_t>(i)))
            return i;
    return -1;
}

void TabBookTabs::ShowSection(std::size_t page)
{
    TabBook::PlayBookSound("flick.wav");
    if (TheTopView)
        TheTopView->CancelTool(true);
    mBook.MakeCurrent(page);
    Invalidate();
    mBook.Invalidate();
}

Rectangle TabBookTabs::GetFocusMarkArea()
{
    if (mBook.GetPageCount() == 0)
        return Rectangle();
    const Rectangle tab = TabRect(mBook.TabIndexOf(mBook.GetCurrentIndex()), false);
    if (tab.IsEmpty())
        return tab;
    // Round the name, clear of its letters, of the outline and of the curved end; the current tab is
    // open towards its page on the left.
    return Rectangle(Point(tab.Left(), tab.Top() + 2), Point(tab.Right() - 5, tab.Bottom() - 2));
}

void TabBookTabs::ShowPageButtons()
{
    const std::size_t n = mBook.GetPageCount();
    if (n == 0)
        return;
    const std::size_t cur = mBook.GetCurrentIndex();
    const auto nameIs = [&](std::size_t i, const char* name) {
        return i < n && std::strcmp(mBook.PageName(i), name) == 0;
    };
    const auto set = [](TabBookMoreButton& b, bool visible, const Point* at = nullptr) {
        if (at && b.GetPosPixel() != *at)
            b.SetPosPixel(*at);
        if (b.IsVisible() != visible)
            b.Show(visible);
        if (visible)
            b.Invalidate();
    };
    TabBookMoreButton& more = mBook.GetMoreButton();
    TabBookMoreButton& next = mBook.GetNextButton();
    TabBookMoreButton& previous = mBook.GetPreviousButton();
    bool moreOn = false, nextOn = false;
    if (nameIs(cur + 1, "page2"))
        moreOn = true;
    else if (nameIs(cur + 1, "page3"))
        nextOn = true;
    if (nameIs(cur, "page2")) {
        if (nameIs(cur + 1, "page3")) {
            set(previous, true, &previous.pairedPosition);
            nextOn = true;
        } else {
            set(previous, true, &previous.centredPosition);
            nextOn = false;
        }
    } else if (nameIs(cur, "page3")) {
        set(previous, true, &previous.centredPosition);
        nextOn = false;
    } else
        set(previous, false);
    set(more, moreOn);
    set(next, nextOn);
}

void TabBookTabs::Paint(const Rectangle& area)
{
    const Size out = GetOutputSizePixel();
    const std::int32_t w1 = out.Width() - 1, h1 = out.Height() - 1;
    const std::int32_t s = mBook.GetTabStep();
    const std::int32_t n = static_cast<std::int32_t>(mBook.GetPageCount());
    Push();
    SetPen(Pen(PenStyle::Null));
    SetFillInBrush(mBook.EdgeBrush());
    DrawRect(area);
    const Pen black{Color(ColorName::Black)};
    SetPen(black);
    for (std::int32_t j = 1; s > 0 && s * j < w1 - 14; ++j)
        if (j % 3 == 0)
            DrawLine(Point(s * j, 0), Point(s * j, h1));
    const std::int32_t x0 = s * n + 12;
    SetPen(Pen(TabStripBackdrop));
    SetFillInBrush(Brush(TabStripBackdrop));
    DrawRect(Rectangle(Point(x0, 0), Point(w1, h1)));
    SetPen(black);
    DrawLine(Point(0, 0), Point(x0, 0));
    DrawLine(Point(0, h1), Point(x0, h1));
    DrawLine(Point(x0, h1), Point(x0, 0));

    ShowPageButtons();

    if (n > 0) {
        const std::size_t cur = mBook.GetCurrentIndex();
        const std::size_t c = mBook.TabIndexOf(cur);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            const std::size_t k = mBook.TabIndexOf(i);
            const Rectangle r = TabRect(k, false);
            if (r.IsEmpty())
                continue;
            Brush fill{Color(ColorName::White)};
            if (i == c) {
                mBook.GetCurrentPage()->SetFillBrush(mBook.PageFill(cur));
                if (mBook.GetDebugFlag(ToolBookPart::DebugFlag::MatchTopTabColour))
                    fill = mBook.GetCurrentPage()->GetFillBrush();
                else if (mBook.GetDebugFlag(ToolBookPart::DebugFlag::TabColour))
                    fill = mBook.TabBrush(i);
            } else if (mBook.GetDebugFlag(ToolBookPart::DebugFlag::TabColour))
                fill = mBook.TabBrush(i);
            SetFillInBrush(fill);
            SetPen(black);
            DrawFigure(TabFigure(r, k == c));
            if (k == c) {
                DrawLine(Point(r.Left(), 0), Point(r.Left(), r.Top()));
                DrawLine(Point(r.Left(), r.Bottom()), Point(r.Left(), h1));
            }
            const char* name = mBook.GetPage(k)->GetName();
            if (name)
                DrawText(Point(r.Left() + 2, r.Top() + 4), name);
        }
    }
    Pop();
}
