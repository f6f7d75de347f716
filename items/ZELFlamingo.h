#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Flamingo", placed by its centre with a click; a masked picture in 3D.
class ZELFlamingo : public ZELAccentGrobj
{
public:
    ZELFlamingo(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Flamingo), centre, view) {}
    ZELFlamingo() : ZELAccentGrobj(AccentKindOf(Accent::Flamingo)) {}
    ZELFlamingo(const ZELFlamingo& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
