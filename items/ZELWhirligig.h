#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Whirli-gig", placed by its centre with a click; a masked picture in 3D.
class ZELWhirligig : public ZELAccentGrobj
{
public:
    ZELWhirligig(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::Whirligig), centre, view) {}
    ZELWhirligig() : ZELAccentGrobj(AccentKindOf(Accent::Whirligig)) {}
    ZELWhirligig(const ZELWhirligig& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
