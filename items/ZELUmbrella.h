#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Umbrella", a picture placed with a click.
class ZELUmbrella : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 41, 6.5 x 6.5 x 6.5 ft.
    ZELUmbrella(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(41, 1, centre, ZELVector3(6.5f, 6.5f, 6.5f), view)
    {
    }
    ZELUmbrella() = default;
    ZELUmbrella(const ZELUmbrella& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
