#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Dustbin", a picture placed with a click.
class ZELDustbin : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1.5 x 1.5 x 2.5 ft.
    ZELDustbin(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.5f, 1.5f, 2.5f), view)
    {
    }
    ZELDustbin() = default;
    ZELDustbin(const ZELDustbin& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
