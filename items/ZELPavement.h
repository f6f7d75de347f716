#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Pavement": a pavement, in cement; its fill and ground surface 2.
class ZELPavement : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: 0.011 ft high, LAYER 6, 20 x 3 ft for a click.
    ZELPavement(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPavement() : ZELAreaGrobj(false) {}
    ZELPavement(const ZELPavement& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
};
