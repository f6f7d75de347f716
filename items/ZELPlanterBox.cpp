#include "ZELPlanterBox.h"

#include "ItemInspectors.h"

const char* ZELPlanterBox::TypeName() const
{
    return "Planter Box";
}

ZELGrobj* ZELPlanterBox::Clone() const
{
    return new ZELPlanterBox(*this);
}

int ZELPlanterBox::BrushIndex() const
{
    return 22;
}

void ZELPlanterBox::Inspect()
{
    OpenInspector(InspectorKind::AreaWithHeight, *this);
}
