#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Flat Boulder", a picture placed with a click.
class ZELFlatBoulder : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 36, 5 x 3 x 2 ft.
    ZELFlatBoulder(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(36, 1, centre, ZELVector3(5.0f, 3.0f, 2.0f), view)
    {
    }
    ZELFlatBoulder() = default;
    ZELFlatBoulder(const ZELFlatBoulder& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
