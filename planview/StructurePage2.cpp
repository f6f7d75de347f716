#include "StructurePage2.h"

namespace {

const ButtonPalette::Entry StructurePage2Buttons[] = {
    {1822, "Spa", "Place a spa", 597, "hottub_b.bmp", 598, "HOTTUB_c.bmp"},
    {1730, "Pool", "Place a pool", 328, "n_pool.bmp", 420, "s_pool.bmp"},
    {1823, "Pool", "Place a diving board", 577, "dvngbd_b.bmp", 578, "DVNGBD_c.bmp"},
    {1746, "Pond", "Place a pond", 264, "n_pond.bmp", 356, "s_pond.bmp"},
    {1853, "Arching Bridge", "Place an arching bridge", 557, "bridge1b.bmp", 558, "BRIDGE1c.bmp"},
    {1854, "Flat Bridge", "Place a flat bridge", 559, "bridge2b.bmp", 560, "BRIDGE2c.bmp"},
    {1827, "Sculptural Fountain", "Place a sculptural fountain", 585, "fountn2b.bmp", 586, "FOUNTN2c.bmp"},
    {1828, "Jungle Gym", "Place a jungle gym", 593, "gymset_b.bmp", 594, "GYMSET_c.bmp"},
    {1829, "Swing", "Place a swing set", 615, "swings_b.bmp", 616, "SWINGS_c.bmp"},
};

} // namespace

StructurePage2::StructurePage2(Window* parent) : ToolPalettePage(parent, 0, "page2", 5, 5)
{
    AddPageButtons(StructurePage2Buttons);
}

StructurePage2::~StructurePage2() = default;
