#include "ZELPatio.h"

#include "ItemInspectors.h"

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
