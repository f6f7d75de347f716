#include "ViewToolsPalette.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry ViewToolsButtons[] = {
    {1302, "Zoom Out", "Zoom out", 456, "n_zoomou.bmp", 457, "s_zoomou.bmp", 17, 34, 10},
    {1301, "Zoom In", "Zoom in", 454, "n_zoomin.bmp", 455, "s_zoomin.bmp", 17, 34},
    {1750, "Note", "Draw an note/annotation/label", 343, "n_note.bmp", 435, "s_note.bmp", 27, 34, 19},
    {1749, "Ruler", "Measure a distance", 340, "n_tape.bmp", 432, "s_tape.bmp", 37, 34, 14},
};

} // namespace

ViewToolsPalette::ViewToolsPalette(Window* parent) : ToolPalettePage(parent, 0, nullptr, 0, 5)
{
    SetHelpId(HelpId);
    AddPaletteButtons(ViewToolsButtons);
}

void ViewToolsPalette::ButtonClicked(std::uint16_t id)
{
    ToolPalettePage::ButtonClicked(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
