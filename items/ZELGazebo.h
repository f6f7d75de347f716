#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Gazebo", a picture placed with a click.
class ZELGazebo : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 47, 12 x 12 x 12 ft.
    ZELGazebo(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(47, 1, centre, ZELVector3(12.0f, 12.0f, 12.0f), view)
    {
    }
    ZELGazebo() = default;
    ZELGazebo(const ZELGazebo& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
