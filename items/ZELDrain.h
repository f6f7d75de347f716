#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Drain", a picture placed with a click.
class ZELDrain : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 28, MASK 8 (shown with the utilities), 2 x 1.5 x 0.75 ft.
    ZELDrain(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(28, 8, centre, ZELVector3(2.0f, 1.5f, 0.75f), view)
    {
    }
    ZELDrain() = default;
    ZELDrain(const ZELDrain& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
