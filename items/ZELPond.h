#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Pond": a garden pond; its fill and ground surface 11.
class ZELPond : public ZELAreaGrobj
{
public:
    // Filled in the slope view like a drawn pond: the flag is not in the record.
    ZELPond() : ZELAreaGrobj(true) {}
    // The tool's pond from a drag: the box of the drag, or for a click an irregular octagon centred on it;
    // LAYER 12, level with the ground.
    ZELPond(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPond(const ZELPond& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;

    // The new outline of a drag, with the middle of each side after its first corner.
    static ZELPolygon2 BuildOutline(const ZELVector2& corner1, const ZELVector2& corner2);
};
