#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Park Bench", a box placed by its centre and direction.
class ZELParkBench : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 40, 6 x 2 x 2.5 ft.
    ZELParkBench(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(40, 1, centre, direction, 6.0, 2.0, 2.5, view)
    {
    }
    ZELParkBench() = default;
    ZELParkBench(const ZELParkBench& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
