#pragma once

#include "ZELAreaGrobj.h"

// The base of the area kinds built in a material chosen from a short list of the kind: patios,
// paths, stairs and raised beds.
class ZELTypedAreaGrobj : public ZELAreaGrobj
{
public:
    // A tool's area from a drag, MASK 1; the kind sets its material.
    ZELTypedAreaGrobj(float height, std::int32_t layer, const ZELVector2& corner1, const ZELVector2& corner2,
                      const ZELVector2& defaultSize, Window* view)
        : ZELAreaGrobj(height, layer, 1, corner1, corner2, defaultSize, view, false)
    {
    }
    ZELTypedAreaGrobj() : ZELAreaGrobj(false) {}
    ZELTypedAreaGrobj(const ZELTypedAreaGrobj& other) = default;

    // The construction inspector in its area form.
    void Inspect() override;
};
