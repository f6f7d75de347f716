// The house inspector: its title by kind, the offered looks and their fallbacks both ways, the pitch
// choices, the heights in either unit, the lock, the notes, and the house front that follows each
// choice.
#include "Folders.h"
#include "HouseInspectorDialog.h"
#include "HouseLookRows.h"
#include "InspectorSupport.h"
#include "NoteDialog.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"
#include "ZELGarage.h"
#include "ZELHouse.h"
#include "ZELShed.h"

#include "Bitmap.h"

#include <functional>
#include <memory>

using namespace inspector_test;

namespace {

class HouseInspector : public InspectorTest
{
protected:
    // A 40 by 25 ft drag-box house, outside the design.
    static std::unique_ptr<ZELHouse> BoxHouse()
    {
        std::unique_ptr<ZELHouse> house(new ZELHouse({0, 0}, {40, 25}, nullptr, 1874));
        house->RemoveFromList();
        return house;
    }
    // Opens the inspector on the house and runs the action in it.
    static void Inspect(ZELHouse& house, const std::function<void(HouseInspectorDialog&)>& action)
    {
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) { action(static_cast<HouseInspectorDialog&>(d)); });
        house.Inspect();
    }
};

// fails if a garage or a shed opens another dialog or a house's title, or the lists are not the
// offered looks
TEST_F(HouseInspector, EveryKindOpensItWithItsTypeName)
{
    std::unique_ptr<ZELHouse> house = BoxHouse();
    ZELGarage garage({0, 0}, {20, 12}, nullptr);
    garage.RemoveFromList();
    ZELShed shed;
    for (ZELHouse* building : {house.get(), static_cast<ZELHouse*>(&garage), static_cast<ZELHouse*>(&shed)}) {
        SCOPED_TRACE(building->TypeName());
        std::vector<std::uint16_t> counts;
        Inspect(*building, [&](HouseInspectorDialog& d) {
            for (ListBox* list : {&d.roofingList, &d.wallsList, &d.trimList, &d.roofPitchList})
                counts.push_back(list->GetEntryCount());
            EXPECT_EQ(d.wallsList.GetEntry(12), "dark red brick");
            EXPECT_EQ(d.trimList.GetEntry(3), "light wood");
        });
        ASSERT_EQ(GuiScript::Dialogs().size(), 1u);
        EXPECT_EQ(GuiScript::Dialogs()[0].resourceId, 1022u);
        EXPECT_EQ(GuiScript::Dialogs()[0].title, std::string(building->TypeName()) + " Inspector");
        EXPECT_EQ(counts, (std::vector<std::uint16_t>{14, 18, 16, 3}));
        GuiScript::Reset();
    }
}

// fails if a look no entry offers is not shown as the new house's, or OK does not write the shown
// entries back (a look kept that the list never showed, a pitch between the choices kept)
TEST_F(HouseInspector, LooksAndPitchShowTheirEntryAndOKWritesIt)
{
    struct Case
    {
        std::uint8_t roof, walls, trim;
        float pitch;
        const char *roofShown, *wallsShown, *trimShown, *pitchShown;
        std::uint8_t roofAfter, wallsAfter, trimAfter;
        float pitchAfter;
    };
    const Case cases[] = {
        {27, 100, 105, 0.2f, "black asphalt tiles", "peach", "medium wood", "Shallow", 27, 100, 105, 0.2f},
        {81, 1, 0, 0.5f, "black asphalt tiles", "peach", "medium wood", "Moderate", 27, 100, 105, 0.6f},
        {84, 84, 119, 1.0f, "red wood tiles", "red wood tiles", "black", "Extreme", 84, 84, 119, 1.0f},
        {68, 38, 104, 0.6f, "spanish tile", "dark red brick", "light wood", "Moderate", 68, 38, 104, 0.6f},
        {33, 93, 111, 0.0f, "light grey asphalt tiles", "light grey", "light grey", "Moderate", 33, 93, 111, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.roof));
        std::unique_ptr<ZELHouse> house = BoxHouse();
        house->SetRoofTexture(c.roof);
        house->SetWallTexture(c.walls);
        house->SetTrimTexture(c.trim);
        house->SetPitch(c.pitch);
        view.marks = 0;
        Inspect(*house, [&](HouseInspectorDialog& d) {
            EXPECT_EQ(d.roofingList.GetSelectEntry(), c.roofShown);
            EXPECT_EQ(d.wallsList.GetSelectEntry(), c.wallsShown);
            EXPECT_EQ(d.trimList.GetSelectEntry(), c.trimShown);
            EXPECT_EQ(d.roofPitchList.GetSelectEntry(), c.pitchShown);
            d.okButton.Click();
        });
        EXPECT_EQ(house->GetRoofTexture(), c.roofAfter);
        EXPECT_EQ(house->GetWallTexture(), c.wallsAfter);
        EXPECT_EQ(house->GetTrimTexture(), c.trimAfter);
        EXPECT_EQ(house->GetPitch(), ZELScalar(c.pitchAfter));
        EXPECT_GE(view.marks, 1) << "OK marks the design modified even when nothing changed";
        GuiScript::Reset();
    }
}

