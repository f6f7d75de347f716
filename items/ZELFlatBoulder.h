#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Flat Boulder", placed by its centre with a click; a model in 3D.
class ZELFlatBoulder : public ZELAccentGrobj
{
public:
    ZELFlatBoulder(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::FlatBoulder), centre, view) {}
    ZELFlatBoulder() : ZELAccentGrobj(AccentKindOf(Accent::FlatBoulder)) {}
    ZELFlatBoulder(const ZELFlatBoulder& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
