#include "UtilitiesPage.h"

namespace {

const ButtonPalette::Entry UtilitiesPageButtons[] = {
    {1830, "Dustbin", "Place a dustbin", 589, "grbgcn_b.bmp", 590, "GRBGCN_c.bmp"},
    {1831, "Coiled Hose", "Place a coiled hose)", 595, "hose__1b.bmp", 596, "HOSE__1c.bmp"},
    {1742, "Overhead Wires", "Place overhead wires.)", 265, "n_utilo.bmp", 357, "s_utilo.bmp"},
    {1747, "Underground Pipes", "Place underground pipes", 266, "n_utilb.bmp", 358, "s_utilb.bmp"},
    {1761, "Water Meter", "Place a water meter", 269, "n_wmeter.bmp", 361, "s_wmeter.bmp"},
    {1781, "Drain", "Place a drain", 461, "n_drain.bmp", 462, "s_drain.bmp"},
    {1833, "Lamp Post", "Place a lamp post", 599, "lampst_b.bmp", 600, "LAMPST_c.bmp"},
    {1879, "Pathway Light", "Place a pathway light", 275, "n_floodl.bmp", 367, "s_floodl.bmp"},
    {1758, "Sprinkler Head", "Place a sprinkler head", 279, "n_sprink.bmp", 371, "s_sprink.bmp"},
};

} // namespace

UtilitiesPage::UtilitiesPage(Window* parent) : ToolPalettePage(parent, 0, "Utilities", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(UtilitiesPageButtons);
}

UtilitiesPage::~UtilitiesPage() = default;
