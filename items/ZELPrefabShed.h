#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Pre-fab Shed", a box placed by its centre and direction.
class ZELPrefabShed : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 24, 7 x 7 x 6 ft.
    ZELPrefabShed(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(24, 1, centre, direction, 7.0, 7.0, 6.0, view)
    {
    }
    ZELPrefabShed() = default;
    ZELPrefabShed(const ZELPrefabShed& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
