#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Whirli-gig", a picture placed with a click.
class ZELWhirligig : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1.25 x 2 x 4 ft.
    ZELWhirligig(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.25f, 2.0f, 4.0f), view)
    {
    }
    ZELWhirligig() = default;
    ZELWhirligig(const ZELWhirligig& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
