#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "BBQ", a picture placed with a click.
class ZELBBQ : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 42, 2 x 2 x 4 ft.
    ZELBBQ(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(42, 1, centre, ZELVector3(2.0f, 2.0f, 4.0f), view)
    {
    }
    ZELBBQ() = default;
    ZELBBQ(const ZELBBQ& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
