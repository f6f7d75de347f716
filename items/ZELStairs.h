#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Stairs": where garden stairs go, in the material chosen from its list, which gives
// its fill and ground surface.
class ZELStairs : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 0.2 ft high, LAYER 8, 3 x 5 ft for a click, in wood.
    ZELStairs(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELStairs() = default;
    ZELStairs(const ZELStairs& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // Stair materials are not itemised: the heading and two notes, whatever the material.
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;

protected:
    const TypeTable& Types() const override;
};
