#include "ZELAreaGrobj.h"

#include "GroundMarks.h"
#include "OutputDevice.h"
#include "UnitText.h"
#include "ZELEstimateSink.h"
#include "ZELFillStyles.h"
#include "ZELLandscape.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"
#include "ZELViewMode.h"

ZELAreaGrobj::ZELAreaGrobj(float height, std::int32_t layer, std::uint32_t mask, const ZELVector2& corner1,
                           const ZELVector2& corner2, const ZELVector2& defaultSize, Window* view, bool slopeViewFill)
    : ZELPolygonGrobj(layer, mask, corner1, corner2, defaultSize, view), mSlopeViewFill(slopeViewFill), mHeight(height)
{
}

ZELAreaGrobj::ZELAreaGrobj(bool slopeViewFill) : mSlopeViewFill(slopeViewFill) {}

bool ZELAreaGrobj::WriteRecord(std::ostream& out)
{
    WriteAreaFields(out);
    return WriteRecordEnd(out);
}

bool ZELAreaGrobj::ReadRecord(std::istream& in)
{
    ReadAreaFields(in);
    return ReadRecordEnd(in);
}

void ZELAreaGrobj::WriteAreaFields(std::ostream& out)
{
    ZELPolygonGrobj::WriteRecord(out);
    ZELRecordWriter(out).Field("HEIGHT:", mHeight);
}

void ZELAreaGrobj::ReadAreaFields(std::istream& in)
{
    ZELPolygonGrobj::ReadRecord(in);
    ZELRecordReader(in, this).Field("HEIGHT:", mHeight);
}

void ZELAreaGrobj::DrawPlan(const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr || TheFillStyles == nullptr)
        return;
    const ZELFillStyle* style = TheFillStyles->Shading(BrushIndex());
    if (style == nullptr)
        return;
    const bool hollow = CurrentViewMode() == ZELViewMode::SlopeView && !mSlopeViewFill;
    device->Push();
    device->SetPen(style->pen);
    device->SetFillInBrush(hollow ? Brush(BrushStyle::Null) : style->brush);
    ZELPolygonGrobj::DrawPlan(area, device);
    device->Pop();
}

void ZELAreaGrobj::AddToScene(r3d::Scene*)
{
    const int surface = BrushIndex();
    if (TheLandscape == nullptr || !TheLandscape->Grid().IsTessellated() || surface < 0 || surface > 255)
        return;
    MarkPolygonOnGrid(mPolygon, static_cast<std::uint8_t>(surface));
}

void ZELAreaGrobj::AddMaterials(ZELEstimateSink* sink)
{
    if (sink != nullptr)
        sink->AddItemLine(FormatArea(GetArea()) + " " + TypeName(), "", 1.0, this);
}

ZELScalar ZELAreaGrobj::GetHeight() const
{
    return mHeight;
}

void ZELAreaGrobj::SetHeight(float height)
{
    mHeight = height;
    const ZELVector3 size = GetSize();
    SetSize({size.x, size.y, height});
}
