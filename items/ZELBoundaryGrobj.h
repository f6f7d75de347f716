#pragma once

#include "ZELThickPolygonGrobj.h"

// The base of the boundary outlines of the plan: drawn with a thickness, with no 3D form and no
// estimate.
class ZELBoundaryGrobj : public ZELThickPolygonGrobj
{
public:
    ZELBoundaryGrobj(std::int32_t layer, std::uint32_t mask, const ZELVector2& corner1, const ZELVector2& corner2,
                     const ZELVector2& defaultSize, std::int32_t thickness, Window* view)
        : ZELThickPolygonGrobj(layer, mask, corner1, corner2, defaultSize, thickness, view)
    {
    }
    ZELBoundaryGrobj() = default;
    ZELBoundaryGrobj(const ZELBoundaryGrobj& other) = default;

    const char* TypeName() const override = 0;
    std::string DisplayName() const override = 0;
    ZELGrobj* Clone() const override = 0;
    // The thick outline's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    // A boundary is no item: it has no name on the plan.
    void DrawLabel(const Rectangle& area, OutputDevice* device) override;
};
