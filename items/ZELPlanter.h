#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Planter", a box placed by its centre and direction.
class ZELPlanter : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 1.3 x 3.5 x 1 ft.
    ZELPlanter(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 1.3, 3.5, 1.0, view)
    {
    }
    ZELPlanter() = default;
    ZELPlanter(const ZELPlanter& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
