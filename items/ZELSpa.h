#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Spa", a picture placed with a click.
class ZELSpa : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 16, 5.5 x 5.5 x 3 ft.
    ZELSpa(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(16, 1, centre, ZELVector3(5.5f, 5.5f, 3.0f), view)
    {
    }
    ZELSpa() = default;
    ZELSpa(const ZELSpa& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
