#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Path": a path, in flagstone unless another material is chosen; its fill and ground surface 25.
class ZELPath : public ZELTypedAreaGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
    // Their height is fixed: the inspector without its height row.
    void Inspect() override;
};
