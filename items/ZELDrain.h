#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Drain", placed by its centre with a click; no 3D part.
class ZELDrain : public ZELAccentGrobj
{
public:
    ZELDrain(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Drain), centre, view) {}
    ZELDrain() : ZELAccentGrobj(AccentKindOf(Accent::Drain)) {}
    ZELDrain(const ZELDrain& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
