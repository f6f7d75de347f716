#include "ZELArbor.h"

#include "AreaSlabs.h"
#include "ItemInspectors.h"
#include "ZELHowToSink.h"

ZELArbor::ZELArbor(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(8.0f, 46, 1, corner1, corner2, ZELVector2(4, 8), view, false)
{
    // The height of a built area is also the height of its box.
    SetHeight(ToFloat(GetHeight()));
}

const char* ZELArbor::TypeName() const
{
    return "Arbor";
}

ZELGrobj* ZELArbor::Clone() const
{
    return new ZELArbor(*this);
}

void ZELArbor::AddToScene(r3d::Scene* scene)
{
    AddSlabOnPosts(*this, scene, 1.0f / 12.0f, 103);
}

void ZELArbor::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddHelpTopic("Help", 6300);
}

int ZELArbor::BrushIndex() const
{
    return 3;
}

void ZELArbor::Inspect()
{
    OpenInspector(InspectorKind::AreaWithHeight, *this);
}
