#include "PlantParts.h"

#include "FindPlantsDialog.h"
#include "GrowthOverTimeDialog.h"
#include "MyPlantDialog.h"
#include "PlantTextures.h"
#include "ProgramParts.h"
#include "ZELPlantDatabase.h"

void RegisterPlantParts()
{
    // The design model asks the database about records from now on; the database leaves the seam
    // when it goes at program end.
    ThePlantRecords = &ThePlantDatabase;
    ProgramParts& parts = TheProgramParts;
    parts.openPlantDatabase = [](const std::string& path) { return ThePlantDatabase.Open(path); };
    parts.setDefaultPlant = [](int record, bool selectTool) {
        if (record >= 0)
            ThePlantDatabase.SetDefaultPlant(unsigned(record), selectTool);
    };
    parts.recordOfPlantIndex = [](int plantIndex) { return ThePlantDatabase.RecordOfPlantIndex(plantIndex); };
    parts.runFindPlantsDialog = [](Window& parent, int kindMask, int& record) -> short {
        FindPlantsDialog dialog(&parent, &record, unsigned(kindMask), false);
        const short result = dialog.Execute();
        // Only a plant that was really chosen becomes the default.
        return result == 1 && record >= 0 ? 1 : 0;
    };
    parts.runGrowthOverTimeDialog = [](Window& parent) { GrowthOverTimeDialog(&parent).Execute(); };
    parts.checkPlantTextures = [] { CheckPlantTextures(stdout); };
    parts.runMyPlantDialog = [](Window& parent) { return MyPlantDialog(&parent).RunAdd(); };
}
