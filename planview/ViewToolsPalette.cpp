#include "ViewToolsPalette.h"

#include "MainWindow.h"
#include "ShellGlobals.h"
#include "ToolBookPart.h"
#include "TopView.h"

namespace {

const ButtonPalette::Entry ViewToolsButtons[] = {
    {1302, "Zoom Out", "Zoom out", 17, "-", 10},
    {1301, "Zoom In", "Zoom in", 17, "+"},
    {1750, "Note", "Draw an note/annotation/label", 27, nullptr, 19},
    {1749, "Ruler", "Measure a distance", 37, nullptr, 14},
};
constexpr std::uint16_t RulerTool = 1749;
constexpr std::uint16_t NoteTool = 1750;

} // namespace

ViewToolsPalette::ViewToolsPalette(Window* parent) : ButtonPalette(parent)
{
    SetHelpId(HelpId);
    AddButtons(ViewToolsButtons, 34);
}

void ViewToolsPalette::ButtonClicked(std::uint16_t id)
{
    const bool tool = id == RulerTool || id == NoteTool;
    if (tool && TheToolBook)
        TheToolBook->ReleaseAllButtons();
    PressButton(id);
    ReleaseButton(id);
    if (tool)
        if (auto* view = dynamic_cast<TopView*>(TheTopView))
            view->setacttool(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
