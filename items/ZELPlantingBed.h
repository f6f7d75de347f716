#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Planting Bed": a bed of bare soil for planting; its fill and ground surface 22.
class ZELPlantingBed : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: 0.02 ft high, LAYER 2, 10 x 10 ft for a click.
    ZELPlantingBed(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPlantingBed() : ZELAreaGrobj(false) {}
    ZELPlantingBed(const ZELPlantingBed& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
};
