#pragma once

#include "ZELHouseWalls.h"
#include "ZELPolygonGrobj.h"

// A house on the plot, given by its footprint: the corners at the even points of the outline and
// the middle of each wall between them. Windows, doors and the other attachments sit on its walls.
class ZELHouse : public ZELPolygonGrobj, public ZELHouseWalls
{
public:
    // A house tool's from a drag, or for a click the house's 40 x 25 ft box centred on it: LAYER 18,
    // MASK 4 (shown with the houses), the footprint then chosen by the tool.
    ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, Window* view, std::uint16_t tool);
    // The same with a box of another default size and no footprint template (the garage).
    ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, const ZELVector2& defaultSize, Window* view);
    ZELHouse() = default;
    ZELHouse(const ZELHouse& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // The footprint's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;

    // Wall s runs from corner 2s to the next corner.
    ZELScalar NearestWallSide(const ZELVector2& point, int* side, float* location) const override;

    // The footprint of the house tool: the drag box for the wide and the two-storey house, one of
    // the four L-shaped plans laid around c for the click tools.
    void BuildFootprint(std::uint16_t tool, const ZELVector2& c);
};
