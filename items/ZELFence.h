#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Fence": a fence of posts and panels along its run.
class ZELFence : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 37, 4 ft high, 0.33 ft wide, picket.
    ZELFence(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELFence() = default;
    ZELFence(const ZELFence& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void Inspect() override;
};
