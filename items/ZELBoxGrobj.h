#pragma once

#include "ZELLineGrobj.h"

// The base of the furniture kinds: a box on the ground whose line runs from its centre along its
// direction.
class ZELBoxGrobj : public ZELLineGrobj
{
public:
    ZELBoxGrobj() = default;
    ZELBoxGrobj(const ZELBoxGrobj& other) = default;

    // The line's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // The line from the centre along the direction, until the kinds draw their footprints.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void Inspect() override;
    bool AllowsHeightOffGround() const override;
};
