#include "ZELWindow.h"

ZELWindow::ZELWindow(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view, bool secondStorey)
    : ZELHouseAttachment(22, house, side, location, 3.0f, 0.3f, 2.667f, 6.667f, 18, 16, view)
{
    if (secondStorey)
        SetHeightOffGround(SecondStoreyHeight);
}

const char* ZELWindow::TypeName() const
{
    return "Window";
}

ZELHouseAttachment* ZELWindow::CloneForHouse(ZELHouse* newHouse) const
{
    return new ZELWindow(*this, newHouse);
}

const char* ZELWindow::ModelTag() const
{
    return "window";
}
