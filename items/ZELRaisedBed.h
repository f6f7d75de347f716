#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Raised Bed": a raised bed of soil; its fill and ground surface 22.
class ZELRaisedBed : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 1.2 ft high, LAYER 8, 4 x 3 ft for a click, in wood.
    ZELRaisedBed(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELRaisedBed() = default;
    ZELRaisedBed(const ZELRaisedBed& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
};
