// The plants' photos: where the small and the large photo of a record are found, the stand-in for a
// missing one, and the magnified picture.
#include "MagnifiedPictureDialog.h"
#include "PlantDialogTestSupport.h"
#include "PlantNames.h"
#include "PlantPhotos.h"

#include <filesystem>

namespace {

using plantdialogtest::PlantDialogTest;

const Color PhotoLarge(200, 40, 40);
const Color PhotoSmall(40, 200, 40);
const Color PhotoNone(90, 90, 90);
const Color PhotoAddOn(40, 40, 200);

class PlantPhotos : public PlantDialogTest
{
protected:
    PlantPhotos()
    {
        OpenPlants({{.index = 1, .genus = "Acer", .species = "rubrum", .common = "Maple, Red", .photo = "acer"},
                    {.index = 2, .genus = "Betula", .common = "Birch", .photo = "betula"},
                    {.index = 3, .genus = "Cornus", .common = "Dogwood", .photo = "cornus"},
                    // A photo code that leads out of the photo folders.
                    {.index = 4, .genus = "Fraxinus", .common = "Ash", .photo = "../small/acer"}});
        WritePhoto(scratch / "large/acer1.bmp", 440, PhotoLarge);
        WritePhoto(scratch / "small/acer4.bmp", 200, PhotoSmall);
        WritePhoto(scratch / "small/nofoto.bmp", 200, PhotoNone);
        // A file of that name that holds no picture.
        ScratchFolder::WriteText(scratch / "large/cornus1.bmp", "not a bitmap");
    }
    const ZELPlantRecord& Plant(int index) { return *ThePlantDatabase.GetRecord(unsigned(Record(index))); }
};

} // namespace

// fails if a custom database's photos are not looked for in the add-on folders first, or the main
// database's are looked for anywhere but the photo folders
TEST_F(PlantPhotos, PhotosComeFromThePhotoFoldersAndWithAddOnsFromTheirFoldersFirst)
{
    EXPECT_EQ(SmallPhotoPath(Plant(1)), scratch / "small/acer4.bmp");
    EXPECT_EQ(LargePhotoPath(Plant(1)), scratch / "large/acer1.bmp");
    EXPECT_TRUE(HasLargePhoto(Plant(1)));
    EXPECT_FALSE(HasLargePhoto(Plant(2)));
    // fails if a photo code from a database may name a file outside the photo folders
    WritePhoto(scratch / "large/../small/acer1.bmp", 440, PhotoLarge);
    EXPECT_EQ(SmallPhotoPath(Plant(4)), "");
    EXPECT_EQ(LargePhotoPath(Plant(4)), "");
    EXPECT_FALSE(HasLargePhoto(Plant(4)));

    UseFolders(std::string(VERDALIS_TREE_DIR) + "/bin/Bitmap/",
               "[VERDAL ADDON PATH]\nADDONPATH1=" + scratch / "addon" + "\n");
    WritePhoto(scratch / "addon/betula1.bmp", 440, PhotoAddOn);
    WritePhoto(scratch / "addon/betula4.bmp", 200, PhotoAddOn);
    EXPECT_EQ(LargePhotoPath(Plant(2)), scratch / "large/betula1.bmp") << "add-on folders only with add-ons";
    TheCustomDatabaseFlag = true;
    EXPECT_EQ(LargePhotoPath(Plant(2)), scratch / "addon/betula1.bmp");
    EXPECT_EQ(SmallPhotoPath(Plant(2)), scratch / "addon/betula4.bmp");
    EXPECT_EQ(LargePhotoPath(Plant(1)), scratch / "large/acer1.bmp") << "not in an add-on folder";
    EXPECT_TRUE(HasLargePhoto(Plant(2)));
}

TEST_F(PlantPhotos, TheMagnifiedPictureIsTheLargePhotoTitledWithTheFullName)
{
    const ZELPlantRecord record = Plant(1);
    MagnifiedPictureDialog dialog(nullptr, &record);
    EXPECT_EQ(dialog.GetOutputSizePixel(), Size(440, 440));
    EXPECT_EQ(dialog.GetText(), "Red Maple (Acer rubrum)");
    EXPECT_EQ(dialog.GetPicture().GetPosPixel(), Point(0, 0));
    EXPECT_EQ(dialog.GetPicture().GetSizePixel(), Size(440, 440)) << "the photo is the whole window";
    EXPECT_EQ(dialog.GetPicture().GetBitmap().GetPixel(10, 10), PhotoLarge);
}

