#pragma once

#include "ZELScalar.h"

// The plan view's grid, whose spacing the landscape offers to match to the ground grid's cells. The
// plan view implements it and sets ThePlanGrid.
class ZELPlanGrid
{
public:
    virtual ~ZELPlanGrid() = default;

    // Feet between grid lines.
    virtual ZELScalar GetGridSpacing() const = 0;
    // Repaints the plan view when the spacing changes.
    virtual void SetGridSpacing(ZELScalar spacing) = 0;

protected:
    ZELPlanGrid() = default;
    ZELPlanGrid(const ZELPlanGrid&) = default;
    ZELPlanGrid& operator=(const ZELPlanGrid&) = default;
};

// Null while there is no plan view: nothing is then asked about its spacing.
extern ZELPlanGrid* ThePlanGrid;

// Program-wide, not per view, both 6 ft at start: the distance of the plan's grid lines, which a
// design saves, and the step points snap to, which it does not.
extern ZELScalar TheGridSpacing;
extern ZELScalar TheSnapSpacing;
