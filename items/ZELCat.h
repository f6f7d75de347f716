#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Cat", placed by its centre with a click; a masked picture in 3D.
class ZELCat : public ZELAccentGrobj
{
public:
    ZELCat(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Cat), centre, view) {}
    ZELCat() : ZELAccentGrobj(AccentKindOf(Accent::Cat)) {}
    ZELCat(const ZELCat& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
