#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Tall Boulder", a picture placed with a click.
class ZELTallBoulder : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 36, 3.5 x 2.5 x 4 ft.
    ZELTallBoulder(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(36, 1, centre, ZELVector3(3.5f, 2.5f, 4.0f), view)
    {
    }
    ZELTallBoulder() = default;
    ZELTallBoulder(const ZELTallBoulder& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
