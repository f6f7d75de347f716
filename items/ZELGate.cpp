#include "ZELGate.h"

#include "ItemInspectors.h"
#include "PlanCoordinates.h"
#include "VertexEditing.h"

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
