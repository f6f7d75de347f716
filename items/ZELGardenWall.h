#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Garden Wall": a free-standing garden wall.
class ZELGardenWall : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 31, 3 ft high, 1 ft wide, brick.
    ZELGardenWall(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELGardenWall() = default;
    ZELGardenWall(const ZELGardenWall& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
