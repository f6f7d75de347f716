#include "ZELFence.h"

#include "ItemInspectors.h"

const char* ZELFence::TypeName() const
{
    return "Fence";
}

ZELGrobj* ZELFence::Clone() const
{
    return new ZELFence(*this);
}

void ZELFence::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}
