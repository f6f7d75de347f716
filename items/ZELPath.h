#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Path": a garden path in flagstone, concrete, brick or gravel, estimated from its
// area and perimeter by its material. Designs name it "Walkway" too.
class ZELPath : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 0.2 ft high, LAYER 8, 3 x 12 ft for a click, in brick.
    ZELPath(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPath() = default;
    ZELPath(const ZELPath& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    // Their height is fixed: the inspector without its height row.
    void Inspect() override;

protected:
    const TypeTable& Types() const override;
};
