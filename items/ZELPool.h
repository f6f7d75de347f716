#pragma once

#include "ZELAreaGrobj.h"

// The area kind "Pool": a swimming pool; its fill and ground surface 12.
class ZELPool : public ZELAreaGrobj
{
public:
    // Filled in the slope view like a drawn pool: the flag is not in the record.
    ZELPool() : ZELAreaGrobj(true) {}
    // The tool's pool from a drag: the box of the drag, or for a click an elongated twelve-sided shape
    // centred on it; LAYER 13, level with the ground.
    ZELPool(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELPool(const ZELPool& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    int BrushIndex() const override;

    // The new outline of a drag, with the middle of each side after its first corner.
    static ZELPolygon2 BuildOutline(const ZELVector2& corner1, const ZELVector2& corner2);
};
