#include "ZELRailing.h"

#include "ItemInspectors.h"

ZELRailing::ZELRailing(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(37, 1, start, stop, view, 4.0f, 0.33f)
{
    SetType(0);
}

const char* ZELRailing::TypeName() const
{
    return "Railing";
}

ZELGrobj* ZELRailing::Clone() const
{
    return new ZELRailing(*this);
}

void ZELRailing::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}
