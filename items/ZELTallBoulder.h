#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Tall Boulder", placed by its centre with a click; a model in 3D.
class ZELTallBoulder : public ZELAccentGrobj
{
public:
    ZELTallBoulder(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::TallBoulder), centre, view) {}
    ZELTallBoulder() : ZELAccentGrobj(AccentKindOf(Accent::TallBoulder)) {}
    ZELTallBoulder(const ZELTallBoulder& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
