#include "PlantParts.h"

#include "FindPlantsDialog.h"
#include "GrowthOverTimeDialog.h"
#include "MyPlantDialog.h"
#include "PlantTextures.h"
#include "ProgramParts.h"
#include "ShellGlobals.h"
#include "ToolBookPart.h"
#include "ZELPlantDatabase.h"

void RegisterPlantParts()
{
    // The design model asks the database about records from now on; the database leaves the seam
    // when it goes at program end.
    ThePlantRecords = &ThePlantDatabase;
    // The choice of a default plant presses its planting tool in the tool book.
    ThePlantDatabase.SetToolSelector([](std::uint16_t toolId) {
        if (TheToolBook)
            TheToolBook->SelectTool(toolId);
    });
    ProgramParts& parts = TheProgramParts;
    parts.openPlantDatabase = [](const std::string& path) { return ThePlantDatabase.Open(path); };
    parts.setDefaultPlant = [](int record, bool selectTool) {
        if (record >= 0)
            ThePlantDatabase.SetDefaultPlant(unsigned(record), selectTool);
    };
    parts.recordOfPlantIndex = [](int plantIndex) { return ThePlantDatabase.RecordOfPlantIndex(plantIndex); };
    parts.runFindPlantsDialog = [](Window& parent, int kindMask, int& record) {
        return RunFindPlants(parent, record, unsigned(kindMask), 0);
    };
    parts.runGrowthOverTimeDialog = [](Window& parent) { GrowthOverTimeDialog(&parent).Execute(); };
    parts.checkPlantTextures = [] { CheckPlantTextures(stdout); };
    parts.runMyPlantDialog = [](Window& parent) { return MyPlantDialog(&parent).RunAdd(); };
}
