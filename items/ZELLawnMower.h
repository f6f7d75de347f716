#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Lawn Mower", a picture placed with a click.
class ZELLawnMower : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 2.2 x 3.4 x 3 ft.
    ZELLawnMower(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(2.2f, 3.4f, 3.0f), view)
    {
    }
    ZELLawnMower() = default;
    ZELLawnMower(const ZELLawnMower& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
