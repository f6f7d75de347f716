#include "ZELPlanterBox.h"

#include "AreaSlabs.h"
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

void ZELPlanterBox::AddToScene(r3d::Scene* scene)
{
    AddGroundSlab(*this, scene, 86, 64);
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