// fails if OK leaves a chosen value unwritten, writes a metric height as feet, or does not rebuild
// the roof for the chosen pitch
TEST_F(HouseInspector, OKWritesTheChoicesAndHeights)
{
    struct Case
    {
        int metric;
        const char *height, *raised;
        float heightAfter, raisedAfter;
    };
    const Case cases[] = {{0, "12.5", "2", 12.5f, 2.0f}, {1, "3", "0.5", 3 * 3.279f, 0.5f * 3.279f}};
    for (const Case& c : cases) {
        TheMetricFlag = c.metric;
        std::unique_ptr<ZELHouse> house = BoxHouse();
        Inspect(*house, [&](HouseInspectorDialog& d) {
            d.roofingList.SelectEntry("spanish tile");
            d.wallsList.SelectEntry("yellow brick");
            d.trimList.SelectEntry("dark blue");
            d.roofPitchList.SelectEntry("Extreme");
            d.heightField.SetText(c.height);
            d.heightAboveGroundField.SetText(c.raised);
            d.lockBox.Check(true);
            d.okButton.Click();
        });
        EXPECT_EQ(house->GetRoofTexture(), 68);
        EXPECT_EQ(house->GetWallTexture(), 44);
        EXPECT_EQ(house->GetTrimTexture(), 114);
        EXPECT_EQ(house->GetPitch(), 1.0f);
        EXPECT_NEAR(house->GetHeight().ToFloat(), c.heightAfter, 1e-4f) << c.metric;
        EXPECT_NEAR(house->GetHeightOffGround().ToFloat(), c.raisedAfter, 1e-4f) << c.metric;
        EXPECT_FALSE(house->IsMoveable());
        EXPECT_EQ(house->RoofMesh().Vertex(4).z, 12.5f) << "the roof at the new pitch";
        GuiScript::Reset();
    }
}

// fails if Cancel writes anything, or notes confirmed in their dialog are lost with it
TEST_F(HouseInspector, CancelKeepsOnlyTheNotes)
{
    std::unique_ptr<ZELHouse> house = BoxHouse();
    house->SetNotes("gutters");
    view.marks = 0;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& inspector = static_cast<HouseInspectorDialog&>(d);
        inspector.roofingList.SelectEntry("blue asphalt tiles");
        inspector.roofPitchList.SelectEntry("Extreme");
        inspector.heightField.SetText("30");
        inspector.notesButton.Click();
        inspector.cancelButton.Click();
    });
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& notes = static_cast<NoteDialog&>(d);
        EXPECT_EQ(notes.noteEdit.GetText(), "gutters");
        notes.noteEdit.SetText("clean the gutters in May");
        notes.okButton.Click();
    });
    house->Inspect();
    EXPECT_EQ(house->GetNotes(), "clean the gutters in May");
    EXPECT_EQ(view.marks, 1) << "the changed notes alone mark the design";
    EXPECT_EQ(house->GetRoofTexture(), 27);
    EXPECT_EQ(house->GetPitch(), 0.2f);
    EXPECT_EQ(house->GetHeight(), 10.0f);
}

