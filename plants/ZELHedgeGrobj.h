#pragma once

#include "ZELScalingPolylineGrobj.h"

// A hedge: a row of equal plants along a run, the run's thickness being one plant's width.
class ZELHedgeGrobj : public ZELScalingPolylineGrobj
{
public:
    // The hedge tool's row of plants of a record along a drag: on the plants' layer, as wide as one
    // plant of the record and as high.
    ZELHedgeGrobj(int record, const ZELVector2& start, const ZELVector2& end, Window* view);
    ZELHedgeGrobj() = default;
    ZELHedgeGrobj(const ZELHedgeGrobj& other) = default;

    const char* TypeName() const override;
    ZELGrobj* Clone() const override;
    // The run's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // No plants in 3D and no estimate until the hedge carries its database record.
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
};
