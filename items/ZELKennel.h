#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Kennel", a box placed by its centre and direction.
class ZELKennel : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 27, 2.65 x 4.5 x 3.1 ft.
    ZELKennel(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(27, 1, centre, direction, 2.65, 4.5, 3.1, view)
    {
    }
    ZELKennel() = default;
    ZELKennel(const ZELKennel& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
