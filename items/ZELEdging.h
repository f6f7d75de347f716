#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Edging": a low border of wood, concrete, brick or stone along a bed or a
// path. In 3D it is a low solid wall in the look of its construction; its estimate is in
// proportion to the length, the wood timbers counted whole per segment.
class ZELEdging : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 5, 0.25 ft high, 2/3 ft wide, brick.
    ZELEdging(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELEdging() = default;
    ZELEdging(const ZELEdging& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;

protected:
    const TypeTable& Types() const override;
    const EstimateTable& Estimate() const override;
};
