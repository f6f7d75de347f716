#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Medium Round Boulder", placed by its centre with a click; a model in 3D.
class ZELMediumRoundBoulder : public ZELAccentGrobj
{
public:
    ZELMediumRoundBoulder(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::MediumRoundBoulder), centre, view) {}
    ZELMediumRoundBoulder() : ZELAccentGrobj(AccentKindOf(Accent::MediumRoundBoulder)) {}
    ZELMediumRoundBoulder(const ZELMediumRoundBoulder& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
