#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Compost", a box placed by its centre and direction.
class ZELCompost : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 26, 3 x 3 x 3 ft.
    ZELCompost(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(26, 1, centre, direction, 3.0, 3.0, 3.0, view)
    {
    }
    ZELCompost() = default;
    ZELCompost(const ZELCompost& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
