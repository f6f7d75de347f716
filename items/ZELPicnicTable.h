#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Picnic Table", a box placed by its centre and direction.
class ZELPicnicTable : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 40, 4.5 x 5 x 2.4 ft.
    ZELPicnicTable(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(40, 1, centre, direction, 4.5, 5.0, 2.4, view)
    {
    }
    ZELPicnicTable() = default;
    ZELPicnicTable(const ZELPicnicTable& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
