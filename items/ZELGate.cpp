#include "ZELGate.h"

#include "ItemInspectors.h"
#include "LinePanels.h"
#include "ModelOwner.h"
#include "PlanCoordinates.h"
#include "Scene.h"
#include "SoundService.h"
#include "VertexEditing.h"
#include "WallLookRows.h"
#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

using W = ZELWallGrobj::When;
using M = ZELWallGrobj::Measure;
constexpr int GateNote = ZELWallGrobj::NoMaterial;

// The constructions are the rows of the gate's looks; a TYPE outside them has a green pen.
constexpr ZELWallGrobj::TypeTable GateTable = {
    int(std::size(GateLookRows)), ZELWallGrobj::LookRowConstruction<GateLookRows>, ColorName::Green};

// The parts of one gate whatever its length or height; the wrought-iron, picket and white-picket
// gates list none.
constexpr ZELWallGrobj::EstimateLine GateLines[] = {
    {0, W::Always, "Note: This is only valid for a 4' wide x 6' high gate", GateNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, "Note: Use of pressure treated lumber will decrease lumber cost by 50%.", GateNote, 0, 0, M::One,
     nullptr, 0},
    {0, W::Always, nullptr, 33, 2, 0, M::One, " (frame & brace)", 0},
    {0, W::Always, nullptr, 32, 2, 0, M::One, " (frame)", 0},
    {0, W::Always, nullptr, 38, 8, 0, M::One, " (boards)", 0},
    {0, W::Always, nullptr, 66, 0.5, 0, M::One, nullptr, 0},
    {0, W::Always, nullptr, 67, 0.5, 0, M::One, nullptr, 0},
    {0, W::Always, nullptr, 98, 2, 0, M::One, nullptr, 0},
    {0, W::Always, nullptr, 97, 1, 0, M::One, nullptr, 0},
    {1, W::Always, nullptr, 96, 1, 0, M::One, nullptr, 0},
};

constexpr ZELWallGrobj::EstimateTable GateEstimate = {.lines = GateLines};

} // namespace

ZELVector2 GateEnd(const ZELVector2& start, const ZELVector2& stop)
{
    constexpr ZELScalar standardWidth = 4.0f;
    constexpr std::int32_t clickPixels = 3;
    ZELVector2 d = stop - start;
    if (d.Length() >= standardWidth)
        return stop;
    if (WorldToDeviceLength(d.Length()) < clickPixels)
        d = {1, 0};
    return start + Unit(d) * standardWidth;
}

ZELGate::ZELGate(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(38, 1, start, stop, view, 4.0f, 0.33f)
{
    SetType(3);
    // A gate is one leaf: the drag gives its direction, and a short one the standard width.
    const ZELVector2 end = GateEnd(start, stop);
    mPolyline = ZELPolyline2{start, Middle(start, end), end};
    RecalcOutline();
}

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

void ZELGate::AddToScene(r3d::Scene* scene)
{
    if (!HasListedType()) {
        SoundService::Beep();
        return;
    }
    if (scene == nullptr || !HasLength())
        return;
    // One picture stretched over each segment: a gate's leaf is as wide as the segment.
    const PanelPictureRow& picture = GateLookRows[GetType()].picture;
    r3d::Clump* gate = BuildGatePanels3D(mPolyline, GetHeight().ToFloat(), picture.texture, picture.mask,
                                         picture.uLeft, picture.vTop, picture.uRight, picture.vBottom);
    SetModelOwner(gate, this);
    scene->AddClump(gate);
}

void ZELGate::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Fences", "fences");
    sink->AddGuideTopic("How Big to Make It?", "how_big_to_make_it");
    sink->AddGuideTopic("How to Buy Materials", "how_to_buy_materials");
    sink->AddHelpTopic("Help", 6300);
}

const ZELWallGrobj::TypeTable& ZELGate::Types() const
{
    return GateTable;
}

const ZELWallGrobj::EstimateTable& ZELGate::Estimate() const
{
    return GateEstimate;
}
