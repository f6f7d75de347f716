#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Short Column", placed by its centre with a click; a model in 3D.
class ZELShortColumn : public ZELAccentGrobj
{
public:
    ZELShortColumn(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::ShortColumn), centre, view) {}
    ZELShortColumn() : ZELAccentGrobj(AccentKindOf(Accent::ShortColumn)) {}
    ZELShortColumn(const ZELShortColumn& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
