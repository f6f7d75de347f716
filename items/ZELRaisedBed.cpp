#include "ZELRaisedBed.h"

ZELRaisedBed::ZELRaisedBed(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(1.2f, 8, corner1, corner2, ZELVector2(4, 3), view)
{
    SetType(0);
}

const char* ZELRaisedBed::TypeName() const
{
    return "Raised Bed";
}

ZELGrobj* ZELRaisedBed::Clone() const
{
    return new ZELRaisedBed(*this);
}

int ZELRaisedBed::BrushIndex() const
{
    return 22;
}
