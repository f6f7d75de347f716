#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Vase-shaped Trellis", a box placed by its centre and direction.
class ZELVaseShapedTrellis : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 39, 3 x 0.17 x 4.5 ft.
    ZELVaseShapedTrellis(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(39, 1, centre, direction, 3.0, 0.17, 4.5, view)
    {
    }
    ZELVaseShapedTrellis() = default;
    ZELVaseShapedTrellis(const ZELVaseShapedTrellis& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
