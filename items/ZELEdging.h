#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Edging": a low edging along a bed or path.
class ZELEdging : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 5, 0.25 ft high, 2/3 ft wide, brick.
    ZELEdging(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELEdging() = default;
    ZELEdging(const ZELEdging& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
