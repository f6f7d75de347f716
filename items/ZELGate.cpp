#include "ZELGate.h"

#include "ItemInspectors.h"
#include "LinePanels.h"
#include "ModelOwner.h"
#include "PlanCoordinates.h"
#include "Scene.h"
#include "SoundService.h"
#include "VertexEditing.h"
#include "WallLookRows.h"

#include <iterator>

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

int ZELGate::GetTypeCount() const
{
    return int(std::size(GateLookRows));
}

std::string ZELGate::GetTypeName(int index) const
{
    return index >= 0 && index < GetTypeCount() ? GateLookRows[index].name : "*Bad Type*";
}

ColorName ZELGate::PlanColor() const
{
    return HasListedType() ? ColorName(GateLookRows[GetType()].planColour) : ColorName::Green;
}
