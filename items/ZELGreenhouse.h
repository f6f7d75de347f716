#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Greenhouse", a box placed by its centre and direction.
class ZELGreenhouse : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 25, 12 x 8 x 6 ft.
    ZELGreenhouse(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(25, 1, centre, direction, 12.0, 8.0, 6.0, view)
    {
    }
    ZELGreenhouse() = default;
    ZELGreenhouse(const ZELGreenhouse& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
