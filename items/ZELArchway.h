#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Archway", a box placed by its centre and direction.
class ZELArchway : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 5 x 2 x 8 ft.
    ZELArchway(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 5.0, 2.0, 8.0, view)
    {
    }
    ZELArchway() = default;
    ZELArchway(const ZELArchway& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
