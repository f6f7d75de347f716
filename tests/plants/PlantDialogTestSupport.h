#pragma once

// The plant dialogs over a plant database of the test's own: the program's resources and font, the
// install tree the build laid out (its pictures and zone map), a settings file of the test's own, and
// the beeps and sounds recorded.
#include "Bitmap.h"
#include "DialogTestSupport.h"
#include "Folders.h"
#include "RecordingSoundSink.h"
#include "SoundService.h"
#include "SystemServices.h"
#include "ZELLandscape.h"
#include "ZELPlantDatabase.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace plantdialogtest {

// One record line: the columns a test sets, every other one a plain value.
struct DialogPlant
{
    int index = 1;
    std::string genus = "Testus";
    std::string species{};
    std::string variety{};
    std::string common = "Test Plant";
    float matureHeight = 10;
    unsigned kind = 1;
    unsigned sun = 1;
    unsigned foliage = 1;
    unsigned zones = 0x1f0;
    unsigned soil = 1;
    unsigned colours = 0;
    unsigned bloom = 0;
    unsigned use = 0;
    unsigned shape = 0x20;
    unsigned gardenType = 0;
    unsigned landscape = 0;
    std::string photo{};
    float customMark = 0;
    std::string pronunciation{};
    std::string disclaimer{};
    int plantNote = -1;
};

inline std::string PlantLine(const DialogPlant& p)
{
    std::ostringstream out;
    out << p.index << '\t' << p.genus << '\t' << p.species << '\t' << p.variety << '\t' << p.common << "\t6\t4\t"
        << p.matureHeight << "\t8\t10\t20\t0\t" << p.kind << '\t' << p.sun << '\t' << p.foliage << '\t' << p.zones
        << '\t' << p.soil << "\t1\t" << p.colours << '\t' << p.bloom << "\t0\t" << p.use << '\t' << p.shape
        << "\t0\t0\t" << p.plantNote << "\t-1\tNowhere\t0\t" << p.gardenType << '\t' << p.landscape << '\t'
        << p.photo << "\ttbr__w_\ttbr__d_\ttbr__d_\ttbr__f_\t\t" << p.customMark << '\t' << p.pronunciation << '\t'
        << p.disclaimer << "\t0\n";
    return out.str();
}

// A recording of the beeps and sounds: nothing is heard.
class PlantDialogTest : public DialogTest
{
protected:
    PlantDialogTest()
    {
        SoundService::SetSoundSink(&sounds);
        SoundService::SetBeepSink(&sounds);
        SetTheLandscape(&landscape);
        UseFolders();
    }
    ~PlantDialogTest() override
    {
        ThePlantDatabase.Close();
        TheCustomDatabaseFlag = false;
        SetTheLandscape(nullptr);
        SoundService::SetSoundSink(nullptr);
        SoundService::SetBeepSink(nullptr);
        ResetFolderCaches();
    }

    // The photo folders and the pronunciation folder in the scratch folder; the interface pictures
    // from the install tree unless told otherwise.
    void UseFolders(const std::string& bitmapDir = std::string(VERDALIS_TREE_DIR) + "/bin/Bitmap/",
                    const std::string& moreSettings = "")
    {
        WriteIni("[VERDAL2]\nSmallPhotosDir=" + scratch / "small/" + "\nLargePhotosDir=" + scratch / "large/" +
                 "\nBinCDDir=" + scratch / "cd/" + "\nBitmapDir=" + bitmapDir + "\n" + moreSettings);
        ResetFolderCaches();
    }

    // Opens the plants into ThePlantDatabase, with a plant notes file of one note a line.
    void OpenPlants(const std::vector<DialogPlant>& plants, const std::vector<std::string>& notes = {})
    {
        std::string text = "Verdalis 2.0\n0\nheader\n";
        for (const DialogPlant& p : plants)
            text += PlantLine(p);
        ScratchFolder::WriteText(scratch / "db/plants.db", text);
        std::string noteText;
        for (const std::string& note : notes)
            noteText += note + "\n";
        ScratchFolder::WriteText(scratch / "db/pnotes.db", noteText);
        ScratchFolder::WriteText(scratch / "db/gnotes.db", "");
        // The missing generic records are told to no one.
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        ASSERT_TRUE(ThePlantDatabase.Open(scratch / "db/plants.db"));
        GuiScript::Reset();
    }

    // A picture file of one colour, as a photo.
    void WritePhoto(const std::string& path, int side, Color colour)
    {
        Bitmap picture(Size(side, side));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                picture.SetPixel(x, y, colour);
        ScratchFolder::WriteText(path, "");
        ASSERT_TRUE(picture.Save(path));
    }

    static int Record(int plantIndex) { return ThePlantDatabase.MappedRecord(plantIndex); }

    RecordingSoundSink sounds;
    ZELLandscape landscape;
};

} // namespace plantdialogtest
