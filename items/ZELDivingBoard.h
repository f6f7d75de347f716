#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Diving Board", a box placed by its centre and direction.
class ZELDivingBoard : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 15, 2 x 10 x 1 ft.
    ZELDivingBoard(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(15, 1, centre, direction, 2.0, 10.0, 1.0, view)
    {
    }
    ZELDivingBoard() = default;
    ZELDivingBoard(const ZELDivingBoard& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
