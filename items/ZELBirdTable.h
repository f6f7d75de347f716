#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Bird Table", placed by its centre with a click; a model in 3D.
class ZELBirdTable : public ZELAccentGrobj
{
public:
    ZELBirdTable(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::BirdTable), centre, view) {}
    ZELBirdTable() : ZELAccentGrobj(AccentKindOf(Accent::BirdTable)) {}
    ZELBirdTable(const ZELBirdTable& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
