#include "ToolPaletteBook.h"

#include "Brush.h"
#include "MouseEvent.h"
#include "Pen.h"

namespace {

// The tabs with the page id that brings each to the front (0 for none), and how many tool buttons
// their pages hold.
struct Tab
{
    std::string name;
    std::uint16_t pageId;
    Color colour;
};
const Tab Tabs[] = {
    {"House", 0, Color(0xE9, 0xC9, 0x9B)},     {"Trees", 1904, Color(0xA8, 0xD0, 0x8A)},
    {"Shrubs", 1905, Color(0xB9, 0xDB, 0x9C)}, {"Plants", 0, Color(0xD7, 0xE8, 0xA2)},
    {"Projects", 0, Color(0xD9, 0xC2, 0xA4)},  {"Structure", 0, Color(0xCB, 0xC6, 0xBA)},
    {"Furniture", 0, Color(0xE3, 0xB9, 0xA3)}, {"Utilities", 0, Color(0xB8, 0xC9, 0xDB)},
    {"Accents", 0, Color(0xDD, 0xC8, 0xDF)},
};
constexpr int TabCount = int(sizeof(Tabs) / sizeof(Tabs[0]));
constexpr int TreesTab = 1;

const Color EdgeColour(0x4A, 0x3C, 0x28);
const Color BindingColour(0x7A, 0x5A, 0x3A);
const Color SlotColour(0xF4, 0xF1, 0xE6);
const Color SlotEdge(0xA8, 0xA2, 0x90);

constexpr std::int32_t Margin = 8;
constexpr std::int32_t Binding = 13;
constexpr std::int32_t PageWidth = 95;
constexpr std::int32_t TabLeft = Margin + Binding + PageWidth;
constexpr std::int32_t TabHeight = 23;
constexpr std::int32_t Spacing = 5;

} // namespace

ToolPaletteBook::ToolPaletteBook(Window* parent) : HintWindow(parent), mCurrentTab(TreesTab)
{
    SetHelpId(HelpId);
    SetHelpText("CLICK: Select a page in this book by the section tab");
    SetSizePixel(Size(Width, Height));
}

bool ToolPaletteBook::GetDebugFlag(DebugFlag flag) const
{
    return mFlags[int(flag)];
}

void ToolPaletteBook::SetDebugFlag(DebugFlag flag, bool on)
{
    mFlags[int(flag)] = on;
}

void ToolPaletteBook::ShowPage(std::uint16_t pageId)
{
    for (int i = 0; i < TabCount; ++i)
        if (Tabs[i].pageId == pageId && pageId != 0) {
            mCurrentTab = i;
            Invalidate();
        }
}

Size ToolPaletteBook::MaxButtonSize() const
{
    return Size(ButtonWidth, ButtonHeight);
}

void ToolPaletteBook::ReleaseAllButtons() {}

// The pages hold no buttons yet: none is pinned and none has a tip.
void ToolPaletteBook::UnpinAllButtons() {}

bool ToolPaletteBook::AnyButtonPinned() const
{
    return false;
}

std::string ToolPaletteBook::GetToolTip(std::uint16_t) const
{
    return {};
}

const std::string& ToolPaletteBook::GetCurrentTabName() const
{
    return Tabs[mCurrentTab].name;
}

Rectangle ToolPaletteBook::TabRect(int tab) const
{
    const std::int32_t top = Margin + tab * (TabHeight + 2);
    return Rectangle(Point(TabLeft - 1, top), Size(Width - TabLeft, TabHeight));
}

void ToolPaletteBook::Paint(const Rectangle&)
{
    const Color page = Tabs[mCurrentTab].colour;
    // The book's edge, its binding and the page in front.
    SetPen(Pen(EdgeColour));
    SetFillInBrush(Brush(Color(0xEF, 0xEB, 0xDD)));
    DrawRect(Rectangle(Point(0, 0), Size(Width, Height)));
    SetFillInBrush(Brush(BindingColour));
    DrawRect(Rectangle(Point(0, 0), Size(Binding, Height)));
    SetPen(Pen(Color(0xC8, 0xB0, 0x88)));
    for (std::int32_t y = 5; y < Height - 4; y += 10)
        DrawLine(Point(3, y), Point(Binding - 4, y));
    SetPen(Pen(EdgeColour));
    SetFillInBrush(Brush(page));
    DrawRect(Rectangle(Point(Binding, Margin / 2), Point(TabLeft - 1, Height - 1 - Margin / 2)));

    // The tabs down the right; the one in front joins its page.
    Font font("Arial", Size(0, 11));
    for (int i = 0; i < TabCount; ++i) {
        const Rectangle r = TabRect(i);
        SetPen(Pen(EdgeColour));
        SetFillInBrush(Brush(Tabs[i].colour));
        DrawRect(r, 4, 4);
        if (i == mCurrentTab) {
            SetPen(Pen(page));
            DrawLine(Point(r.Left(), r.Top() + 1), Point(r.Left(), r.Bottom() - 1));
        }
        font.SetWeight(i == mCurrentTab ? FontWeight::Bold : FontWeight::Normal);
        font.SetColor(EdgeColour);
        SetFont(font);
        const Size text = GetTextSize(Tabs[i].name);
        DrawText(Point(r.Left() + 5, r.Top() + (TabHeight - text.Height()) / 2), Tabs[i].name);
    }

    // Two buttons to a row, five rows.
    const std::int32_t left = Binding + (PageWidth - 2 * ButtonWidth - Spacing) / 2;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 2; ++column) {
            const Point at(left + column * (ButtonWidth + Spacing), Margin + 8 + row * (ButtonHeight + Spacing));
            SetPen(Pen(SlotEdge));
            SetFillInBrush(Brush(SlotColour));
            DrawRect(Rectangle(at, Size(ButtonWidth, ButtonHeight)), 3, 3);
        }
}

void ToolPaletteBook::MouseButtonDown(const MouseEvent& event)
{
    for (int i = 0; i < TabCount; ++i)
        if (TabRect(i).IsInside(event.GetPosPixel()) && i != mCurrentTab) {
            mCurrentTab = i;
            Invalidate();
        }
    HintWindow::MouseButtonDown(event);
}
