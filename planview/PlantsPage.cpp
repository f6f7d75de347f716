#include "PlantsPage.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry PlantsPageButtons[] = {
    {1717, "Hedge", "Plant a hedge", 313, "n_hedge.bmp", 405, "s_hedge.bmp"},
    {1718, "Ground Cover", "Plant a ground cover", 309, "n_gprost.bmp", 401, "s_gprost.bmp"},
    {1765, "Lawn", "Plant a lawn", 314, "n_lawn.bmp", 406, "s_lawn.bmp"},
    {1803, "Annual Garden Plant", "Plant an annual", 525, "N_pannul.bmp", 526, "S_pannul.bmp"},
    {1804, "Biennial Garden Plant", "Plant a biennial", 527, "N_pbinnl.bmp", 528, "S_pbinnl.bmp"},
    {1805, "Bulb Garden Plant", "Plant a bulb", 529, "N_pbulb.bmp", 530, "S_pbulb.bmp"},
    {1806, "Fern", "Plant a fern", 531, "N_pfern.bmp", 532, "S_pfern.bmp"},
    {1807, "Herb", "Plant an herb", 533, "n_pherb.bmp", 534, "S_pherb.bmp"},
    {1808, "Ornamental Grass", "Plant an ornamental grass", 535, "N_pogrss.bmp", 536, "S_pogrss.bmp"},
    {1908, "Search", "Search for a plant", 623, "n_tsrch.bmp", 624, "s_tsrch.bmp"},
};

} // namespace

PlantsPage::PlantsPage(Window* parent) : ToolPalettePage(parent, 0, "Plants", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(PlantsPageButtons);
}

PlantsPage::~PlantsPage() = default;

void PlantsPage::ButtonClicked(std::uint16_t id)
{
    ToolPalettePage::ButtonClicked(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
