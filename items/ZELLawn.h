#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Lawn": a lawn of green grass; its fill and ground surface 10.
class ZELLawn : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: 0.012 ft high, LAYER 0, 20 x 10 ft for a click.
    ZELLawn(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELLawn() : ZELAreaGrobj(false) {}
    ZELLawn(const ZELLawn& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
};
