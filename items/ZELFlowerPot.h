#pragma once

#include "AccentKinds.h"
#include "ZELAccentGrobj.h"

// The accent kind "Flower Pot", placed by its centre with a click; a model in 3D.
class ZELFlowerPot : public ZELAccentGrobj
{
public:
    ZELFlowerPot(const ZELVector2& centre, Window* view) : ZELAccentGrobj(AccentKindOf(Accent::FlowerPot), centre, view) {}
    ZELFlowerPot() : ZELAccentGrobj(AccentKindOf(Accent::FlowerPot)) {}
    ZELFlowerPot(const ZELFlowerPot& other) = default;

    const char* TypeName() const override;
    bool ReadRecord(std::istream& in) override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    const char* ModelTag() const override;
    bool IsPictureAccent() const override;
};
