#include "ZELCamera.h"

#include "AnnotationRules.h"
#include "ObjectSelection.h"
#include "OutputDevice.h"
#include "PlanCoordinates.h"
#include "Window.h"
#include "ZELMatrix2.h"
#include "ZELPlanView.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"
#include "ZELRubberBandStyle.h"
#include "ZELSceneLink.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace {

constexpr std::uint32_t CameraMask = 0x100;
constexpr float EyeHeight = 6.0f;
constexpr ZELScalar CameraLeastDirection = 0.1f;
const ZELVector2 NorthEast(1, 1);

// Feet, in the camera's frame: the body behind the eye and the lens hood ahead of it, one polygon.
const ZELVector2 Outline[16] = {
    {-2.6f, -2.1f},          {-2.81948f, -1.807363f}, {-2.81948f, -0.61242f}, {-2.552277f, -0.36074f},
    {-1.03621f, -0.36079f},  {-1.03622f, 1.09021f},   {-1.672379f, 1.92106f}, {-1.670401f, 2.17541f},
    {1.89889f, 2.17576f},    {1.89889f, 1.89939f},    {1.27973f, 1.10276f},   {1.2811f, -0.38211f},
    {2.81388f, -0.38072f},   {3.06987f, -0.649f},     {3.06987f, -1.843942f}, {2.86258f, -2.1f},
};

// The 3D view hears of every change of the design's camera object, so that a walk under way never
// writes one design's viewpoint into the next design's camera.
void TellSceneOfCamera()
{
    if (TheSceneLink != nullptr)
        TheSceneLink->CameraObjectChanged();
}

// The point ahead of the eye along d, or toward the north-east when d has no direction.
ZELVector2 PointAhead(const ZELVector2& start, const ZELVector2& d)
{
    const ZELScalar length = d.Length();
    const ZELVector2 u = length > CameraLeastDirection ? d / length : NorthEast / NorthEast.Length();
    return start + ZELScalar(ZELCamera::AheadLength) * u;
}

// A tilt that is not a finite number reads as none.
bool ReadTilt(const std::string& token, float& tilt)
{
    float value = 0.0f;
    const char* end = token.data() + token.size();
    const auto [at, error] = std::from_chars(token.data(), end, value);
    if (error != std::errc() || at != end || !std::isfinite(value))
        return false;
    tilt = value;
    return true;
}

} // namespace

ZELCamera::ZELCamera(const ZELVector2& a, const ZELVector2& b, Window* view) : ZELArrow(a, b, view)
{
    mMask = CameraMask;
    TheCamera = this;
    TellSceneOfCamera();
    SetHeightOffGround(EyeHeight);
    mStop = PointAhead(mStart, b - a);
    RecalcOutline();
}

ZELCamera::ZELCamera()
{
    TheCamera = this;
    TellSceneOfCamera();
}

ZELCamera::~ZELCamera()
{
    // Deleting the second camera of a file leaves the design's.
    if (TheCamera == this) {
        TheCamera = nullptr;
        TellSceneOfCamera();
    }
}

const char* ZELCamera::TypeName() const
{
    return "Camera";
}

void ZELCamera::DrawHandles(Window* window)
{
    if (window == nullptr)
        return;
    window->Invert(HandleRect(TurnHandle));
    ZELRubberBandStyle style(*window);
    window->DrawPolygon(WorldToDevicePolygon(BuildOutline(mStart, mStop)));
}

bool ZELCamera::WriteRecord(std::ostream& out)
{
    ZELLineGrobj::WriteRecord(out);
    ZELRecordWriter(out).Field("TILT:", mTilt);
    WriteAnnotationText(out, std::string());
    return WriteRecordEnd(out);
}

