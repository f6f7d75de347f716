#include "ItemParts.h"

#include "ItemInspectors.h"
#include "ProgramParts.h"
#include "ZELDebugPolygon.h"
#include "ZELPlanView.h"

void RegisterItemParts()
{
    TheInspectors = &TheItemInspectors;
    TheProgramParts.makeDebugPolygon = [](ZELPlanView& view) -> ZELGrobj* {
        return new ZELDebugPolygon(ZELVector2(50, 50), view.PlanWindow());
    };
}
