#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Flat Bridge", a box placed by its centre and direction.
class ZELFlatBridge : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 9 x 3 x 3 ft.
    ZELFlatBridge(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 9.0, 3.0, 3.0, view)
    {
    }
    ZELFlatBridge() = default;
    ZELFlatBridge(const ZELFlatBridge& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
