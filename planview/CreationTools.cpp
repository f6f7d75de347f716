#include "CreationTools.h"

#include "TopView.h"

ZELGrobj* MakeToolObject(TopView& view, std::uint16_t tool, const ZELVector2& first, const ZELVector2& second)
{
    (void)view;
    (void)tool;
    (void)first;
    (void)second;
    return nullptr;
}

void TopView::DropTool(std::uint16_t tool, const MouseEvent& event)
{
    if (IsOutsideWindow(event)) {
        return;
    }
    setacttool(tool);
    MouseButtonDown(event);
    MouseButtonUp(event);
}
