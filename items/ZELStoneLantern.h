#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Stone Lantern", a picture placed with a click.
class ZELStoneLantern : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1.33 x 1.33 x 1.83 ft.
    ZELStoneLantern(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.33f, 1.33f, 1.83f), view)
    {
    }
    ZELStoneLantern() = default;
    ZELStoneLantern(const ZELStoneLantern& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
