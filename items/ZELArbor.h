#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Arbor": an arbor, a lattice top on posts; its fill and ground surface 3.
class ZELArbor : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: an arbor top 8 ft up, LAYER 46, 4 x 8 ft for a click.
    ZELArbor(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELArbor() : ZELAreaGrobj(false) {}
    ZELArbor(const ZELArbor& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
    void Inspect() override;
};