bool ZELCamera::ReadRecord(std::istream& in)
{
    ZELLineGrobj::ReadRecord(in);
    ZELRecordReader reader(in, this);
    // A record without the tilt line has the text's keyword in its place.
    reader.UncheckedField();
    if (ZELRecordReader::LastToken() == "TILT:") {
        reader.UncheckedField();
        const std::string value = ZELRecordReader::LastToken();
        // A damaged tilt leaves 0 and the reading goes on; one that is missing altogether has
        // left the text's keyword read already.
        if (ReadTilt(value, mTilt) || value.find("STRING:") == std::string::npos)
            reader.UncheckedField();
    }
    std::string dropped;
    reader.TextAfterToken("STRING:", dropped);
    mText.clear();
    mMask = CameraMask;
    return ReadRecordEnd(in);
}

bool ZELCamera::MarksModified() const
{
    return false;
}

const Rectangle& ZELCamera::ScreenRect() const
{
    static Rectangle shared;
    shared = ScreenExtent();
    return shared;
}

Rectangle ZELCamera::ScreenExtent() const
{
    return HandleRect(TurnHandle).GetUnion(WorldToDeviceRect(BuildOutline(mStart, mStop).Bounds()));
}

ZELGrobj* ZELCamera::Clone() const
{
    return new ZELCamera(*this);
}

void ZELCamera::DrawDragOutline(const ZELVector2& from, const ZELVector2& to, OutputDevice* device)
{
    if (device == nullptr)
        return;
    const ZELVector2 d = to - from;
    ZELRubberBandStyle style(*device);
    device->DrawPolygon(WorldToDevicePolygon(BuildOutline(mStart + d, mStop + d)));
}

int ZELCamera::HandleHit(const Point& p) const
{
    return HandleRect(TurnHandle).IsInside(p) ? TurnHandle : -1;
}

void ZELCamera::ResizeHandle(int handle, const ZELVector2& from, const ZELVector2& to, ZELPlanView* view)
{
    ZELLineGrobj::ResizeHandle(handle, from, to, view);
    ZELPlanView& plan = ViewOrCurrent(view);
    plan.InvalidateRect(GrowByOnePixel(ScreenExtent()));
    mStop = PointAhead(mStart, mStop - mStart);
    RecalcOutline();
    plan.InvalidateRect(GrowByOnePixel(ScreenExtent()));
}

void ZELCamera::DrawPlan(const Rectangle&, OutputDevice* device)
{
    if (device == nullptr)
        return;
    const Pen pen = device->ChangePen(Pen(Color(ColorName::Black), 0, PenStyle::Solid));
    const Brush brush = device->ChangeFillInBrush(Brush(Color(ColorName::LightRed), BrushStyle::Solid));
    device->DrawPolygon(WorldToDevicePolygon(BuildOutline(mStart, mStop)));
    device->SetPen(pen);
    device->SetFillInBrush(brush);
}

float ZELCamera::GetRotation() const
{
    const ZELVector2 d = mStop - mStart;
    const ZELScalar length = d.Length();
    const ZELVector2 u = length > 0.001f ? d / length : ZELVector2(1, 0);
    const double c = std::clamp(-double(u.y), -1.0, 1.0);
    double a = std::acos(c);
    if (u.x < 0.0f)
        a = 6.283185308 - a;
    return static_cast<float>(a);
}

bool ZELCamera::AllowsCopyAndDelete() const
{
    return this != TheCamera;
}

Pointer ZELCamera::UpdatePointer(const Point& p)
{
    if (HandleHit(p) == TurnHandle && IsAtMostOneSelected())
        return SpinPointer();
    return Pointer();
}

void ZELCamera::RecalcOutline()
{
    SetBoundsPolygon(BuildOutline(mStart, mStop));
}

ZELPolygon2 ZELCamera::BuildOutline(const ZELVector2& start, const ZELVector2& stop)
{
    const ZELTransform2 frame = PointingFrame(start, stop, NorthEast);
    ZELPolygon2 polygon;
    for (const ZELVector2& p : Outline)
        polygon.InsertVertex(frame * p, -1);
    return polygon;
}

void ZELCamera::SetRotation(float angle)
{
    const ZELVector2 v = ZELMatrix2::Rotation(double(angle)) * ZELVector2(0, 1);
    mStop = mStart + ZELScalar(AheadLength) * v;
    RecalcOutline();
}
