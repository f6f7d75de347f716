#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Bird Table", a picture placed with a click.
class ZELBirdTable : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 0.67 x 0.67 x 5 ft.
    ZELBirdTable(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(0.67f, 0.67f, 5.0f), view)
    {
    }
    ZELBirdTable() = default;
    ZELBirdTable(const ZELBirdTable& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
