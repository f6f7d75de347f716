#include "ZELBench.h"

#include "ItemInspectors.h"

const char* ZELBench::TypeName() const
{
    return "Bench";
}

ZELGrobj* ZELBench::Clone() const
{
    return new ZELBench(*this);
}

int ZELBench::BrushIndex() const
{
    return 18;
}

void ZELBench::Inspect()
{
    OpenInspector(InspectorKind::AreaWithHeight, *this);
}
