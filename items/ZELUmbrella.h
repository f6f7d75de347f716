#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Umbrella", placed by its centre with a click; a model in 3D.
class ZELUmbrella : public ZELAccentGrobj
{
public:
    ZELUmbrella(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Umbrella), centre, view) {}
    ZELUmbrella() : ZELAccentGrobj(AccentKindOf(Accent::Umbrella)) {}
    ZELUmbrella(const ZELUmbrella& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