// fails if a click on the photo leaves the window open, or anything but the photo closes it
TEST_F(PlantPhotos, AClickOnThePhotoClosesTheMagnifiedPicture)
{
    const ZELPlantRecord record = Plant(1);
    MagnifiedPictureDialog dialog(nullptr, &record);
    bool open = false;
    GuiScript::AnswerDialog(7, [&](ModalDialog&) {
        open = dialog.IsInExecute();
        GuiScript::SendMouse(dialog.GetPicture(), GuiScript::MouseAction::Press, Point(300, 120));
        GuiScript::SendMouse(dialog.GetPicture(), GuiScript::MouseAction::Release, Point(300, 120));
    });
    EXPECT_EQ(dialog.Execute(), 0) << "ended by the click, not by the script";
    EXPECT_TRUE(open);
    ASSERT_FALSE(GuiScript::Dialogs().empty());
    EXPECT_EQ(GuiScript::Dialogs().back().title, "Red Maple (Acer rubrum)");
    EXPECT_EQ(GuiScript::Dialogs().back().resourceId, 1004u);
}

TEST_F(PlantPhotos, APhotoThatCannotBeReadGivesTheNoPhotoPicture)
{
    struct Case
    {
        int plant;
        bool noPhotoThere;
        bool empty;
        Color shown;
    };
    const Case cases[] = {
        {2, true, false, PhotoNone},  // missing
        {3, true, false, PhotoNone},  // not a bitmap
        {4, true, false, PhotoNone},  // a name that could lead out of the folder
        {3, false, true, Color()},    // neither: the window stays empty
    };
    for (const Case& c : cases) {
        if (!c.noPhotoThere)
            std::filesystem::remove(scratch / "small/nofoto.bmp");
        const ZELPlantRecord record = Plant(c.plant);
        MagnifiedPictureDialog dialog(nullptr, &record);
        EXPECT_EQ(dialog.GetPicture().GetBitmap().IsEmpty(), c.empty) << c.plant;
        if (!c.empty) {
            EXPECT_EQ(dialog.GetPicture().GetBitmap().GetPixel(5, 5), c.shown) << c.plant;
        }
    }
    EXPECT_TRUE(GuiScript::MessageBoxes().empty()) << "nothing is said of a missing photo";
}

// The photos the build draws: every plant of the tree's database has both, and they are pictures.
TEST_F(PlantPhotos, TheTreeHoldsBothPhotosOfEveryPlantOfItsDatabase)
{
    // The tree's own folders.
    WriteIni("");
    ResetFolderCaches();
    ThePlantDatabase.Close();
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    ASSERT_TRUE(ThePlantDatabase.Open(std::string(VERDALIS_TREE_DIR) + "/binCD/plants.db"));
    GuiScript::Reset();
    ASSERT_GT(ThePlantDatabase.RecordCount(), 1000);
    int checked = 0;
    for (int r = 0; r < ThePlantDatabase.RecordCount(); ++r) {
        const ZELPlantRecord& record = *ThePlantDatabase.GetRecord(unsigned(r));
        ASSERT_TRUE(HasLargePhoto(record)) << RecordFullName(record, false);
        ASSERT_TRUE(std::filesystem::exists(SmallPhotoPath(record))) << RecordFullName(record, false);
        // Reading each picture whole would be slow; every hundredth is read.
        if (r % 100 == 0) {
            Bitmap small, large;
            EXPECT_TRUE(small.Load(SmallPhotoPath(record)));
            EXPECT_TRUE(large.Load(LargePhotoPath(record)));
            EXPECT_EQ(small.GetSizePixel(), Size(200, 200));
            EXPECT_EQ(large.GetSizePixel(), Size(440, 440));
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
    Bitmap none;
    EXPECT_TRUE(none.Load(std::string(VERDALIS_TREE_DIR) + "/binCD/photos/200pixel/nofoto.bmp"));
}
