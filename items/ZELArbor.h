#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Arbor": an arbor, a lattice top on posts; its fill and ground surface 3.
class ZELArbor : public ZELAreaGrobj
{
public:
    ZELArbor() : ZELAreaGrobj(false) {}
    ZELArbor(const ZELArbor& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    int BrushIndex() const override;
    void Inspect() override;
};
