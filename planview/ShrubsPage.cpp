#include "ShrubsPage.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry ShrubsPageButtons[] = {
    {1710, "Mounded", "Plant a mounded shrub", 299, "n_smound.bmp", 391, "s_smound.bmp"},
    {1713, "Round", "Plant a round shrub", 302, "n_sround.bmp", 394, "s_sround.bmp"},
    {1715, "Vase", "Plant an upright-vase shrub", 304, "n_svase.bmp", 396, "s_svase.bmp"},
    {1712, "Prostrate", "Plant a prostrate shrub", 300, "n_sprost.bmp", 392, "s_sprost.bmp"},
    {1708, "Arching", "Plant an arching-spreading shrub", 295, "n_sarchs.bmp", 387, "s_sarchs.bmp"},
    {1714, "Trailing", "Plant a trailing shrub", 303, "n_strail.bmp", 395, "s_strail.bmp"},
    {1709, "Horizontal", "Plant a horizontal-spreading shrub", 298, "n_shsprd.bmp", 390, "s_shsprd.bmp"},
    {1711, "Pyramidal", "Plant a narrow-pyramidal shrub", 301, "n_spyrmd.bmp", 393, "s_spyrmd.bmp"},
    {1717, "Hedge", "Plant a hedge", 313, "n_hedge.bmp", 405, "s_hedge.bmp"},
    {1908, "Search", "Search for a plant", 623, "n_tsrch.bmp", 624, "s_tsrch.bmp"},
};

} // namespace

ShrubsPage::ShrubsPage(Window* parent) : ToolPalettePage(parent, PageId, "Shrubs", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(ShrubsPageButtons);
}

ShrubsPage::~ShrubsPage() = default;

void ShrubsPage::ButtonClicked(std::uint16_t id)
{
    ToolPalettePage::ButtonClicked(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
