#include "ToolPaletteBook.h"

#include "AccentsPage.h"
#include "AccentsPage2.h"
#include "FurniturePage.h"
#include "FurniturePage2.h"
#include "GroundPalettePart.h"
#include "HousePage.h"
#include "HousePage2.h"
#include "HousePage3.h"
#include "PlantsPage.h"
#include "PlantsPage2.h"
#include "ProjectsPage.h"
#include "ShellGlobals.h"
#include "ShrubsPage.h"
#include "StructurePage.h"
#include "StructurePage2.h"
#include "SystemServices.h"
#include "TreesPage.h"
#include "UtilitiesPage.h"

namespace {

// The pages in book order, each with the brush bitmap of its tab (a continuation page takes the
// brush of the tab it continues) and the plain colour the tab has while that picture is missing.
struct BookPageRow
{
    std::unique_ptr<ToolPalettePage> (*make)(Window& book);
    int brushIndex;
    Color plain;
};
template <class Page>
std::unique_ptr<ToolPalettePage> MakeToolPage(Window& book)
{
    return std::make_unique<Page>(&book);
}
const Color HouseTab(0xE9, 0xC9, 0x9B);
const Color TreesTab(0xA8, 0xD0, 0x8A);
const Color ShrubsTab(0xB9, 0xDB, 0x9C);
const Color PlantsTab(0xD7, 0xE8, 0xA2);
const Color ProjectsTab(0xD9, 0xC2, 0xA4);
const Color StructureTab(0xCB, 0xC6, 0xBA);
const Color FurnitureTab(0xE3, 0xB9, 0xA3);
const Color UtilitiesTab(0xB8, 0xC9, 0xDB);
const Color AccentsTab(0xDD, 0xC8, 0xDF);
const BookPageRow BookPages[] = {
    {MakeToolPage<HousePage>, 22, HouseTab},           {MakeToolPage<HousePage2>, 22, HouseTab},
    {MakeToolPage<HousePage3>, 22, HouseTab},          {MakeToolPage<TreesPage>, 23, TreesTab},
    {MakeToolPage<ShrubsPage>, 24, ShrubsTab},         {MakeToolPage<PlantsPage>, 31, PlantsTab},
    {MakeToolPage<PlantsPage2>, 31, PlantsTab},        {MakeToolPage<ProjectsPage>, 25, ProjectsTab},
    {MakeToolPage<StructurePage>, 26, StructureTab},   {MakeToolPage<StructurePage2>, 26, StructureTab},
    {MakeToolPage<FurniturePage>, 30, FurnitureTab},   {MakeToolPage<FurniturePage2>, 30, FurnitureTab},
    {MakeToolPage<UtilitiesPage>, 27, UtilitiesTab},   {MakeToolPage<AccentsPage>, 28, AccentsTab},
    {MakeToolPage<AccentsPage2>, 28, AccentsTab},
};

} // namespace

ToolPaletteBook::ToolPaletteBook(Window* parent) : TabBook(parent, Margin, TabStep)
{
    SetHelpId(HelpId);
    for (const BookPageRow& row : BookPages) {
        mToolPages.push_back(row.make(*this));
        const Brush tab = BookBrush(row.brushIndex, row.plain);
        AddPage(mToolPages.back().get(), &tab);
    }
    TheLastToolPageIndex = LastPageIndex;
    // The start page comes to the front without its page sound.
    const bool soundOn = IsSoundOn();
    SetSoundOn(false);
    ShowPageAt(TreesPageIndex);
    SetSoundOn(soundOn);
}

ToolPaletteBook::~ToolPaletteBook()
{
    for (std::unique_ptr<ToolPalettePage>& page : mToolPages)
        page.reset();
}

void ToolPaletteBook::ReleaseAllButtons()
{
    if (TheGroundPalette)
        TheGroundPalette->ReleaseAll();
    TabBook::ReleaseAllButtons();
}
