#include "ZELSprinklerHead.h"

#include "InfoBox.h"
#include "ItemInspectors.h"
#include "ObjectSelection.h"
#include "OutputDevice.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "Pointer.h"
#include "SymbolMetafile.h"
#include "UnitText.h"
#include "VertexHandles.h"
#include "Window.h"
#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"
#include "ZELRubberBandStyle.h"
#include "ZELStatusDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The head's plan symbol "o2_head" and the empty second symbol.
constexpr int SprinklerSymbolIndex = 21;
constexpr int SprinklerEmptySymbolIndex = 62;
constexpr std::int32_t SprinklerStartRadius = 9;
// A direction this short after a drag keeps its length: it has no direction worth rescaling.
constexpr float SprinklerShortestSweep = 0.1f;

bool SprinklerCoverageShown()
{
    return (ThePaintMask & SprinklerCoverageBit) != 0;
}

// Degrees as the status bar and the estimate give them: whole, halves up.
long SprinklerWholeDegrees(double degrees)
{
    return long(std::floor(degrees + 0.5));
}

constexpr std::int64_t SprinklerScreenLimit = std::int64_t(1) << 29;

// The device square of the circle of the radius about the centre. A radius no yard holds (read
// from a damaged file) is kept well inside the device range, so that its sides are computed
// without overflow, as the objects' own rectangles are.
Rectangle SprinklerSquare(const ZELVector2& centre, std::int32_t radius)
{
    const ZELScalar r = float(radius);
    const Point topLeft = WorldToDevice(centre + ZELVector2(-r, r));
    const Size size = WorldToDeviceSize(ZELVector2(r * 2.0f, r * 2.0f));
    auto held = [](std::int64_t v) {
        return std::int32_t(std::clamp(v, -SprinklerScreenLimit, SprinklerScreenLimit));
    };
    const std::int64_t left = held(topLeft.X());
    const std::int64_t top = held(topLeft.Y());
    return Rectangle(std::int32_t(left), std::int32_t(top), held(left + size.Width() - 1), held(top + size.Height() - 1));
}

} // namespace

double SprinklerSweepDegrees(const ZELVector2& a, const ZELVector2& b)
{
    if (a.Length() == 0.0f || b.Length() == 0.0f)
        return 360.0;
    const double s = SinAngle(a, b).ToFloat();
    const double c = CosAngle(a, b).ToFloat();
    double angle = std::atan2(s, c) * 57.29577950560105;
    if (angle <= 0.0)
        angle += 360.0;
    return angle;
}

ZELSprinklerHead::ZELSprinklerHead(const ZELVector2& centre, Window* view)
    : ZELMetafileGrobj(44, 1, centre, ZELVector3(0.5f, 0.5f, 0.5f), SymbolMetafile(SprinklerSymbolIndex),
                       SymbolMetafile(SprinklerEmptySymbolIndex), view),
      mRadius(SprinklerStartRadius),
      mStartSweep(0, float(SprinklerStartRadius)),
      mStopSweep(0, float(SprinklerStartRadius))
{
}

const char* ZELSprinklerHead::TypeName() const
{
    return "Sprinkler Head";
}

ZELGrobj* ZELSprinklerHead::Clone() const
{
    return new ZELSprinklerHead(*this);
}

const char* ZELSprinklerHead::ModelTag() const
{
    return "SPRNK1_D";
}

bool ZELSprinklerHead::WriteRecord(std::ostream& out)
{
    ZELMetafileGrobj::WriteRecord(out);
    ZELRecordWriter w(out);
    w.Field("RADIUS:", mRadius);
    w.Field("STARTSWEEP:", mStartSweep);
    w.Field("STOPSWEEP:", mStopSweep);
    return WriteRecordEnd(out);
}

bool ZELSprinklerHead::ReadRecord(std::istream& in)
{
    ZELGrobj::ReadRecord(in);
    SetSymbol(SymbolMetafile(SprinklerSymbolIndex));
    SetSymbol2(SymbolMetafile(SprinklerEmptySymbolIndex));
    ZELRecordReader reader(in, this);
    std::int32_t radius = mRadius;
    ZELVector2 start = mStartSweep;
    ZELVector2 stop = mStopSweep;
    reader.Field("RADIUS:", radius);
    reader.Field("STARTSWEEP:", start);
    reader.Field("STOPSWEEP:", stop);
    if (reader.Good()) {
        // A head that throws a negative distance is a damaged record, not a design.
        if (radius < 0) {
            in.setstate(std::ios::failbit);
        } else {
            mRadius = radius;
            mStartSweep = start;
            mStopSweep = stop;
        }
    }
    return ReadRecordEnd(in);
}

