#include "TreesPage.h"

#include "MainWindow.h"
#include "ShellGlobals.h"

namespace {

const ButtonPalette::Entry TreesPageButtons[] = {
    {1705, "Round", "Plant a round tree", 292, "n_tround.bmp", 384, "s_tround.bmp"},
    {1704, "Pyramidal", "Plant a pyramidal tree", 291, "n_tpyrmd.bmp", 383, "s_tpyrmd.bmp"},
    {1703, "Oval", "Plant an oval tree", 290, "n_toval.bmp", 382, "s_toval.bmp"},
    {1702, "Irregular", "Plant an irregular tree", 289, "n_tirreg.bmp", 381, "s_tirreg.bmp"},
    {1707, "Weeping", "Plant a weeping tree", 294, "n_tweep.bmp", 386, "s_tweep.bmp"},
    {1701, "Broad", "Plant a broad-spreading tree", 287, "n_tbroad.bmp", 379, "s_tbroad.bmp"},
    {1706, "Vase", "Plant a vase tree", 293, "n_tvase.bmp", 385, "s_tvase.bmp"},
    {1700, "Columnar", "Plant a columnar tree", 286, "n_tcolum.bmp", 378, "s_tcolum.bmp"},
    {1719, "Palm", "Plant a palm tree", 513, "n_tpalm.bmp", 514, "s_tpalm.bmp"},
    {1908, "Search", "Search for a plant", 623, "n_tsrch.bmp", 624, "s_tsrch.bmp"},
};

} // namespace

TreesPage::TreesPage(Window* parent) : ToolPalettePage(parent, PageId, "Trees", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(TreesPageButtons);
}

TreesPage::~TreesPage() = default;

void TreesPage::ButtonClicked(std::uint16_t id)
{
    ToolPalettePage::ButtonClicked(id);
    if (TheMainWindow)
        TheMainWindow->Command(id);
}
