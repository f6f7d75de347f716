#include "ZELPath.h"

#include "ItemInspectors.h"

ZELPath::ZELPath(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(0.2f, 8, corner1, corner2, ZELVector2(3, 12), view)
{
    SetType(2);
}

const char* ZELPath::TypeName() const
{
    return "Path";
}

ZELGrobj* ZELPath::Clone() const
{
    return new ZELPath(*this);
}

int ZELPath::BrushIndex() const
{
    return 25;
}

void ZELPath::Inspect()
{
    OpenInspector(InspectorKind::ConstructionAreaNoHeight, *this);
}
