#include "ViewPalette.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry ViewButtons[] = {
    {1306, "Top View", "Edit the landscape from a bird's-eye viewpoint", 59},
    {1307, "3D View", "View the landscape in three-dimensions", 56},
    {1312, "Slope View", "Edit the landscape's slope", 54, "Slope"},
};

} // namespace

ViewPalette::ViewPalette(Window* parent) : ButtonPalette(parent)
{
    SetHelpId(HelpId);
    AddButtons(ViewButtons, 29);
    // The program starts in the plan view.
    PressButton(ViewButtons[0].id);
}

void ViewPalette::ButtonClicked(std::uint16_t id)
{
    PressButton(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
