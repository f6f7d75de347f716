#pragma once

#include "ZELAccentGrobj.h"

// The accent kind "Plastic Table", a picture placed with a click.
class ZELPlasticTable : public ZELAccentGrobj
{
public:
    // The tool's accent at a click: LAYER 40, 4 x 4 x 2.6 ft.
    ZELPlasticTable(const ZELVector2& centre, Window* view)
        : ZELAccentGrobj(40, 1, centre, ZELVector3(4.0f, 4.0f, 2.6f), view)
    {
    }
    ZELPlasticTable() = default;
    ZELPlasticTable(const ZELPlasticTable& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
