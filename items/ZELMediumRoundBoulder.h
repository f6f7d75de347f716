#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Medium Round Boulder", a picture placed with a click.
class ZELMediumRoundBoulder : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 36, 4 x 4 x 3 ft.
    ZELMediumRoundBoulder(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(36, 1, centre, ZELVector3(4.0f, 4.0f, 3.0f), view)
    {
    }
    ZELMediumRoundBoulder() = default;
    ZELMediumRoundBoulder(const ZELMediumRoundBoulder& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
