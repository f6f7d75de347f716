#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Fountain", placed by its centre with a click; a model in 3D.
class ZELFountain : public ZELAccentGrobj
{
public:
    ZELFountain(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Fountain), centre, view) {}
    ZELFountain() : ZELAccentGrobj(AccentKindOf(Accent::Fountain)) {}
    ZELFountain(const ZELFountain& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
