#include "FeaturePalette.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry FeatureButtons[] = {
    {1501, "Book", "Look at the How-To Guide", 257, "n_book.bmp", 349, "s_book.bmp", 77, 26},
    {2001, "Shadows", "Show the Shadow Caster", 507, "N_SHADOW.bmp", 510, "S_SHADOW.bmp", 65, 26},
    {2002, "Growth", "Grow the Plants", 511, "N_GROWTH.bmp", 512, "S_GROWTH.bmp", 79, 26},
};

} // namespace

FeaturePalette::FeaturePalette(Window* parent) : ToolPalettePage(parent, 0, nullptr, 0, 5)
{
    SetHelpId(HelpId);
    AddPaletteButtons(FeatureButtons);
}

void FeaturePalette::ButtonClicked(std::uint16_t id)
{
    ToolPalettePage::ButtonClicked(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
