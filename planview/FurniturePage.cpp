#include "FurniturePage.h"

namespace {

const ButtonPalette::Entry FurniturePageButtons[] = {
    {1848, "Cement Slab Bench", "Place a cement slab bench", 551, "benchs_b.bmp", 552, "BENCHs_c.bmp"},
    {1847, "Park Bench", "Place a park bench", 553, "benchp_b.bmp", 554, "BENCHP_c.bmp"},
    {1763, "Deck Bench", "Place a deck bench", 338, "benchd_b.bmp", 430, "benchd_c.bmp"},
    {1850, "Chair", "Place\ta metal chair", 636, "chairm_b.bmp", 637, "chairm_c.bmp"},
    {1849, "Chair", "Place\ta plastic chair", 634, "chairp_b.bmp", 635, "chairp_c.bmp"},
    {1864, "Metal Table", "Place a metal table", 640, "tablem_b.bmp", 641, "tablem_c.bmp"},
    {1865, "Plastic Table", "Place a plastic table", 638, "tablep_b.bmp", 639, "tablep_c.bmp"},
    {1855, "Picnic Table and Benches", "Place a picnic table and benches", 607, "picnic_b.bmp", 608, "PICNIC_c.bmp"},
    {1866, "Umbrella", "Umbrella", 632, "umbrel_b.bmp", 633, "umbrel_c.bmp"},
    {1762, "Barbeque Kettle", "Place a barbeque kettle", 335, "n_bbq.bmp", 427, "s_bbq.bmp"},
};

} // namespace

FurniturePage::FurniturePage(Window* parent) : ToolPalettePage(parent, 0, "Furniture", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(FurniturePageButtons);
}

FurniturePage::~FurniturePage() = default;
