#include "ZELRetainingWall.h"

ZELRetainingWall::ZELRetainingWall(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(30, 1, start, stop, view, 3.0f, 1.0f)
{
    SetType(2);
}

const char* ZELRetainingWall::TypeName() const
{
    return "Retaining Wall";
}

ZELGrobj* ZELRetainingWall::Clone() const
{
    return new ZELRetainingWall(*this);
}
