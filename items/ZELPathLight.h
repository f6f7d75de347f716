#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Path Light", placed by its centre with a click; a model in 3D.
class ZELPathLight : public ZELAccentGrobj
{
public:
    ZELPathLight(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::PathLight), centre, view) {}
    ZELPathLight() : ZELAccentGrobj(AccentKindOf(Accent::PathLight)) {}
    ZELPathLight(const ZELPathLight& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
