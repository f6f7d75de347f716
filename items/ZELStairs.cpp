#include "ZELStairs.h"

ZELStairs::ZELStairs(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(0.2f, 8, corner1, corner2, ZELVector2(3, 5), view)
{
    SetType(0);
}

const char* ZELStairs::TypeName() const
{
    return "Stairs";
}

ZELGrobj* ZELStairs::Clone() const
{
    return new ZELStairs(*this);
}

int ZELStairs::BrushIndex() const
{
    return 17;
}
