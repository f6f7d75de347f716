#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Sculpture", placed by its centre with a click; a masked picture in 3D.
class ZELSculpture : public ZELAccentGrobj
{
public:
    ZELSculpture(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Sculpture), centre, view) {}
    ZELSculpture() : ZELAccentGrobj(AccentKindOf(Accent::Sculpture)) {}
    ZELSculpture(const ZELSculpture& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
