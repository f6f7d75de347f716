#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Spa", placed by its centre with a click; a model in 3D.
class ZELSpa : public ZELAccentGrobj
{
public:
    ZELSpa(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Spa), centre, view) {}
    ZELSpa() : ZELAccentGrobj(AccentKindOf(Accent::Spa)) {}
    ZELSpa(const ZELSpa& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
