#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Lamp Post", placed by its centre with a click; a model in 3D.
class ZELLampPost : public ZELAccentGrobj
{
public:
    ZELLampPost(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::LampPost), centre, view) {}
    ZELLampPost() : ZELAccentGrobj(AccentKindOf(Accent::LampPost)) {}
    ZELLampPost(const ZELLampPost& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
