#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Tall Column", a picture placed with a click.
class ZELTallColumn : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1 x 1 x 8 ft.
    ZELTallColumn(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.0f, 1.0f, 8.0f), view)
    {
    }
    ZELTallColumn() = default;
    ZELTallColumn(const ZELTallColumn& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
