#include "ZELBench.h"

#include "AreaSlabs.h"
#include "ItemInspectors.h"
#include "ZELHowToSink.h"

ZELBench::ZELBench(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(1.5f, 48, 1, corner1, corner2, ZELVector2(5.5f, 2.5f), view, false)
{
    // The height of a built area is also the height of its box.
    SetHeight(ToFloat(GetHeight()));
}

const char* ZELBench::TypeName() const
{
    return "Bench";
}

ZELGrobj* ZELBench::Clone() const
{
    return new ZELBench(*this);
}

void ZELBench::AddToScene(r3d::Scene* scene)
{
    AddSlabOnPosts(*this, scene, 1.0f / 6.0f, 18);
}

void ZELBench::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("How Big to Make It?", "how_big_to_make_it");
    sink->AddHelpTopic("Help", 6300);
}

int ZELBench::BrushIndex() const
{
    return 18;
}

void ZELBench::Inspect()
{
    OpenInspector(InspectorKind::AreaWithHeight, *this);
}
