#include "ZELEdging.h"

ZELEdging::ZELEdging(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(5, 1, start, stop, view, 0.25f, 0.6666667f)
{
    SetType(2);
}

const char* ZELEdging::TypeName() const
{
    return "Edging";
}

ZELGrobj* ZELEdging::Clone() const
{
    return new ZELEdging(*this);
}
