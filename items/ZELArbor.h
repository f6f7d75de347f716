#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Arbor": an arbor, a lattice top on posts at its HEIGHT; its plan fill 3.
class ZELArbor : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: an arbor top 8 ft up, LAYER 46, 4 x 8 ft for a click.
    ZELArbor(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELArbor() : ZELAreaGrobj(false) {}
    ZELArbor(const ZELArbor& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // A lattice top on posts at its corners; it marks no ground.
    void AddToScene(r3d::Scene* scene) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
    void Inspect() override;
};
