#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Jungle Gym", a box placed by its centre and direction.
class ZELJungleGym : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 10 x 10 x 8 ft.
    ZELJungleGym(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 10.0, 10.0, 8.0, view)
    {
    }
    ZELJungleGym() = default;
    ZELJungleGym(const ZELJungleGym& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
