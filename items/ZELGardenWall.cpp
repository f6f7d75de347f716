#include "ZELGardenWall.h"

ZELGardenWall::ZELGardenWall(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(31, 1, start, stop, view, 3.0f, 1.0f)
{
    SetType(0);
}

const char* ZELGardenWall::TypeName() const
{
    return "Garden Wall";
}

ZELGrobj* ZELGardenWall::Clone() const
{
    return new ZELGardenWall(*this);
}
