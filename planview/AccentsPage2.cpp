#include "AccentsPage2.h"

namespace {

const ButtonPalette::Entry AccentsPage2Buttons[] = {
    {1770, "Sundial", "Place a sundial", 452, "n_sundil.bmp", 453, "s_sundil.bmp"},
    {1843, "Stone Lantern", "Place a stone lantern", 601, "lantrn_b.bmp", 602, "LANTRN_c.bmp"},
    {1845, "Tall Column", "Place a tall column", 642, "columrtb.bmp", 643, "columrtc.bmp"},
    {1867, "Tall Column", "Place a short column", 644, "columrsb.bmp", 645, "columrsc.bmp"},
    {1844, "Sculpture", "Place a sculpture", 613, "sclptr1b.bmp", 614, "SCLPTR1c.bmp"},
    {1754, "Boulder", "Place a boulder", 333, "n_bould.bmp", 425, "s_bould.bmp"},
    {1868, "Boulder", "Place a boulder", 648, "bouldr2b.bmp", 649, "bouldr2c.bmp"},
    {1869, "Boulder", "Place a boulder", 646, "bouldr3b.bmp", 647, "bouldr3c.bmp"},
};

} // namespace

AccentsPage2::AccentsPage2(Window* parent) : ToolPalettePage(parent, 0, "page2", 5, 5)
{
    AddPageButtons(AccentsPage2Buttons);
}

AccentsPage2::~AccentsPage2() = default;
