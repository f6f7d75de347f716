#include "ZELTrellis.h"

#include "ItemInspectors.h"

const char* ZELTrellis::TypeName() const
{
    return "Trellis";
}

ZELGrobj* ZELTrellis::Clone() const
{
    return new ZELTrellis(*this);
}

void ZELTrellis::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}
