#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Flower Pot", a picture placed with a click.
class ZELFlowerPot : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1 x 1 x 0.75 ft.
    ZELFlowerPot(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.0f, 1.0f, 0.75f), view)
    {
    }
    ZELFlowerPot() = default;
    ZELFlowerPot(const ZELFlowerPot& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
