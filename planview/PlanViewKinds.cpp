#include "PlanViewKinds.h"

#include "ZELObjectFactory.h"
#include "ZELArrow.h"
#include "ZELBubble.h"
#include "ZELCamera.h"
#include "ZELCompassRose.h"
#include "ZELNote.h"

void RegisterPlanViewKinds()
{
    struct Entry
    {
        const char* className;
        ZELObjectFactory::Maker maker;
        // The constructor the kind's plan tool calls; null for a kind no creation tool makes.
        ZELObjectFactory::Placer placer;
    };
    static const Entry kinds[] = {
        {"ZELNote", MakeObjectKind<ZELNote>, nullptr},
        {"ZELArrow", MakeObjectKind<ZELArrow>, PlaceKindByDrag<ZELArrow>},
        {"ZELBubble", MakeObjectKind<ZELBubble>, PlaceKindByDrag<ZELBubble>},
        {"ZELCompassRose", MakeObjectKind<ZELCompassRose>, nullptr},
        {"ZELCamera", MakeObjectKind<ZELCamera>, nullptr},
    };
    for (const Entry& e : kinds) {
        ZELObjectFactory::Register(e.className, e.maker);
        ZELObjectFactory::RegisterPlacer(e.className, e.placer);
    }
}
