#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Metal Table", a picture placed with a click.
class ZELMetalTable : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 40, 4 x 4 x 2.6 ft.
    ZELMetalTable(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(40, 1, centre, ZELVector3(4.0f, 4.0f, 2.6f), view)
    {
    }
    ZELMetalTable() = default;
    ZELMetalTable(const ZELMetalTable& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
