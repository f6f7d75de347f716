#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Swings", a box placed by its centre and direction.
class ZELSwings : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 12 x 6 x 8 ft.
    ZELSwings(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 12.0, 6.0, 8.0, view)
    {
    }
    ZELSwings() = default;
    ZELSwings(const ZELSwings& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
