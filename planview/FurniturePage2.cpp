#include "FurniturePage2.h"

namespace {

const ButtonPalette::Entry FurniturePage2Buttons[] = {
    {1852, "Barbeque Gas Grill", "Place a barbeque gas grill", 549, "bbqgas_b.bmp", 550, "BBQGAS_c.bmp"},
};

} // namespace

FurniturePage2::FurniturePage2(Window* parent) : ToolPalettePage(parent, 0, "page2", 5, 5)
{
    SetHelpId(HelpId);
    AddPageButtons(FurniturePage2Buttons);
}

FurniturePage2::~FurniturePage2() = default;
