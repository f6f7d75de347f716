#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Retaining Wall": a wall that holds back the ground beside it.
class ZELRetainingWall : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 30, 3 ft high, 1 ft wide, gravity-stack concrete.
    ZELRetainingWall(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELRetainingWall() = default;
    ZELRetainingWall(const ZELRetainingWall& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
