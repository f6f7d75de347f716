#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Metal Chair", a box placed by its centre and direction.
class ZELMetalChair : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 40, 1.5 x 1.42 x 3 ft.
    ZELMetalChair(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(40, 1, centre, direction, 1.5, 1.42, 3.0, view)
    {
    }
    ZELMetalChair() = default;
    ZELMetalChair(const ZELMetalChair& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
