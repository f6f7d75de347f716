#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Sundial", placed by its centre with a click; a model in 3D.
class ZELSundial : public ZELAccentGrobj
{
public:
    ZELSundial(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Sundial), centre, view) {}
    ZELSundial() : ZELAccentGrobj(AccentKindOf(Accent::Sundial)) {}
    ZELSundial(const ZELSundial& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
