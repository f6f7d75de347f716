#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Patio": a paved patio in concrete, brick or stone, estimated from its area and
// perimeter by its material.
class ZELPatio : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 0.2 ft high, LAYER 8, 12 x 8 ft for a click, in concrete.
    ZELPatio(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPatio() = default;
    ZELPatio(const ZELPatio& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    // Their height is fixed: the inspector without its height row.
    void Inspect() override;

protected:
    const TypeTable& Types() const override;
};
