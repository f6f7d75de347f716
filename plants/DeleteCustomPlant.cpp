#include "DeleteCustomPlant.h"

#include "AtomicFileWriter.h"
#include "CustomPlantFiles.h"
#include "ErrorBox.h"
#include "MainWindow.h"
#include "MessBox.h"
#include "ObjectSelection.h"
#include "PlantWalks.h"
#include "PlantingWalks.h"
#include "WarningBox.h"
#include "ShellGlobals.h"
#include "WaitPointer.h"
#include "ZELPlantDatabase.h"

#include <string>
#include <vector>

namespace {

constexpr const char* DeletionWriteError = "Error opening database for editing.\n\nPlease check that you have disk-space \n"
                                           "free and that custom\\newplant.db is not \ncopy-protected.";

bool DeletionFailed(const char* text, const std::string& reason = std::string())
{
    ErrorBox(TheMainWindow, WB_OK, AtomicFileWriter::WithReason(text, reason)).Execute();
    return false;
}

// The hedges, vines and ground covers of the plant stay in the design, standing for the replacement
// plant as a reopened design shows them: the user hears of it once, here, and not again when the
// design is opened.
void TellPlantingsOfDeletedPlant(int plantIndex, const std::string& name)
{
    const std::string plantings = PlantingsOfPlantIndex(plantIndex);
    if (plantings.empty())
        return;
    const int replacement = ThePlantDatabase.MappedRecord(ZELPlantDatabase::ReplacementPlantIndex);
    const std::string standIn = replacement >= 0 ? ThePlantDatabase.DisplayName(unsigned(replacement))
                                                 : std::string("a generic round tree");
    WarningBox(TheMainWindow, WB_OK,
               name + " is deleted, but this design still plants it in " + plantings + ". They stay, shown as " +
                   standIn + ", until another plant is chosen for them.")
        .Execute();
    ThePlantDatabase.TakeMissingPlantAsTold();
}

} // namespace

bool DeleteCustomPlant(int plantIndex)
{
    WaitPointer busy;
    MessBox question(TheMainWindow, WB_YES_NO | WB_DEF_NO, "Delete Record from Database",
                     "Are you sure you want to delete this database entry?\n\nRemoval is permanent and will erase "
                     "all instances\nof this plant type from your landscape.");
    if (question.Execute() != RET_YES)
        return false;

    const std::string path = CustomPlantFiles::DatabasePath();
    const std::optional<std::vector<std::string>> lines = CustomPlantFiles::ReadLines(path);
    if (!lines)
        return DeletionFailed("Error reading custom plant information.");
    const int found = CustomPlantFiles::FindRecordLine(*lines, plantIndex);
    if (found < 0)
        return DeletionFailed("Unable to locate record for editing.");
    // Only the count changes in the header: the lowest index stays, so that no later plant is given
    // the deleted one's.
    std::vector<std::string> records = CustomPlantFiles::RecordLines(*lines);
    records.erase(records.begin() + (found - CustomPlantFiles::HeaderLines));
    std::vector<std::string> written = CustomPlantFiles::WithHeader(0, records);
    written[0] = (*lines)[0];
    written[2] = (*lines)[2];
    std::string reason;
    if (!CustomPlantFiles::WriteLines(path, written, &reason))
        return DeletionFailed(DeletionWriteError, reason);

    const int record = ThePlantDatabase.MappedRecord(plantIndex);
    const std::string name = record >= 0 ? ThePlantDatabase.DisplayName(unsigned(record)) : std::string();
    // The plant has no record from now on, so that the design's plants of it are found missing.
    ThePlantDatabase.ForgetPlantIndex(plantIndex);
    DeleteMissingPlants(plantIndex);
    UpdateSelectionBar();
    if (!ThePlantDatabase.Reload())
        ErrorBox(TheMainWindow, WB_OK, "Error reading in database.  \n\nPlease exit program and restart.").Execute();
    TellPlantingsOfDeletedPlant(plantIndex, name);
    return true;
}
