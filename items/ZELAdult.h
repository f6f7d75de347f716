#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Adult", placed by its centre with a click; a masked picture in 3D.
class ZELAdult : public ZELAccentGrobj
{
public:
    ZELAdult(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Adult), centre, view) {}
    ZELAdult() : ZELAccentGrobj(AccentKindOf(Accent::Adult)) {}
    ZELAdult(const ZELAdult& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
