#pragma once

#include "ZELBoxGrobj.h"

// The furniture kind "Mailbox", a box placed by its centre and direction.
class ZELMailbox : public ZELBoxGrobj
{
public:
    // The tool's item at the press, facing the release point: LAYER 35, 0.5 x 1.5 x 3 ft.
    ZELMailbox(const ZELVector2& centre, const ZELVector2& direction, Window* view)
        : ZELBoxGrobj(35, 1, centre, direction, 0.5, 1.5, 3.0, view)
    {
    }
    ZELMailbox() = default;
    ZELMailbox(const ZELMailbox& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
