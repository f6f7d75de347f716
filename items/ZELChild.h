#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Child", placed by its centre with a click; a masked picture in 3D.
class ZELChild : public ZELAccentGrobj
{
public:
    ZELChild(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Child), centre, view) {}
    ZELChild() : ZELAccentGrobj(AccentKindOf(Accent::Child)) {}
    ZELChild(const ZELChild& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
