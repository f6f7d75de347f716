#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "BBQ", placed by its centre with a click; a model in 3D.
class ZELBBQ : public ZELAccentGrobj
{
public:
    ZELBBQ(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::BBQ), centre, view) {}
    ZELBBQ() : ZELAccentGrobj(AccentKindOf(Accent::BBQ)) {}
    ZELBBQ(const ZELBBQ& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
