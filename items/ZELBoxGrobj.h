#pragma once

#include "ZELLineGrobj.h"

// The base of the furniture kinds: a box on the ground whose line runs from its centre along its
// direction.
class ZELBoxGrobj : public ZELLineGrobj
{
public:
    // A furniture tool's item: centred on the press, facing the release point (east for a click),
    // its SIZE the kind's width across, length along the facing, and height.
    ZELBoxGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& centre, const ZELVector2& direction,
                double width, double length, double height, Window* view);
    ZELBoxGrobj() = default;
    ZELBoxGrobj(const ZELBoxGrobj& other) = default;

    // The line's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // The line from the centre along the direction, until the kinds draw their footprints.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    // The footprint turned to the facing, once the item knows its size; the line's band before.
    void RecalcOutline() override;

    // The width by length rectangle around centre, turned so that its length runs toward
    // direction: back left, front left, front right, back right.
    ZELPolygon2 BuildOutline(const ZELVector2& centre, const ZELVector2& direction) const;

    void Inspect() override;
    bool AllowsHeightOffGround() const override;

    double GetBoxWidth() const { return mBoxWidth; }
    double GetBoxLength() const { return mBoxLength; }

private:
    double mBoxWidth = 0;
    double mBoxLength = 0;
    double mBoxHeight = 0;
};
