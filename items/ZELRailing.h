#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Railing": a railing along a deck or stair.
class ZELRailing : public ZELWallGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void Inspect() override;
};
