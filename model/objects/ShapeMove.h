#pragma once

#include "PlanCoordinates.h"
#include "ZELBoundsGrobj.h"
#include "ZELPlanView.h"
#include "ZELVector2.h"

// The move of an object whose outline is rebuilt from its own points (a line, a run, an outline):
// nothing for a drag by nothing; otherwise the design is marked when markModified says so, the old
// extent repaints, POSITION and the points (through movePoints) go by the drag, the outline is
// rebuilt and the new extent repaints.
template <typename MovePoints>
void MoveShapeBy(ZELBoundsGrobj& object, const ZELVector2& d, ZELPlanView* view, bool markModified,
                 MovePoints movePoints)
{
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    ZELPlanView& plan = ViewOrCurrent(view);
    if (markModified)
        plan.SetModified(true);
    plan.InvalidateRect(GrowByOnePixel(object.ScreenExtent()));
    object.SetPosition(object.GetPosition() + d);
    movePoints(d);
    object.RecalcOutline();
    plan.InvalidateRect(GrowByOnePixel(object.ScreenExtent()));
}
