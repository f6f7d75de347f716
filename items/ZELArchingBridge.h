#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Arching Bridge", a box placed by its centre and direction.
class ZELArchingBridge : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 9 x 3 x 3.6 ft.
    ZELArchingBridge(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 9.0, 3.0, 3.6, view)
    {
    }
    ZELArchingBridge() = default;
    ZELArchingBridge(const ZELArchingBridge& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
