// How a hedge shows in the plan and slope views: the run, each plant of the row by its symbol or
// its trunk-and-crown figure, and each plant's shadow.
#include "ZELHedgeGrobj.h"

#include "OutputDevice.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "PlantKindRules.h"
#include "ZELLandscape.h"
#include "ZELPlantGrobj.h"
#include "ZELPlantRecord.h"
#include "ZELViewMode.h"

namespace {

// Lower plants cast no shadow worth drawing.
constexpr float HedgeLowestShadowCaster = 1.5f;
// Climbers lie on their support and cast none of their own.
constexpr std::uint32_t HedgeVineKind = 8;

bool HedgeFoliageShown()
{
    return (ThePaintMask & FoliageBit) != 0;
}

ZELVector2 HedgeShadowOffset(float height)
{
    return TheLandscape != nullptr ? TheLandscape->ShadowOffset(height) : ZELVector2(0, 0);
}

// A plant's square in plan coordinates: its top-left corner from its centre.
ZELVector2 HedgePlantTopLeft(const ZELVector2& centre, float width)
{
    return centre + ZELVector2(-width / 2.0f, width / 2.0f);
}

} // namespace

void ZELHedgeGrobj::DrawPlan(const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr || !ScreenExtent().IsOver(area))
        return;
    device->Push();
    device->SetPen(Pen(Color(ColorName::Green)));
    device->SetFillInBrush(Brush(Color(ColorName::Green)));
    ZELPolylineGrobj::DrawPlan(area, device);
    const float w = GetWidth().ToFloat();
    // A growing hedge keeps the places its plants had before they grew.
    const float r = mGrowing ? mSavedWidth : w;
    const Size size = WorldToDeviceSize(ZELVector2(w, w));
    for (const ZELVector2& centre : HedgePlantPositions(mPolyline, w, mSpacing, r))
        DrawPlantAt(WorldToDevice(HedgePlantTopLeft(centre, w)), size, area, device);
    device->Pop();
}

void ZELHedgeGrobj::DrawPlantAt(const Point& topLeft, const Size& size, const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr)
        return;
    const Rectangle square(topLeft, size);
    if (HedgeFoliageShown() && CurrentViewMode() == ZELViewMode::PlanView) {
        if (mSymbol != nullptr && square.IsOver(area))
            PlayMetafile(*mSymbol, topLeft, size, device);
        return;
    }
    ZELPlantGrobj::DrawTrunkAndCrown(*device, square);
}

bool ZELHedgeGrobj::CastsShadow() const
{
    return HedgeFoliageShown() && mPlantHeight > HedgeLowestShadowCaster &&
           PlantRecordOrEmpty(QuietPlantRecord()).kind != HedgeVineKind;
}

void ZELHedgeGrobj::DrawShadow(const Rectangle& area, OutputDevice* device)
{
    if (device == nullptr || !CastsShadow() || !ScreenExtent().IsOver(area))
        return;
    const float w = GetWidth().ToFloat();
    for (const ZELVector2& centre : PlantCentres())
        DrawPlantShadowAt(HedgePlantTopLeft(centre, w), device);
}

void ZELHedgeGrobj::DrawPlantShadowAt(const ZELVector2& topLeft, OutputDevice* device)
{
    if (device == nullptr)
        return;
    const float w = GetWidth().ToFloat();
    const ZELVector2 centre = topLeft + ZELVector2(w / 2.0f, -w / 2.0f);
    const ZELVector2 off = HedgeShadowOffset(mPlantHeight);
    const Size size = WorldToDeviceSize(ZELVector2(w, w));
    const Rectangle foot(WorldToDevice(topLeft), size);
    const Rectangle shadow(WorldToDevice(topLeft + off), size);
    ZELPlantGrobj::DrawShadowFigure(*device, centre, w, off, foot, shadow);
}

Rectangle ZELHedgeGrobj::ScreenExtent() const
{
    Rectangle extent = ZELScalingPolylineGrobj::ScreenExtent();
    if (HedgeFoliageShown() && (ThePaintMask & ShadowsBit) != 0 && !extent.IsEmpty()) {
        Rectangle shadow = extent;
        const Point d = WorldToDeviceOffset(HedgeShadowOffset(mPlantHeight));
        shadow.Move(d.X(), d.Y());
        extent.Union(shadow);
    }
    return extent;
}
