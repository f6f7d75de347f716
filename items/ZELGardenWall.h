#pragma once

#include "ZELWallGrobj.h"

// The construction kind "Garden Wall": a free-standing garden wall of brick with pilasters, of
// stone or of concrete block. In 3D it stands as a solid wall in the look of its construction; its
// estimate counts modules of 10 ft per segment, the stone one the length itself.
class ZELGardenWall : public ZELWallGrobj
{
public:
    // The tool's run from a drag: LAYER 31, 3 ft high, 1 ft wide, brick.
    ZELGardenWall(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELGardenWall() = default;
    ZELGardenWall(const ZELGardenWall& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;

protected:
    const TypeTable& Types() const override;
    const EstimateTable& Estimate() const override;
};
