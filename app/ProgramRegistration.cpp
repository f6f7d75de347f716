#include "ProgramRegistration.h"

#include "ItemKinds.h"
#include "ItemParts.h"
#include "PlanViewKinds.h"
#include "PlanViewParts.h"
#include "PlantKinds.h"
#include "PlantParts.h"
#include "View3DParts.h"

void RegisterProgramParts()
{
    RegisterPlanViewKinds();
    RegisterPlantKinds();
    RegisterItemKinds();
    RegisterPlanViewParts();
    RegisterView3DParts();
    RegisterPlantParts();
    RegisterItemParts();
}
