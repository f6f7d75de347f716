#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Hose", a box placed by its centre and direction.
class ZELHose : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 2.1 x 0.85 x 2.33 ft.
    ZELHose(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 2.1, 0.85, 2.33, view)
    {
    }
    ZELHose() = default;
    ZELHose(const ZELHose& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
