#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Stairs": garden stairs, in wood unless another material is chosen; its fill and ground surface 17.
class ZELStairs : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 0.2 ft high, LAYER 8, 3 x 5 ft for a click, in wood.
    ZELStairs(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELStairs() = default;
    ZELStairs(const ZELStairs& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
};
