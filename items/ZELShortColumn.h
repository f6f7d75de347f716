#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Short Column", a picture placed with a click.
class ZELShortColumn : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 35, 1 x 1 x 4 ft.
    ZELShortColumn(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(35, 1, centre, ZELVector3(1.0f, 1.0f, 4.0f), view)
    {
    }
    ZELShortColumn() = default;
    ZELShortColumn(const ZELShortColumn& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
