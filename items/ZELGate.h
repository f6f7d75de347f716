#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Gate": a gate in a fence or wall.
class ZELGate : public ZELWallGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void Inspect() override;
};
