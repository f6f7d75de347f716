#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Fountain", a picture placed with a click.
class ZELFountain : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 43, 2.4 x 2.4 x 3.2 ft.
    ZELFountain(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(43, 1, centre, ZELVector3(2.4f, 2.4f, 3.2f), view)
    {
    }
    ZELFountain() = default;
    ZELFountain(const ZELFountain& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
