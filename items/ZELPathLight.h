#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Path Light", a picture placed with a click.
class ZELPathLight : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 45, 0.75 x 0.75 x 1.5 ft.
    ZELPathLight(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(45, 1, centre, ZELVector3(0.75f, 0.75f, 1.5f), view)
    {
    }
    ZELPathLight() = default;
    ZELPathLight(const ZELPathLight& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
