#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Adult", a picture placed with a click.
class ZELAdult : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 2.16 x 0.75 x 5.7 ft.
    ZELAdult(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(2.16f, 0.75f, 5.7f), view)
    {
    }
    ZELAdult() = default;
    ZELAdult(const ZELAdult& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
