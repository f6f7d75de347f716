#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Path": a path, in flagstone unless another material is chosen; its fill and ground surface 25.
class ZELPath : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 0.2 ft high, LAYER 8, 3 x 12 ft for a click, in brick.
    ZELPath(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPath() = default;
    ZELPath(const ZELPath& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
    // Their height is fixed: the inspector without its height row.
    void Inspect() override;
};
