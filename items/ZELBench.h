#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Bench": a deck bench, a decking seat on posts at its HEIGHT; its plan fill 18.
class ZELBench : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: a bench 1.5 ft high, LAYER 48, 5.5 x 2.5 ft for a click.
    ZELBench(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELBench() : ZELAreaGrobj(false) {}
    ZELBench(const ZELBench& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // A decking seat on posts at its corners; it marks no ground.
    void AddToScene(r3d::Scene* scene) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
    void Inspect() override;
};
