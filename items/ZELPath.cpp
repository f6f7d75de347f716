#include "ZELPath.h"

#include "ItemInspectors.h"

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
