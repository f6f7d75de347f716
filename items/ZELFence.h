#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Fence": a fence of posts and panels along its run.
class ZELFence : public ZELWallGrobj
{
public:
    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void Inspect() override;
};
