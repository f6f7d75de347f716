#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Bench": a deck bench, a decking top on posts; its fill and ground surface 18.
class ZELBench : public ZELAreaGrobj
{
public:
    ZELBench() : ZELAreaGrobj(false) {}
    ZELBench(const ZELBench& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
    void Inspect() override;
};
