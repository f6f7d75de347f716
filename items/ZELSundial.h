#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Sundial", a picture placed with a click.
class ZELSundial : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1 x 1 x 3.25 ft.
    ZELSundial(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.0f, 1.0f, 3.25f), view)
    {
    }
    ZELSundial() = default;
    ZELSundial(const ZELSundial& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
