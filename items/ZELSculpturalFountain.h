#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Sculptural Fountain", placed by its centre with a click; a model in 3D.
class ZELSculpturalFountain : public ZELAccentGrobj
{
public:
    ZELSculpturalFountain(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::SculpturalFountain), centre, view) {}
    ZELSculpturalFountain() : ZELAccentGrobj(AccentKindOf(Accent::SculpturalFountain)) {}
    ZELSculpturalFountain(const ZELSculpturalFountain& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
