#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Tall Column", placed by its centre with a click; a model in 3D.
class ZELTallColumn : public ZELAccentGrobj
{
public:
    ZELTallColumn(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::TallColumn), centre, view) {}
    ZELTallColumn() : ZELAccentGrobj(AccentKindOf(Accent::TallColumn)) {}
    ZELTallColumn(const ZELTallColumn& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
