#pragma once

#include "ZELAreaGrobj.h"

// The base of the area kinds built in a material chosen from a short list of the kind: patios,
// paths, stairs and raised beds.
class ZELTypedAreaGrobj : public ZELAreaGrobj
{
public:
    ZELTypedAreaGrobj() : ZELAreaGrobj(false) {}
    ZELTypedAreaGrobj(const ZELTypedAreaGrobj& other) = default;

    // The construction inspector in its area form.
    void Inspect() override;
};
