#pragma once

#include "Pen.h"
#include "ZELPolylineGrobj.h"

// The base of the utility lines: runs that mark where services cross the plot. They have no 3D
// form and no estimate.
class ZELUtilityGrobj : public ZELPolylineGrobj
{
public:
    // The utility tools' run from a drag: LAYER 49, MASK 8 (shown with the utilities), THICKNESS 8.
    ZELUtilityGrobj(const ZELVector2& start, const ZELVector2& stop, Window* view);
    ZELUtilityGrobj() = default;
    ZELUtilityGrobj(const ZELUtilityGrobj& other) = default;

    // The run's record and the record end.
    bool WriteRecord(std::ostream& out) override;
    bool ReadRecord(std::istream& in) override;
    // The run in the kind's colour and dash, 3 pixels wide, with a thin white line down its middle.
    void DrawPlan(const Rectangle& area, OutputDevice* device) override;
    void AddToScene(r3d::Scene* scene) override;
    void AddMaterials(ZELEstimateSink* sink) override;
    void Inspect() override;

    // The colour and dash of the kind's line; DrawPlan gives it its width.
    virtual Pen LinePen() const = 0;
};
