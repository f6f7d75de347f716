#include "HousePage2.h"

namespace {

const ButtonPalette::Entry HousePage2Buttons[] = {
    {1740, "Drainpipe", "Place a drainpipe", 283, "n_gutter.bmp", 375, "s_gutter.bmp"},
    {1767, "Garage", "Locate your garage", 442, "n_garage.bmp", 443, "s_garage.bmp"},
    {1878, "Garage Door", "Add a garage door", 440, "n_gdoor.bmp", 441, "s_gdoor.bmp"},
    {1766, "Single Garage Door", "Add a garage door", 672, "grgdr1_b.bmp", 673, "grgdr1_c.bmp"},
    {1741, "Driveway", "Place a driveway", 284, "n_drive.bmp", 376, "s_drive.bmp"},
    {1744, "Road", "Place a road", 262, "n_road.bmp", 354, "s_road.bmp"},
    {1745, "Pavement", "Place a pavement", 263, "n_sidew.bmp", 355, "s_sidew.bmp"},
    {1846, "Mailbox", "Place a mailbox", 603, "mailbx_b.bmp", 604, "MAILBX_c.bmp"},
    {1736, "Property Lines", "Place property lines", 323, "n_border.bmp", 415, "s_border.bmp"},
    {1752, "Arrow", "Place an arrow", 668, "arrowh_b.bmp", 669, "arrowh_c.bmp"},
};

} // namespace

HousePage2::HousePage2(Window* parent) : ToolPalettePage(parent, 0, "page2", 5, 5)
{
    AddPageButtons(HousePage2Buttons);
}

HousePage2::~HousePage2() = default;
