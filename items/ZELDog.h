#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Dog", placed by its centre with a click; a masked picture in 3D.
class ZELDog : public ZELAccentGrobj
{
public:
    ZELDog(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Dog), centre, view) {}
    ZELDog() : ZELAccentGrobj(AccentKindOf(Accent::Dog)) {}
    ZELDog(const ZELDog& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
