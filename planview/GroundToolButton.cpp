#include "GroundToolButton.h"

#include "GroundPalettePart.h"
#include "ShellGlobals.h"
#include "ToolBookPart.h"
#include "TopView.h"

GroundToolButton::GroundToolButton(Window* parent, const Bitmap& up, const Bitmap& down, std::uint16_t toolId,
                                   const std::string& tip)
    : PaletteButton(parent, up, down, down, down, "", false, false, toolId, tip)
{
    SetAutoPin(true);
}

GroundToolButton::~GroundToolButton() = default;

void GroundToolButton::Click()
{
    if (!IsEnabled())
        return;
    if (IsPressed()) {
        Release();
        if (TheTopView)
            TheTopView->CancelTool(false);
        return;
    }
    if (TheToolBook)
        TheToolBook->ReleaseAllButtons();
    if (TheGroundPalette)
        TheGroundPalette->ReleaseAll();
    Press();
    if (auto* view = dynamic_cast<TopView*>(TheTopView))
        view->setacttool(GetToolId());
}

void GroundToolButton::Paint(const Rectangle&)
{
    DrawBitmap(Point(0, 0), GetCurrentImage());
}
