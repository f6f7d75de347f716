#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Flamingo", a picture placed with a click.
class ZELFlamingo : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1.78 x 1 x 2.8 ft.
    ZELFlamingo(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.78f, 1.0f, 2.8f), view)
    {
    }
    ZELFlamingo() = default;
    ZELFlamingo(const ZELFlamingo& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
