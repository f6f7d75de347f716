#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Sculpture", a picture placed with a click.
class ZELSculpture : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 2.3 x 1 x 7 ft.
    ZELSculpture(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(2.3f, 1.0f, 7.0f), view)
    {
    }
    ZELSculpture() = default;
    ZELSculpture(const ZELSculpture& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
