#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Sculptural Fountain", a picture placed with a click.
class ZELSculpturalFountain : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 43, 9 x 9 x 5 ft.
    ZELSculpturalFountain(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(43, 1, centre, ZELVector3(9.0f, 9.0f, 5.0f), view)
    {
    }
    ZELSculpturalFountain() = default;
    ZELSculpturalFountain(const ZELSculpturalFountain& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
