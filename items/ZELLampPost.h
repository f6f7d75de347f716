#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Lamp Post", a picture placed with a click.
class ZELLampPost : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1 x 1 x 7 ft.
    ZELLampPost(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.0f, 1.0f, 7.0f), view)
    {
    }
    ZELLampPost() = default;
    ZELLampPost(const ZELLampPost& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
