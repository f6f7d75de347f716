#include "ToolButton.h"

#include "MouseEvent.h"
#include "ShellGlobals.h"
#include "TopView.h"

ToolButton::~ToolButton() = default;

void ToolButton::EndDrag(const MouseEvent& event)
{
    if (IsDropPointerShown())
        if (auto* view = dynamic_cast<TopView*>(TheTopView)) {
            const Point at = view->ScreenToOutputPixel(OutputToScreenPixel(event.GetPosPixel()));
            view->DropTool(GetToolId(), MouseEvent(at, event.GetClicks(), event.GetMode(), event.GetButtons(),
                                                   event.GetModifier()));
        }
    PaletteButton::EndDrag(event);
}
