#include "ZELUtilityGrobj.h"

#include "ItemInspectors.h"
#include "OutputDevice.h"

namespace {

// The coloured line's width in device pixels, whatever the zoom.
constexpr std::int32_t UtilityLinePixels = 3;

} // namespace

ZELUtilityGrobj::ZELUtilityGrobj(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELPolylineGrobj(49, 8, start, stop, 8, view)
{
}

bool ZELUtilityGrobj::WriteRecord(std::ostream& out)
{
    ZELPolylineGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELUtilityGrobj::ReadRecord(std::istream& in)
{
    ZELPolylineGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELUtilityGrobj::DrawPlan(const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr)
        return;
    Pen line = LinePen();
    line.SetWidth(device->PixelToLogic(Size(UtilityLinePixels, UtilityLinePixels)).Width());
    const Pen previous = device->ChangePen(line);
    ZELPolylineGrobj::DrawPlan(area, device);
    device->SetPen(Pen(Color(ColorName::White), 0, PenStyle::Solid));
    ZELPolylineGrobj::DrawPlan(area, device);
    device->SetPen(previous);
}

void ZELUtilityGrobj::AddToScene(r3d::Scene*) {}

void ZELUtilityGrobj::AddMaterials(ZELEstimateSink*) {}

void ZELUtilityGrobj::Inspect()
{
    OpenInspector(InspectorKind::Utility, *this);
}
