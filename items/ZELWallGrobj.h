#pragma once

#include "ZELPolylineGrobj.h"

// The base of the construction kinds drawn as a run on the ground: fences, walls, gates,
// railings, edgings and trellises.
class ZELWallGrobj : public ZELPolylineGrobj
{
public:
    ZELWallGrobj() = default;
    ZELWallGrobj(const ZELWallGrobj& other) = default;

    // The run's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // No panels in 3D and no estimate until the kinds carry their heights and materials.
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void Inspect() override;
};
