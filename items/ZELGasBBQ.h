#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Gas BBQ", a box placed by its centre and direction.
class ZELGasBBQ : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 42, 3 x 1.5 x 4 ft.
    ZELGasBBQ(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(42, 1, centre, direction, 3.0, 1.5, 4.0, view)
    {
    }
    ZELGasBBQ() = default;
    ZELGasBBQ(const ZELGasBBQ& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