Rectangle ZELSprinklerHead::CoverageRect() const
{
    return SprinklerSquare(GetCenter(), mRadius);
}

void ZELSprinklerHead::DrawPlan(const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr)
        return;
    if (SprinklerCoverageShown() && IsInRect(area)) {
        const Color water(ColorName::LightBlue);
        Brush hatch(water, BrushStyle::DiagonalCross);
        hatch.SetTransparent(true);
        const Pen previousPen = device->ChangePen(Pen(water, 0, PenStyle::Solid));
        const Brush previousBrush = device->ChangeFillInBrush(hatch);
        const Rectangle square = CoverageRect();
        if (SweepAngle() == 360.0) {
            device->DrawEllipse(square);
        } else {
            const ZELVector2 c = GetCenter();
            device->DrawPie(square, WorldToDevice(c + mStartSweep), WorldToDevice(c + mStopSweep));
        }
        device->SetFillInBrush(previousBrush);
        device->SetPen(previousPen);
    }
    ZELMetafileGrobj::DrawPlan(area, device);
}

const Rectangle& ZELSprinklerHead::ScreenRect() const
{
    if (!SprinklerCoverageShown())
        return ZELMetafileGrobj::ScreenRect();
    mCoverageRect = CoverageRect();
    return mCoverageRect;
}

Rectangle ZELSprinklerHead::ScreenExtent() const
{
    if (!SprinklerCoverageShown())
        return ZELMetafileGrobj::ScreenExtent();
    return CoverageRect().GetUnion(HandleRect(StartSweepHandle)).GetUnion(HandleRect(StopSweepHandle));
}

Rectangle ZELSprinklerHead::HandleRect(int handle) const
{
    if (handle == StartSweepHandle)
        return PointHandleRect(GetCenter() + mStartSweep);
    if (handle == StopSweepHandle)
        return PointHandleRect(GetCenter() + mStopSweep);
    return ZELMetafileGrobj::HandleRect(handle);
}

int ZELSprinklerHead::HandleHit(const Point& p) const
{
    if (!SprinklerCoverageShown())
        return -1;
    if (HandleRect(StartSweepHandle).IsInside(p))
        return StartSweepHandle;
    if (HandleRect(StopSweepHandle).IsInside(p))
        return StopSweepHandle;
    return -1;
}

void ZELSprinklerHead::DrawHandles(Window* window)
{
    if (window == nullptr)
        return;
    if (!SprinklerCoverageShown()) {
        window->Invert(ScreenExtent());
        return;
    }
    const Rectangle start = HandleRect(StartSweepHandle);
    const Rectangle stop = HandleRect(StopSweepHandle);
    window->Invert(start);
    // Two handles on one place would cancel each other out.
    if (!(stop == start))
        window->Invert(stop);
}

void ZELSprinklerHead::DrawDragOutline(const ZELVector2& from, const ZELVector2& to, OutputDevice* device)
{
    if (!SprinklerCoverageShown()) {
        ZELMetafileGrobj::DrawDragOutline(from, to, device);
        return;
    }
    if (device == nullptr)
        return;
    const ZELVector2 d = to - from;
    const Point offset = WorldToDeviceOffset(d);
    Rectangle square = CoverageRect();
    square.Move(offset.X(), offset.Y());
    ZELRubberBandStyle style(*device);
    if (SweepAngle() == 360.0) {
        device->DrawEllipse(square);
    } else {
        const ZELVector2 c = GetCenter() + d;
        device->DrawPie(square, WorldToDevice(c + mStartSweep), WorldToDevice(c + mStopSweep));
    }
}

bool ZELSprinklerHead::DraggedSweeps(int handle, const ZELVector2& d, ZELVector2& start, ZELVector2& stop,
                                     std::int32_t& radius) const
{
    start = mStartSweep;
    stop = mStopSweep;
    if (handle == StartSweepHandle)
        start += d;
    else if (handle == StopSweepHandle)
        stop += d;
    else
        return false;
    const ZELVector2 dragged = handle == StartSweepHandle ? start : stop;
    radius = std::int32_t(std::floor(double(dragged.Length().ToFloat()) + 0.5));
    if (radius < 1)
        radius = 1;
    const ZELScalar r = float(radius);
    for (ZELVector2* v : {&start, &stop})
        if (v->Length() > SprinklerShortestSweep)
            *v = Unit(*v) * r;
    return true;
}

