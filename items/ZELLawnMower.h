#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Lawn Mower", placed by its centre with a click; a model in 3D.
class ZELLawnMower : public ZELAccentGrobj
{
public:
    ZELLawnMower(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::LawnMower), centre, view) {}
    ZELLawnMower() : ZELAccentGrobj(AccentKindOf(Accent::LawnMower)) {}
    ZELLawnMower(const ZELLawnMower& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
