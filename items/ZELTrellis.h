#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Trellis": a flat trellis for climbing plants.
class ZELTrellis : public ZELWallGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void Inspect() override;
};
