#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Water Meter", a picture placed with a click.
class ZELWaterMeter : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 29, MASK 8 (shown with the utilities), 2 x 0.75 x 1.5 ft.
    ZELWaterMeter(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(29, 8, centre, ZELVector3(2.0f, 0.75f, 1.5f), view)
    {
    }
    ZELWaterMeter() = default;
    ZELWaterMeter(const ZELWaterMeter& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
