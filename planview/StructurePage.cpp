#include "StructurePage.h"

namespace {

const ButtonPalette::Entry StructurePageButtons[] = {
    {1759, "Shed", "Place a shed", 285, "n_shed.bmp", 377, "s_shed.bmp"},
    {1816, "Compost Heap", "Place a compost heap", 571, "compst_b.bmp", 572, "COMPST_c.bmp"},
    {1817, "Greenhouse", "Place a greenhouse", 591, "grnhse_b.bmp", 592, "GRNHSE_c.bmp"},
    {1818, "Fan Trellis", "Place a fan trellis", 619, "n_vtrell.bmp", 620, "s_vTRELL.bmp"},
    {1760, "Screen Trellis", "Place a screen trellis", 326, "trells_b.bmp", 418, "trells_c.bmp"},
    {1820, "Archway", "Place an archway", 547, "archwy_b.bmp", 548, "ARCHWY_c.bmp"},
    {1753, "Arbor", "Place a arbor", 324, "n_arbor.bmp", 416, "s_arbor.bmp"},
    {1756, "Gazebo", "Place a gazebo", 329, "n_gazebo.bmp", 421, "s_gazebo.bmp"},
    {1735, "Deck", "Place a deck", 325, "n_deck.bmp", 417, "s_deck.bmp"},
    {1821, "Railing", "Place a railing", 611, "railng_b.bmp", 612, "RAILNG_c.bmp"},
};

} // namespace

StructurePage::StructurePage(Window* parent) : ToolPalettePage(parent, 0, "Structure", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(StructurePageButtons);
}

StructurePage::~StructurePage() = default;
