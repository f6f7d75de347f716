#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Deck": a wooden deck standing up from the ground to its HEIGHT; its plan fill 18.
class ZELDeck : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: a deck on the plants' layer, re-sorted with them by height, LAYER 34, 12 x
    // 8 ft for a click.
    ZELDeck(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELDeck() : ZELAreaGrobj(false) {}
    ZELDeck(const ZELDeck& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // Lattice sides and a decking top, standing on the ground; it marks no ground.
    void AddToScene(r3d::Scene* scene) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
    // A deck stands among the plants by its height, so a new height sorts them again.
    void Inspect() override;
};
