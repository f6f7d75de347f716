#include "FeaturePalette.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry FeatureButtons[] = {
    {1501, "Book", "Look at the How-To Guide", 77},
    {2001, "Shadows", "Show the Shadow Caster", 65},
    {2002, "Growth", "Grow the Plants", 79},
};

} // namespace

FeaturePalette::FeaturePalette(Window* parent) : ButtonPalette(parent)
{
    SetHelpId(HelpId);
    AddButtons(FeatureButtons, 26);
}

void FeaturePalette::ButtonClicked(std::uint16_t id)
{
    // These buttons flash: pressed and released at once.
    PressButton(id);
    ReleaseButton(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
