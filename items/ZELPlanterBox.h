#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Planter Box": a box of soil standing on the ground; its fill and ground surface 22.
class ZELPlanterBox : public ZELAreaGrobj
{
public:
    ZELPlanterBox() : ZELAreaGrobj(false) {}
    ZELPlanterBox(const ZELPlanterBox& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
    void Inspect() override;
};
