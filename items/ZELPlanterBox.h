#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Planter Box": a box of soil standing on the ground to its HEIGHT; its plan fill 22. No
// tool makes one (the tool of that name makes the furniture planter): it comes from a design or Paste.
class ZELPlanterBox : public ZELAreaGrobj
{
public:
    ZELPlanterBox() : ZELAreaGrobj(false) {}
    ZELPlanterBox(const ZELPlanterBox& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // Dark wooden sides and a mulch top, standing on the ground; it marks no ground.
    void AddToScene(r3d::Scene* scene) override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
    void Inspect() override;
};
