#include "HousePage.h"

namespace {

const ButtonPalette::Entry HousePageButtons[] = {
    {1874, "Wide House", "Place your house", 664, "housew_b.bmp", 665, "housew_c.bmp"},
    {1876, "Two-Storey House", "Place your house", 654, "house2_b.bmp", 655, "house2_c.bmp"},
    {1870, "L-Shaped House", "Place your house", 656, "housel1b.bmp", 657, "housel1c.bmp"},
    {1871, "L-Shaped House", "Place your house", 658, "housel2b.bmp", 659, "housel2c.bmp"},
    {1872, "L-Shaped House", "Place your house", 660, "housel3b.bmp", 661, "housel3c.bmp"},
    {1873, "L-Shaped House", "Place your house", 662, "housel4b.bmp", 663, "housel4c.bmp"},
    {1738, "Window", "Add a window to your house", 281, "n_window.bmp", 373, "s_window.bmp"},
    {1877, "Window", "Add a second-storey window to your house", 683, "window2b.bmp", 684, "window2c.bmp"},
    {1739, "Door", "Add a door to your house", 282, "n_door.bmp", 374, "s_door.bmp"},
    {1768, "Steps", "Add steps up to your house", 444, "n_stairs.bmp", 445, "s_stairs.bmp"},
};

} // namespace

HousePage::HousePage(Window* parent) : ToolPalettePage(parent, 0, "House", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(HousePageButtons);
}

HousePage::~HousePage() = default;
