#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Dog", a picture placed with a click.
class ZELDog : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1.58 x 2 x 2.7 ft.
    ZELDog(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.58f, 2.0f, 2.7f), view)
    {
    }
    ZELDog() = default;
    ZELDog(const ZELDog& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
