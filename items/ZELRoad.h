#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Road": a road, in asphalt; its fill and ground surface 13.
class ZELRoad : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: 0.01 ft high, LAYER 8, 20 x 10 ft for a click.
    ZELRoad(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELRoad() : ZELAreaGrobj(false) {}
    ZELRoad(const ZELRoad& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
};
