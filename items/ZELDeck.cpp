#include "ZELDeck.h"

#include "AreaSlabs.h"
#include "InspectorCommon.h"
#include "ItemInspectors.h"
#include "PlantWalks.h"
#include "ZELHowToSink.h"

ZELDeck::ZELDeck(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(1.75f, 34, 1, corner1, corner2, ZELVector2(12, 8), view, false)
{
    // The height of a built area is also the height of its box.
    SetHeight(ToFloat(GetHeight()));
    SortPlantsByHeight();
}

const char* ZELDeck::TypeName() const
{
    return "Deck";
}

ZELGrobj* ZELDeck::Clone() const
{
    return new ZELDeck(*this);
}

void ZELDeck::AddToScene(r3d::Scene* scene)
{
    AddGroundSlab(*this, scene, 63, 18);
}

void ZELDeck::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("How Big to Make It?", "how_big_to_make_it");
    sink->AddHelpTopic("Help", 6300);
}

int ZELDeck::BrushIndex() const
{
    return 18;
}

void ZELDeck::Inspect()
{
    const ZELScalar before = GetHeight();
    OpenInspector(InspectorKind::AreaWithHeight, *this);
    if (GetHeight() != before) {
        SortPlantsByHeight();
        InspectorCommon::InvalidateOnPlan(*this);
    }
}
