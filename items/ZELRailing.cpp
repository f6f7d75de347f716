#include "ZELRailing.h"

#include "ItemInspectors.h"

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
