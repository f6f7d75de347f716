#include "ToolPalettePage.h"

#include "GroundPalettePart.h"
#include "ShellGlobals.h"
#include "ToolBookPart.h"
#include "ToolButton.h"
#include "TopView.h"

#include <algorithm>

namespace {

constexpr std::uint16_t SearchPlantTool = 1908;

// How a click on an up button of a page acts, by id; any id not here is a tool of the book.
enum class ClickRule
{
    StayDown,
    Flash,
    FlashTool,
    Search,
    Tool,
};
struct ClickRuleRow
{
    std::uint16_t id;
    ClickRule rule;
};
const ClickRuleRow ClickRules[] = {
    {1306, ClickRule::StayDown}, {1307, ClickRule::StayDown}, {1312, ClickRule::StayDown},
    {1301, ClickRule::Flash},    {1302, ClickRule::Flash},    {1501, ClickRule::Flash},
    {2001, ClickRule::Flash},    {2002, ClickRule::Flash},    {1749, ClickRule::FlashTool},
    {1750, ClickRule::FlashTool}, {SearchPlantTool, ClickRule::Search},
};

ClickRule RuleOf(std::uint16_t id)
{
    for (const ClickRuleRow& r : ClickRules)
        if (r.id == id)
            return r.rule;
    return ClickRule::Tool;
}

void SelectPlanTool(std::uint16_t id)
{
    if (auto* view = dynamic_cast<TopView*>(TheTopView))
        view->setacttool(id);
}

} // namespace

ToolPalettePage::ToolPalettePage(Window* parent, std::uint16_t pageId, const char* name, std::int16_t spacing,
                                 std::int16_t lineSpacing)
    : ButtonPalette(parent, pageId, name, RowLayout, spacing, 0, lineSpacing), mButtonSize(ButtonWidth, ButtonHeight)
{
}

ToolPalettePage::~ToolPalettePage()
{
    for (std::unique_ptr<PaletteButton>& b : mOwnButtons)
        b.reset();
}

void ToolPalettePage::AddTable(const Entry* table, std::size_t count, bool bookPage)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = table[i];
        if (!bookPage && e.gapBefore > 0)
            AddGap(static_cast<std::int16_t>(e.gapBefore));
        const Size pictureSize(e.width, e.height);
        const Bitmap up = PaletteButton::LoadPicture(e.upPicture, pictureSize, e.label, false);
        const Bitmap down = PaletteButton::LoadPicture(e.downPicture, pictureSize, e.label, true);
        const bool tool = bookPage && e.id != SearchPlantTool;
        mOwnButtons.push_back(std::make_unique<ToolButton>(this, up, down, down, down, e.label, tool, tool, e.id,
                                                           e.tooltip, bookPage ? &mButtonSize : nullptr));
        AddButton(mOwnButtons.back().get(), true);
        mEntries.push_back(&e);
        // Two buttons to a row on a book page; no new row after the last.
        if (bookPage && i % 2 == 1 && i + 1 < count)
            NewStandardLine();
    }
}

void ToolPalettePage::ButtonClicked(std::uint16_t id)
{
    const auto flash = [this](std::uint16_t which) {
        ButtonPalette::ButtonClicked(which);
        if (PaletteButton* b = FindButton(which))
            b->Release();
    };
    switch (RuleOf(id)) {
    case ClickRule::StayDown:
        ButtonPalette::ButtonClicked(id);
        break;
    case ClickRule::Flash:
        flash(id);
        break;
    case ClickRule::FlashTool:
        if (TheToolBook)
            TheToolBook->ReleaseAllButtons();
        flash(id);
        SelectPlanTool(id);
        break;
    case ClickRule::Search:
        ButtonPalette::ButtonClicked(id);
        if (TheToolBook)
            TheToolBook->ReleaseAllButtons();
        break;
    case ClickRule::Tool:
        if (TheToolBook)
            TheToolBook->ReleaseAllButtons();
        if (TheGroundPalette)
            TheGroundPalette->ReleaseAll();
        ButtonPalette::ButtonClicked(id);
        SelectPlanTool(id);
        break;
    }
}

void ToolPalettePage::PressedButtonClicked()
{
    ReleaseAll();
    if (TheTopView)
        TheTopView->CancelTool(false);
}
