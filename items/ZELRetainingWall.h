#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Retaining Wall": a wall that holds back the ground of a slope, in wood,
// brick veneer, gravity-stack concrete or stone. In 3D it stands as a solid wall in the look of its
// construction; its estimate counts modules of 8 ft per segment, the stone one the length itself.
class ZELRetainingWall : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 30, 3 ft high, 1 ft wide, gravity-stack concrete.
    ZELRetainingWall(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELRetainingWall() = default;
    ZELRetainingWall(const ZELRetainingWall& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;

protected:
    const TypeTable& Types() const override;
    const EstimateTable& Estimate() const override;
};