void ZELSprinklerHead::ShowResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, const ZELVector2&,
                                        OutputDevice* device)
{
    if (IsNotResizeable() || !SprinklerCoverageShown() || device == nullptr)
        return;
    ZELVector2 start;
    ZELVector2 stop;
    std::int32_t radius = 0;
    if (!DraggedSweeps(handle, to - from, start, stop, radius)) {
        InfoBox(nullptr, "Error: Bad HandleLoc passed to ZELSprinklerHead::ShowResizeHandle").Execute();
        return;
    }
    const ZELVector2 c = GetCenter();
    {
        ZELRubberBandStyle style(*device);
        const Rectangle square = SprinklerSquare(c, radius);
        device->DrawPie(square, WorldToDevice(c + start), WorldToDevice(c + stop));
        DrawLengthLabel(device, c, c + (handle == StartSweepHandle ? start : stop), false);
    }
    AddStatusFields();
    ShowStatusSize(radius, SprinklerSweepDegrees(start, stop), 0.0);
}

void ZELSprinklerHead::ResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, ZELPlanView* view)
{
    if (IsNotResizeable() || !SprinklerCoverageShown())
        return;
    const ZELVector2 d = to - from;
    ZELVector2 start;
    ZELVector2 stop;
    std::int32_t radius = 0;
    if (!DraggedSweeps(handle, d, start, stop, radius)) {
        InfoBox(nullptr, "Error: Bad HandleLoc passed to ZELSprinklerHead::ResizeHandle").Execute();
        RemoveStatusFields();
        return;
    }
    if (d.x != 0.0f || d.y != 0.0f) {
        ZELPlanView& plan = ViewOrCurrent(view);
        plan.InvalidateRect(GrowByOnePixel(ScreenExtent()));
        mStartSweep = start;
        mStopSweep = stop;
        mRadius = radius;
        plan.InvalidateRect(GrowByOnePixel(ScreenExtent()));
        plan.SetModified(true);
    }
    RemoveStatusFields();
}

void ZELSprinklerHead::AddStatusFields()
{
    if (TheStatusDisplay == nullptr)
        return;
    TheStatusDisplay->InsertField(RangeFieldId, LengthReadoutTemplate("Range: "), 1);
    TheStatusDisplay->InsertField(SweepFieldId, "Sweep:  888 degrees", 1);
}

void ZELSprinklerHead::RemoveStatusFields()
{
    if (TheStatusDisplay == nullptr)
        return;
    for (std::uint16_t id : {RangeFieldId, SweepFieldId})
        if (TheStatusDisplay->HasField(id))
            TheStatusDisplay->RemoveField(id);
}

void ZELSprinklerHead::ShowStatusSize(double range, double sweep, double)
{
    if (TheStatusDisplay == nullptr)
        return;
    TheStatusDisplay->SetFieldText(RangeFieldId, "Range: " + FormatLength(float(range)));
    TheStatusDisplay->SetFieldText(SweepFieldId, "Sweep: " + std::to_string(long(sweep + 0.5)) + " degrees");
}

// The stretch pointer over a sector handle, as over a line's end.
Pointer ZELSprinklerHead::UpdatePointer(const Point& p)
{
    if (HandleHit(p) != -1 && IsAtMostOneSelected())
        return LoadEditPointer(EditPointer::Stretch);
    return Pointer();
}

void ZELSprinklerHead::AddMaterials(ZELEstimateSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddItemLine(std::to_string(mRadius) + "' radius " + std::to_string(SprinklerWholeDegrees(SweepAngle())) +
                          " sweep " + TypeName(),
                      "", 1.0, this);
}

void ZELSprinklerHead::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Water Needs", "water_needs");
    sink->AddHelpTopic("Help", 6300);
}

void ZELSprinklerHead::Inspect()
{
    OpenInspector(InspectorKind::Sprinkler, *this);
}

double ZELSprinklerHead::SweepAngle() const
{
    return SprinklerSweepDegrees(mStartSweep, mStopSweep);
}

std::int32_t ZELSprinklerHead::GetRadius() const
{
    return mRadius;
}

void ZELSprinklerHead::SetRadius(std::int32_t radius)
{
    // A head throws at least a foot and at most a hundred: no range leaves it without its coverage.
    mRadius = std::clamp(radius, MinRadius, MaxRadius);
}
