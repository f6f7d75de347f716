#include "ZELArbor.h"

#include "ItemInspectors.h"

const char* ZELArbor::TypeName() const
{
    return "Arbor";
}

ZELGrobj* ZELArbor::Clone() const
{
    return new ZELArbor(*this);
}

int ZELArbor::BrushIndex() const
{
    return 3;
}

void ZELArbor::Inspect()
{
    OpenInspector(InspectorKind::AreaWithHeight, *this);
}
