#include "ZELTrellis.h"

#include "ItemInspectors.h"
#include "WallLookRows.h"
#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

namespace {

// One construction, the lattice of its look, brown on the plan, as a TYPE outside it is.
constexpr ZELWallGrobj::TypeTable TrellisTable = {
    1,
    [](int) {
        return ZELWallGrobj::Construction{TrellisLookRow.name, ColorName(TrellisLookRow.planColour), 0, 0.0f};
    },
    ColorName::Brown};

} // namespace

ZELTrellis::ZELTrellis(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(39, 1, start, stop, view, 7.0f, 0.33f)
{
    SetType(0);
}

const char* ZELTrellis::TypeName() const
{
    return "Trellis";
}

ZELGrobj* ZELTrellis::Clone() const
{
    return new ZELTrellis(*this);
}

void ZELTrellis::Inspect()
{
    OpenInspector(InspectorKind::ConstructionRunNoWidth, *this);
}

// The lattice whatever TYPE says: a trellis has one construction.
void ZELTrellis::AddToScene(r3d::Scene* scene)
{
    AddPanelRun(scene, TrellisLookRow);
}

void ZELTrellis::AddMaterials(ZELEstimateSink* sink)
{
    if (sink != nullptr)
        sink->AddItemLine(EstimateHeading(), "each", 1.0, this);
}

void ZELTrellis::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Buffering Wind", "buffering_wind");
    sink->AddHelpTopic("Help", 6300);
}

const ZELWallGrobj::TypeTable& ZELTrellis::Types() const
{
    return TrellisTable;
}
