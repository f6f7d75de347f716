#pragma once

#include "ZELTypedAreaGrobj.h"

// The area kind "Raised Bed": a walled bed of soil standing on the ground, its walls in the material
// chosen from its list; its plan fill is soil (22) whatever the material.
class ZELRaisedBed : public ZELTypedAreaGrobj
{
public:
    // The tool's area from a drag: 1.2 ft high, LAYER 8, 4 x 3 ft for a click, in wood.
    ZELRaisedBed(const ZELVector2& corner1, const ZELVector2& corner2, Window* view);
    ZELRaisedBed() = default;
    ZELRaisedBed(const ZELRaisedBed& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // Walls of its material and a soil top, standing on the ground; it marks no ground.
    void AddToScene(r3d::Scene* scene) override;
    // The entry from the perimeter and the corners: walls, footing and fill of its material, with a
    // note where the list assumes another height than the bed's.
    void AddMaterials(ZELEstimateSink* sink) override;
    void AddHowToTopics(ZELHowToSink* sink) override;

    // The surface look of its walls by TYPE; 0 for a TYPE outside the list.
    unsigned RaisedBedSideMaterial() const;

protected:
    const TypeTable& Types() const override;
};
