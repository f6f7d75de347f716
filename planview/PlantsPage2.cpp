#include "PlantsPage2.h"

namespace {

const ButtonPalette::Entry PlantsPage2Buttons[] = {
    {1809, "Perennial Garden Plant", "Plant a perennial", 537, "N_ppernl.bmp", 538, "S_ppernl.bmp"},
    {1810, "Rose", "Plant a rose", 539, "N_prose.bmp", 540, "S_prose.bmp"},
    {1811, "Vegetable", "Plant a vegetable", 541, "N_pvegie.bmp", 542, "S_pvegie.bmp"},
    {1724, "Cactus", "Plant a cactus", 523, "n_cactus.bmp", 524, "s_cactus.bmp"},
    {1716, "Vine", "Plant a vine", 312, "n_vine.bmp", 404, "s_vine.bmp"},
    {1802, "Plant Bed", "Place a plant bed", 471, "n_pbed.bmp", 472, "s_pbed.bmp"},
    {1733, "Planter Box", "Place a planter box", 321, "n_plant.bmp", 413, "s_plant.bmp"},
    {1813, "Flower Pot", "Place a flower pot", 583, "flwrpt_b.bmp", 584, "FLWRPT_c.bmp"},
};

} // namespace

PlantsPage2::PlantsPage2(Window* parent) : ToolPalettePage(parent, 0, "page2", 5, 5)
{
    AddPageButtons(PlantsPage2Buttons);
}

PlantsPage2::~PlantsPage2() = default;
