#pragma once

#include "ZELAreaGrobj.h"

// An area planted with one low plant at an even spacing.
class ZELGroundCover : public ZELAreaGrobj
{
public:
    // The ground cover tool's area from a drag: 0.02 ft high, LAYER 1, 6 x 6 ft for a click.
    ZELGroundCover(const ZELVector2& start, const ZELVector2& end, Window* view)
        : ZELAreaGrobj(0.02f, 1, 1, start, end, ZELVector2(6, 6), view, false)
    {
    }
    ZELGroundCover() : ZELAreaGrobj(false) {}
    ZELGroundCover(const ZELGroundCover& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
};
