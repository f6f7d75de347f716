#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Child", a picture placed with a click.
class ZELChild : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1.26 x 0.75 x 3 ft.
    ZELChild(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.26f, 0.75f, 3.0f), view)
    {
    }
    ZELChild() = default;
    ZELChild(const ZELChild& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
