#include "HousePage3.h"

namespace {

const ButtonPalette::Entry HousePage3Buttons[] = {
    {1743, "Bubble", "Place a bubble", 670, "ellips_b.bmp", 671, "ellips_c.bmp"},
};

} // namespace

HousePage3::HousePage3(Window* parent) : ToolPalettePage(parent, 0, "page3", 5, 5)
{
    AddPageButtons(HousePage3Buttons);
}

HousePage3::~HousePage3() = default;
