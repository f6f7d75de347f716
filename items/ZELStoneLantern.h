#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Stone Lantern", placed by its centre with a click; a model in 3D.
class ZELStoneLantern : public ZELAccentGrobj
{
public:
    ZELStoneLantern(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::StoneLantern), centre, view) {}
    ZELStoneLantern() : ZELAccentGrobj(AccentKindOf(Accent::StoneLantern)) {}
    ZELStoneLantern(const ZELStoneLantern& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
