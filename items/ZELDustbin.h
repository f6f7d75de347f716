#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Dustbin", placed by its centre with a click; a model in 3D.
class ZELDustbin : public ZELAccentGrobj
{
public:
    ZELDustbin(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Dustbin), centre, view) {}
    ZELDustbin() : ZELAccentGrobj(AccentKindOf(Accent::Dustbin)) {}
    ZELDustbin(const ZELDustbin& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
