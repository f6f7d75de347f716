#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Driveway": a driveway, in cement; its fill and ground surface 2.
class ZELDriveway : public ZELAreaGrobj
{
public:
    // The tool's area from a drag: 0.011 ft high, LAYER 7, 8 x 12 ft for a click.
    ZELDriveway(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELDriveway() : ZELAreaGrobj(false) {}
    ZELDriveway(const ZELDriveway& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;
};
