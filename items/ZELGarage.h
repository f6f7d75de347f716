#pragma once

#include "ZELHouse.h"

// A garage: a house under another name, whose walls take garage doors.
class ZELGarage : public ZELHouse
{
public:
    // The garage tool's from a drag: a house whose box for a click is 12 x 10 ft.
    ZELGarage(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
        : ZELHouse(corner1, corner2, ZELVector2(12, 10), view)
    {
    }
    ZELGarage() = default;
    ZELGarage(const ZELGarage& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
};
