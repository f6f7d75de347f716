#include "ZELPlanterBox.h"

#include "ItemInspectors.h"
#include "ZELHowToSink.h"

const char* ZELPlanterBox::TypeName() const
{
    return "Planter Box";
}

ZELGrobj* ZELPlanterBox::Clone() const
{
    return new ZELPlanterBox(*this);
}

void ZELPlanterBox::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddHelpTopic("Help", 6300);
}

int ZELPlanterBox::BrushIndex() const
{
    return 22;
}

void ZELPlanterBox::Inspect()
{
    OpenInspector(InspectorKind::AreaWithHeight, *this);
}
