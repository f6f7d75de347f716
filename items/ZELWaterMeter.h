#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Water Meter", placed by its centre with a click; no 3D part.
class ZELWaterMeter : public ZELAccentGrobj
{
public:
    ZELWaterMeter(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::WaterMeter), centre, view) {}
    ZELWaterMeter() : ZELAccentGrobj(AccentKindOf(Accent::WaterMeter)) {}
    ZELWaterMeter(const ZELWaterMeter& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
