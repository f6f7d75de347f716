#include "ZELGate.h"

#include "ItemInspectors.h"

const char* ZELGate::TypeName() const
{
    return "Gate";
}

ZELGrobj* ZELGate::Clone() const
{
    return new ZELGate(*this);
}

void ZELGate::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}
