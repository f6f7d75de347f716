#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Stone Bench", a box placed by its centre and direction.
class ZELStoneBench : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 40, 5 x 1.5 x 1.5 ft.
    ZELStoneBench(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(40, 1, centre, direction, 5.0, 1.5, 1.5, view)
    {
    }
    ZELStoneBench() = default;
    ZELStoneBench(const ZELStoneBench& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
