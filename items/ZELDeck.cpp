#include "ZELDeck.h"

#include "InspectorCommon.h"
#include "ItemInspectors.h"
#include "PlantWalks.h"

const char* ZELDeck::TypeName() const
{
    return "Deck";
}

ZELGrobj* ZELDeck::Clone() const
{
    return new ZELDeck(*this);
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
