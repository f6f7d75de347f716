#pragma once

#include "ZELPolygonGrobj.h"

// An outline with a built height: the base of every area kind (lawns, patios, paths, decks,
// ponds, beds, ground covers). It fills its outline with its kind's plan fill style, which is
// also the surface its kind paints on the ground in 3D, and reports its area as one priced line.
// The kinds give the type name, the copy and the style index.
class ZELAreaGrobj : public ZELPolygonGrobj
{
public:
    // A drawing tool's area from a drag; it enters TheObjectList. The height is not made part of
    // SIZE: a kind that needs it there calls SetHeight.
    ZELAreaGrobj(float height, std::int32_t layer, std::uint32_t mask, const ZELVector2& corner1,
                 const ZELVector2& corner2, const ZELVector2& defaultSize, Window* view, bool slopeViewFill);
    // The reader's: an empty outline, HEIGHT left to the record.
    explicit ZELAreaGrobj(bool slopeViewFill);
    ZELAreaGrobj(const ZELAreaGrobj& other) = default;

    // The outline's record, HEIGHT, and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    // Marks the ground under the outline with the kind's surface while the ground is tessellated.
    void AddToScene(r3d::Scene* scene) override;
    // "<area> <type name>", quantity 1, at the object's own price.
    void AddMaterials(ZELEstimateSink* sink) override;
    ZELScalar GetHeight() const override;
    // Also the height of SIZE.
    void SetHeight(float height) override;

    // The kind's plan fill style, and the id of the surface it gives the ground.
    virtual int BrushIndex() const = 0;

    // Whether the slope view keeps the fill (water does); not part of the record.
    bool FillsInSlopeView() const { return mSlopeViewFill; }

protected:
    // The outline's record and HEIGHT, without the record end, for a kind whose own fields follow.
    void WriteAreaFields(std::ostream& out);
    void ReadAreaFields(std::istream& in);

private:
    bool mSlopeViewFill = false;
    ZELScalar mHeight;
};