// fails if the house front is not put together from the chosen looks' pictures of the house texture
// folder, at their sizes, or does not follow a new choice at once
TEST_F(HouseInspector, TheHouseFrontShowsTheChosenLooks)
{
    ScratchFolder scratch;
    ScopedEnv tree{"VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR};
    ScopedEnv ini{"VERDALIS_INI", scratch / "ZEL.INI"};
    ResetFolderCaches();
    const auto picture = [](const std::string& file) {
        Bitmap b;
        EXPECT_TRUE(b.Load(GetHouseTextureDir() + file)) << file;
        return b;
    };
    std::unique_ptr<ZELHouse> house = BoxHouse();
    Inspect(*house, [&](HouseInspectorDialog& d) {
        const BitmapControl* front[] = {&d.roofPicture, &d.leftWallPicture, &d.middleWallPicture,
                                        &d.rightWallPicture, &d.trimPicture};
        const HousePreviewSize sizes[] = {HouseRoofPreview, HouseLeftWallPreview, HouseMiddleWallPreview,
                                          HouseRightWallPreview, HouseTrimPreview};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(front[i]->GetBitmap().GetSizePixel(), Size(sizes[i].width, sizes[i].height)) << i;
            EXPECT_EQ(front[i]->GetSizePixel(), Size(sizes[i].width, sizes[i].height)) << i;
            EXPECT_TRUE(front[i]->IsVisible()) << i;
        }
        // One house front, centred: the walls directly under the roof, the trim under the strip.
        EXPECT_EQ(d.leftWallPicture.GetPosPixel().Y(), d.roofPicture.GetPosPixel().Y() + 28);
        EXPECT_EQ(d.middleWallPicture.GetPosPixel().X(), d.leftWallPicture.GetPosPixel().X() + 30);
        EXPECT_EQ(d.rightWallPicture.GetPosPixel().X(), d.leftWallPicture.GetPosPixel().X() + 53);
        EXPECT_EQ(d.trimPicture.GetPosPixel().Y(), d.middleWallPicture.GetPosPixel().Y() + 7);
        EXPECT_TRUE(d.roofPicture.GetBitmap() == picture("RFABLACK.BMP"));
        EXPECT_TRUE(d.leftWallPicture.GetBitmap() == picture("LHCPEACH.BMP"));
        EXPECT_TRUE(d.trimPicture.GetBitmap() == picture("trwmed.BMP"));

        d.wallsList.SelectEntry("yellow brick");
        d.wallsList.Select();
        EXPECT_TRUE(d.leftWallPicture.GetBitmap() == picture("LHBYELLW.BMP"));
        EXPECT_TRUE(d.middleWallPicture.GetBitmap() == picture("MHBYELLW.BMP"));
        EXPECT_TRUE(d.rightWallPicture.GetBitmap() == picture("RHBYELLW.BMP"));
        d.roofingList.SelectEntry("spanish tile");
        d.roofingList.Select();
        EXPECT_TRUE(d.roofPicture.GetBitmap() == picture("RFTSPNSH.BMP"));
        d.trimList.SelectEntry("white");
        d.trimList.Select();
        EXPECT_TRUE(d.trimPicture.GetBitmap() == picture("TRCWHITE.BMP"));
        const Bitmap before = d.roofPicture.GetBitmap();
        d.roofPitchList.SelectEntry("Shallow");
        d.roofPitchList.Select();
        EXPECT_TRUE(d.roofPicture.GetBitmap() == before) << "the pitch has no picture";
    });
    ResetFolderCaches();
}

} // namespace
