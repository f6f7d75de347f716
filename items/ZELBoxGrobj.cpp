#include "ZELBoxGrobj.h"

#include "ItemInspectors.h"

#include "OutputDevice.h"
#include "PlanCoordinates.h"

ZELBoxGrobj::ZELBoxGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& centre, const ZELVector2& direction,
                         double width, double length, double height, Window* view)
    : ZELLineGrobj(layer, mask, centre, direction, 10, view), mBoxWidth(width), mBoxLength(length), mBoxHeight(height)
{
    SetSize(ZELVector3(float(width), float(length), float(height)));
    const ZELVector2 d = direction - centre;
    const ZELVector2 facing = d.Length() > 0.1f ? Unit(d) : ZELVector2(1, 0);
    // The rotation handle stands 3 ft in front of the item.
    mStop = mStart + facing * float(length * 0.5 + 3.0);
    mBoundsPolygon = BuildOutline(mStart, mStop);
}

ZELPolygon2 ZELBoxGrobj::BuildOutline(const ZELVector2& centre, const ZELVector2& direction) const
{
    const ZELVector2 f = Unit(direction - centre);
    const ZELVector2 n(f.y, -f.x);
    const float w = float(mBoxWidth / 2.0);
    const float l = float(mBoxLength / 2.0);
    const auto at = [&](float x, float y) { return centre + n * x + f * y; };
    return ZELPolygon2{at(-w, -l), at(-w, l), at(w, l), at(w, -l)};
}

void ZELBoxGrobj::RecalcOutline()
{
    if (mBoxWidth <= 0 || mBoxLength <= 0 || mStart == mStop) {
        ZELLineGrobj::RecalcOutline();
        return;
    }
    mBoundsPolygon = BuildOutline(mStart, mStop);
}

bool ZELBoxGrobj::WriteRecord(std::ostream& out)
{
    ZELLineGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELBoxGrobj::ReadRecord(std::istream& in)
{
    ZELLineGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELBoxGrobj::DrawPlan(const Rectangle&, OutputDevice* device)
{
    if (device != nullptr)
        device->DrawLine(WorldToDevice(mStart), WorldToDevice(mStop));
}

void ZELBoxGrobj::AddToScene(r3d::Scene*) {}

void ZELBoxGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELBoxGrobj::Inspect()
{
    OpenInspector(InspectorKind::Model, *this);
}

bool ZELBoxGrobj::AllowsHeightOffGround() const
{
    return true;
}
