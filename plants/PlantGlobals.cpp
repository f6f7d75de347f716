// The plants' globals, defined in one place.
#include "ZELPlantDatabase.h"

ZELPlantDatabase ThePlantDatabase;
bool TheCustomDatabaseFlag = false;
