#include "ZELPatio.h"

#include "ItemInspectors.h"

ZELPatio::ZELPatio(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(0.2f, 8, corner1, corner2, ZELVector2(12, 8), view)
{
    SetType(0);
}

const char* ZELPatio::TypeName() const
{
    return "Patio";
}

ZELGrobj* ZELPatio::Clone() const
{
    return new ZELPatio(*this);
}

int ZELPatio::BrushIndex() const
{
    return 2;
}

void ZELPatio::Inspect()
{
    OpenInspector(InspectorKind::ConstructionAreaNoHeight, *this);
}
