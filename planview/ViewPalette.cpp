#include "ViewPalette.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry ViewButtons[] = {
    {1306, "Top View", "Edit the landscape from a bird's-eye viewpoint", 259, "n_2d.bmp", 351, "s_2d.bmp", 59, 29},
    {1307, "3D View", "View the landscape in three-dimensions", 260, "n_3d.bmp", 352, "s_3d.bmp", 56, 29},
    {1312, "Slope View", "Edit the landscape's slope", 459, "n_slope.bmp", 460, "s_slope.bmp", 54, 29},
};

} // namespace

ViewPalette::ViewPalette(Window* parent) : ToolPalettePage(parent, 0, nullptr, 0, 5)
{
    SetHelpId(HelpId);
    AddPaletteButtons(ViewButtons);
    // The program starts in the plan view.
    PressButton(ViewButtons[0].id);
}

void ViewPalette::ButtonClicked(std::uint16_t id)
{
    ToolPalettePage::ButtonClicked(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
