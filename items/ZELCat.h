#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Cat", a picture placed with a click.
class ZELCat : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 2.16 x 1 x 1.33 ft.
    ZELCat(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(2.16f, 1.0f, 1.33f), view)
    {
    }
    ZELCat() = default;
    ZELCat(const ZELCat& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
