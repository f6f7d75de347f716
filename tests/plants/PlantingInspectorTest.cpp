// The Ground Cover Inspector and the Hedge and Vine Inspector, opened as a double click opens them:
// their titles and layout, the total price as the fields are typed, the total length, the size
// buttons, another plant chosen, the notes, and OK writing only what changed.
#include "Application.h"
#include "CustomPlantSupport.h"
#include "FindPlantsAnswer.h"
#include "Font.h"
#include "GroundCoverInspectorDialog.h"
#include "HedgeInspectorDialog.h"
#include "KeyCode.h"
#include "ModelTestDoubles.h"
#include "MyPlantDialog.h"
#include "NoteDialog.h"
#include "NoteDialogEditor.h"
#include "PlantGrowth.h"
#include "PlantKinds.h"
#include "PlantNames.h"
#include "PlantTestRecords.h"
#include "ProgramResources.h"
#include "ResourceRegistry.h"
#include "SymbolMetafile.h"
#include "UnitText.h"
#include "ZELGroundCover.h"
#include "ZELHedgeGrobj.h"
#include "ZELVineGrobj.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using findplantsanswer::AnswerFindPlants;
using findplantsanswer::ChooseInFindPlants;
using findplantsanswer::FindPlantsOpening;
using planttest::PlantLine;
using planttest::TestDatabase;

// Types the text into the field as keys, so that its modification handler runs as for a user.
void TypeInto(Edit& field, const std::string& text)
{
    field.SetText("");
    for (char c : text) {
        const std::uint16_t code = c == '.' ? std::uint16_t(KEY_POINT) : std::uint16_t(KEY_0 + (c - '0'));
        GuiScript::SendKey(field, KeyCode(code), c);
    }
}

class PlantingInspector : public modeltest::ModelTest
{
protected:
    static void SetUpTestSuite() { RegisterPlantKinds(); }
    void SetUp() override
    {
        ModelTest::SetUp();
        app.SetAppFont(Font("Arial", Size(0, 11)));
        ResourceRegistry::Clear();
        RegisterProgramResources();
        GuiScript::SetTestMode(true);
        // The notes are edited in the note dialog, as start-up installs it.
        TheNoteEditor = &TheNoteDialogEditor;
        // 4 pixels a foot.
        view.scale = {4, -4};
        view.offset = {0, 200};
    }
    void TearDown() override
    {
        TheMetricFlag = 0;
        ThePlantDatabase.Close();
        ModelTest::TearDown();
        ResourceRegistry::Clear();
    }
    static PlantLine Ivy()
    {
        PlantLine p;
        p.index = 7;
        p.kind = 4;
        p.common = "Ivy";
        p.defaultHeight = 0.5f;
        p.defaultWidth = 1.5f;
        p.matureWidth = 3;
        p.matureHeight = 1;
        p.spacing = 1;
        p.colours = 0x41;
        return p;
    }
    static PlantLine Periwinkle()
    {
        PlantLine p = Ivy();
        p.index = 8;
        p.common = "Periwinkle";
        p.defaultHeight = 0.25f;
        p.defaultWidth = 2;
        p.spacing = 1.5f;
        p.colours = 0x10 | 0x40;
        return p;
    }
    static PlantLine Box()
    {
        PlantLine p;
        p.index = 9;
        p.kind = 2;
        p.common = "Box";
        p.defaultWidth = 2;
        p.defaultHeight = 4;
        p.matureWidth = 8;
        p.matureHeight = 12;
        p.defaultAge = 10;
        p.spacing = 3;
        p.foliage = 1;
        return p;
    }
    static PlantLine Clematis()
    {
        PlantLine p = Box();
        p.index = 10;
        p.kind = 8;
        p.common = "Clematis";
        p.spacing = 1;
        return p;
    }
    // Opens the object's inspector as a double click does, runs the test's steps on it, and ends it
    // with Cancel unless a step ended it.
    template <typename Dialog>
    void Inspect(ZELGrobj& object, std::function<void(Dialog&)> steps)
    {
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto* inspector = dynamic_cast<Dialog*>(&d);
            ASSERT_NE(inspector, nullptr);
            steps(*inspector);
        });
        object.Inspect();
    }
    // A 10 x 10 ft ground cover of the default ground cover.
    static ZELGroundCover* Area() { return new ZELGroundCover(ZELVector2(0, 0), ZELVector2(10, 10), nullptr); }

    Application app;
};

// fails if a kind's title, its group layout or the total length is wrong, or the single plant's size
// fields show
TEST_F(PlantingInspector, TitlesLayoutAndTotalLength)
{
    TestDatabase db({Ivy(), Box(), Clematis()});
    struct Case
    {
        const char* name;
        std::function<ZELGrobj*()> make;
        int metric;
        const char* title;
        const char* length; // null: not shown
    };
    const auto row = [](bool vine, float length) {
        return [=]() -> ZELGrobj* {
            const int record = TestDatabase::Record(vine ? 10 : 9);
            if (vine)
                return new ZELVineGrobj(record, ZELVector2(0, 10), ZELVector2(length, 10), nullptr);
            return new ZELHedgeGrobj(record, ZELVector2(0, 10), ZELVector2(length, 10), nullptr);
        };
    };
    const Case cases[] = {
        {"ground cover", [] { return static_cast<ZELGrobj*>(Area()); }, 0, "Ground Cover Inspector", nullptr},
        {"hedge", row(false, 12.5f), 0, "Hedge Inspector", "Total Length: 12.5'"},
        {"hedge, metric", row(false, 12.5f), 1, "Hedge Inspector", "Total Length: 3.8 m"},
        {"vine", row(true, 20), 0, "Vine Inspector", "Total Length: 20.0'"},
    };
    for (const Case& c : cases) {
        TheMetricFlag = c.metric;
        ZELGrobj* object = c.make();
        Inspect<PlantingInspectorDialog>(*object, [&](PlantingInspectorDialog& d) {
            EXPECT_EQ(d.GetText(), c.title) << c.name;
            EXPECT_EQ(d.totalLengthText.IsVisible(), c.length != nullptr) << c.name;
            if (c.length != nullptr) {
                EXPECT_EQ(d.totalLengthText.GetText(), c.length) << c.name;
            }
            for (Window* shown : std::initializer_list<Window*>{&d.areaWidthField, &d.areaHeightField, &d.spacingField,
                                                                 &d.totalPriceField, &d.spacingLabel})
                EXPECT_TRUE(shown->IsVisible()) << c.name;
            for (Window* hidden : std::initializer_list<Window*>{&d.widthField, &d.heightField, &d.widthLabel})
                EXPECT_FALSE(hidden->IsVisible()) << c.name;
            EXPECT_TRUE(d.IsDescriptionPage()) << c.name;
        });
        delete object;
        GuiScript::Reset();
    }
}

// fails if the total price does not follow the typed spacing at once, follows a ground cover's typed
// width, misses a hedge's typed width, or divides by a spacing of nothing
TEST_F(PlantingInspector, TotalPriceFollowsTheTypedFields)
{
    TestDatabase db({Ivy(), Box()});
    ZELGroundCover* area = Area();
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        EXPECT_EQ(d.totalPriceField.GetValue(), 30000) << "100 plants at 3.00";
        TypeInto(d.spacingField, "2");
        EXPECT_EQ(d.totalPriceField.GetValue(), 15000);
        TypeInto(d.areaWidthField, "5");
        EXPECT_EQ(d.totalPriceField.GetValue(), 15000) << "the width does not count";
        TypeInto(d.priceField, "4");
        EXPECT_EQ(d.totalPriceField.GetValue(), 20000);
    });
    // A spacing of nothing, as a damaged design may hold, plants nothing.
    area->SetSpacing(0);
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        EXPECT_EQ(d.totalPriceField.GetValue(), 0);
    });
    // 20 ft of plants 2 ft wide 3 ft apart: 7 plants at 10.00.
    auto* hedge = new ZELHedgeGrobj(TestDatabase::Record(9), ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    Inspect<HedgeInspectorDialog>(*hedge, [](HedgeInspectorDialog& d) {
        EXPECT_EQ(d.totalPriceField.GetValue(), 7000);
        TypeInto(d.areaWidthField, "5");
        EXPECT_EQ(d.totalPriceField.GetValue(), 6000) << "(20 - 5) / 3 + 0.5: 6 plants";
        TypeInto(d.spacingField, "2.5");
        EXPECT_EQ(d.totalPriceField.GetValue(), 7000);
    });
    EXPECT_TRUE(view.modified.empty()) << "cancelled";
}

// fails if a ground cover without prices hides its total, or shows a price per plant
TEST_F(PlantingInspector, NoPriceHidesThePricePerPlantOnly)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    area->SetPrice(0);
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        EXPECT_FALSE(d.priceField.IsVisible());
        EXPECT_FALSE(d.pricePerPlantLabel.IsVisible());
        EXPECT_TRUE(d.totalPriceField.IsVisible());
        EXPECT_EQ(d.totalPriceField.GetValue(), 0);
        d.okButton.Click();
    });
    EXPECT_EQ(area->GetYourPrice(), 0.0);
    EXPECT_TRUE(view.modified.empty());
}

// fails if Default Size is not the record's size for a ground cover and three quarters of the size at
// 20 years for a hedge, touches the spacing, or Size Based on Age grows a seedling
TEST_F(PlantingInspector, SizeButtons)
{
    TestDatabase db({Ivy(), Box()});
    ZELGroundCover* area = Area();
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        TypeInto(d.areaWidthField, "9");
        TypeInto(d.spacingField, "4");
        d.defaultSizeButton.Click();
        EXPECT_DOUBLE_EQ(d.areaWidthField.GetFeet(), 1.5);
        EXPECT_DOUBLE_EQ(d.areaHeightField.GetFeet(), 0.5);
        EXPECT_DOUBLE_EQ(d.spacingField.GetFeet(), 4);
    });
    const int box = TestDatabase::Record(9);
    auto* hedge = new ZELHedgeGrobj(box, ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    float w20 = 0, h20 = 0, w5 = 0, h5 = 0;
    SizeAtAge(box, 20, &w20, &h20);
    SizeAtAge(box, 5, &w5, &h5);
    Inspect<HedgeInspectorDialog>(*hedge, [&](HedgeInspectorDialog& d) {
        d.defaultSizeButton.Click();
        EXPECT_NEAR(d.areaWidthField.GetFeet(), 0.75 * w20, 0.005);
        EXPECT_NEAR(d.areaHeightField.GetFeet(), 0.75 * h20, 0.005);
        EXPECT_DOUBLE_EQ(d.spacingField.GetFeet(), 3);
        d.ageField.SetValue(5);
        d.sizeFromAgeButton.Click();
        EXPECT_NEAR(d.areaWidthField.GetFeet(), w5, 0.005);
        GuiScript::AnswerMessageBox(1);
        d.ageField.SetValue(0);
        d.sizeFromAgeButton.Click();
        EXPECT_NEAR(d.areaWidthField.GetFeet(), w5, 0.005) << "a seedling changes nothing";
    });
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].kind, "InfoBox");
    EXPECT_EQ(GuiScript::MessageBoxes()[0].title, "That would be really small.");
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "An age of zero?  I don't do seedlings....");
}

// fails if OK without a change marks the design modified or changes the object, or OK after changes
// leaves one out or forgets to mark the design
TEST_F(PlantingInspector, OkWritesWhatChanged)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    area->SetFlowerColorByName("Yellow");
    area->SetAge(2);
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        EXPECT_EQ(d.flowerColourList.GetSelectEntry(), "Yellow") << "its own colour, which the record offers";
        d.okButton.Click();
    });
    EXPECT_TRUE(view.modified.empty());
    EXPECT_EQ(area->GetFlowerColorName(), "Yellow");
    EXPECT_FLOAT_EQ(area->GetSpacing(), 1);

    // A part of a year is not shown, so confirming stores the whole years.
    area->SetAge(2.7f);
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        EXPECT_EQ(d.ageField.GetValue(), 2);
        d.okButton.Click();
    });
    EXPECT_EQ(area->GetAge(), 2.0f);
    EXPECT_EQ(view.modified, std::vector<bool>{true});
    view.modified.clear();

    area->SetYourPrice(2.5);
    Inspect<GroundCoverInspectorDialog>(*area, [](GroundCoverInspectorDialog& d) {
        TypeInto(d.spacingField, "1.25");
        TypeInto(d.areaHeightField, "0.75");
        d.flowerColourList.SelectEntry("White");
        d.shoppingListBox.Check(false);
        d.okButton.Click();
    });
    EXPECT_FLOAT_EQ(area->GetSpacing(), 1.25f);
    EXPECT_FLOAT_EQ(area->GetHeight().ToFloat(), 0.75f);
    EXPECT_FLOAT_EQ(area->GetWidth().ToFloat(), 1.5f);
    EXPECT_EQ(area->GetFlowerColorName(), "White");
    EXPECT_TRUE(area->IsExisting());
    EXPECT_EQ(area->GetYourPrice(), 2.5) << "the same plant keeps the price typed for it";
    EXPECT_FALSE(view.modified.empty());
    EXPECT_EQ(area->PlantCount(), 80);
}

// fails if another plant chosen does not show its sizes, colours and page, keeps a colour it does not
// offer, or OK does not give the object the new plant, its price, and the planting tool it belongs to
TEST_F(PlantingInspector, AnotherPlantChosen)
{
    PlantLine privet = Box();
    privet.index = 11;
    privet.common = "Privet";
    PlantLine wisteria = Clematis();
    wisteria.index = 12;
    wisteria.common = "Wisteria";
    TestDatabase db({Ivy(), Periwinkle(), Box(), Clematis(), privet, wisteria});
    const int periwinkle = TestDatabase::Record(8);
    const int clematis = TestDatabase::Record(10);
    FindPlantsOpening find;
    ZELGroundCover* area = Area();
    area->SetFlowerColorByName("Yellow");
    Inspect<GroundCoverInspectorDialog>(*area, [&](GroundCoverInspectorDialog& d) {
        d.AttributesTabPressed();
        AnswerFindPlants(find, [&](FindPlantsDialog& f) { ChooseInFindPlants(f, periwinkle); });
        d.changePlantButton.Click();
        EXPECT_EQ(d.GetRecordNumber(), periwinkle);
        EXPECT_EQ(d.commonNameText.GetText(), "Periwinkle");
        EXPECT_EQ(d.descriptionEdit.GetText().rfind("Periwinkle", 0), 0u) << "the chosen plant's attributes";
        EXPECT_DOUBLE_EQ(d.areaWidthField.GetFeet(), 2);
        EXPECT_DOUBLE_EQ(d.spacingField.GetFeet(), 1.5);
        EXPECT_EQ(d.flowerColourList.GetEntryCount(), 2);
        EXPECT_EQ(d.flowerColourList.GetSelectEntry(), "Yellow") << "a colour both plants offer stays";
        EXPECT_EQ(d.totalPriceField.GetValue(), 30000) << "the area's present count until a field is typed";
        d.okButton.Click();
    });
    EXPECT_EQ(find.kinds, 4u) << "ground covers only";
    EXPECT_EQ(area->GetPlantIndex(), 8);
    EXPECT_FLOAT_EQ(area->GetSpacing(), 1.5f);
    EXPECT_EQ(ThePlantDatabase.DefaultPlant(ZELPlantDatabase::DefaultGroundCoverPosition), periwinkle);

    // A hedge of a vine's plant that takes another vine makes it the vine tool's, not the hedge tool's.
    auto* hedge = new ZELHedgeGrobj(TestDatabase::Record(12), ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    Inspect<HedgeInspectorDialog>(*hedge, [&](HedgeInspectorDialog& d) {
        AnswerFindPlants(find, [&](FindPlantsDialog& f) { ChooseInFindPlants(f, clematis); });
        d.changePlantButton.Click();
        d.okButton.Click();
    });
    EXPECT_EQ(find.kinds, 8u) << "the kind of the row's plant";
    EXPECT_EQ(hedge->GetPlantIndex(), 10);
    EXPECT_EQ(hedge->GetOurPrice(), 3.0);
    EXPECT_EQ(ThePlantDatabase.DefaultPlant(ZELPlantDatabase::DefaultVinePosition), clematis);
    EXPECT_NE(ThePlantDatabase.DefaultPlant(ZELPlantDatabase::DefaultHedgePosition), clematis);

    // A price typed along with another plant is kept over the new plant's own.
    auto* row = new ZELHedgeGrobj(TestDatabase::Record(11), ZELVector2(0, 30), ZELVector2(20, 30), nullptr);
    Inspect<HedgeInspectorDialog>(*row, [&](HedgeInspectorDialog& d) {
        AnswerFindPlants(find, [&](FindPlantsDialog& f) { ChooseInFindPlants(f, TestDatabase::Record(9)); });
        d.changePlantButton.Click();
        TypeInto(d.priceField, "12");
        d.okButton.Click();
    });
    EXPECT_EQ(find.kinds, 2u);
    EXPECT_EQ(find.opened, 3);
    EXPECT_EQ(row->GetPlantIndex(), 9);
    EXPECT_EQ(row->GetOurPrice(), 10.0);
    EXPECT_EQ(row->GetYourPrice(), 12.0);
    EXPECT_EQ(ThePlantDatabase.DefaultPlant(ZELPlantDatabase::DefaultHedgePosition), TestDatabase::Record(9));
}

// fails if a group's "Change Plant..." opens Find Plants on other kinds than the group's, or starts
// it on its plant's shape as the single plant's inspector does: a group's starts on "Any" even where
// the Shape list offers the shape
TEST_F(PlantingInspector, ChangePlantOpensFindPlantsOnEveryShape)
{
    PlantLine mattLike = Ivy();
    mattLike.shape = 0x400;
    PlantLine round = Box();
    round.shape = 0x20;
    TestDatabase db({mattLike, round, Clematis()});
    struct Case
    {
        const char* name;
        std::function<ZELGrobj*()> make;
        unsigned kinds;
    };
    const Case cases[] = {
        {"ground cover", [] { return static_cast<ZELGrobj*>(Area()); }, 4},
        {"hedge",
         [] { return new ZELHedgeGrobj(TestDatabase::Record(9), ZELVector2(0, 10), ZELVector2(20, 10), nullptr); }, 2},
        {"vine",
         [] { return new ZELVineGrobj(TestDatabase::Record(10), ZELVector2(0, 10), ZELVector2(20, 10), nullptr); }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZELGrobj* object = c.make();
        FindPlantsOpening find;
        int shown = -1;
        Inspect<PlantingInspectorDialog>(*object, [&](PlantingInspectorDialog& d) {
            shown = d.GetRecordNumber();
            AnswerFindPlants(find);
            d.changePlantButton.Click();
            EXPECT_EQ(d.GetRecordNumber(), shown) << "cancelled";
        });
        EXPECT_EQ(find.opened, 1);
        EXPECT_EQ(find.kinds, c.kinds);
        EXPECT_EQ(find.shapeEntry, "Any");
        EXPECT_EQ(find.shape, 0u);
        delete object;
        GuiScript::Reset();
    }
}

// fails if notes confirmed in their dialog are lost when the inspector is cancelled, or change
// without the design being marked
TEST_F(PlantingInspector, NotesAreStoredAtOnce)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    area->SetNotes("under the oak");
    std::string title;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        static_cast<GroundCoverInspectorDialog&>(d).notesButton.Click();
        static_cast<GroundCoverInspectorDialog&>(d).cancelButton.Click();
    });
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& notes = static_cast<NoteDialog&>(d);
        title = notes.GetText();
        notes.noteEdit.SetText("water weekly");
        notes.okButton.Click();
    });
    area->Inspect();
    EXPECT_EQ(title, "Edit Notes");
    EXPECT_EQ(area->GetNotes(), "water weekly");
    EXPECT_EQ(view.modified, std::vector<bool>{true});
}

} // namespace

namespace {

// fails if "Change Custom Info..." is offered for a plant of the database's own, does not open the
// editor on the row's plant, leaves the rows of an edited plant with its old symbol, or does not
// apply the inspector afterwards, confirmed or not
TEST_F(PlantingInspector, CustomInfoEditsThePlantAndAppliesTheInspector)
{
    PlantLine own = Box();
    own.index = 12;
    own.common = "My Box";
    own.customMark = 1;
    TestDatabase db({Box(), own});
    const int custom = TestDatabase::Record(12);
    ASSERT_GE(custom, 0);
    auto* row = new ZELHedgeGrobj(custom, ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    auto* other = new ZELHedgeGrobj(custom, ZELVector2(0, 30), ZELVector2(20, 30), nullptr);
    auto* plain = new ZELHedgeGrobj(TestDatabase::Record(9), ZELVector2(0, 50), ZELVector2(20, 50), nullptr);
    Inspect<HedgeInspectorDialog>(*plain, [](HedgeInspectorDialog& d) { EXPECT_FALSE(d.changeCustomButton.IsVisible()); });
    GuiScript::Reset();
    EXPECT_EQ(row->GetSymbol(), SymbolMetafile(14)) << "a rounded shrub";
    short ended = -1;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& inspector = static_cast<HedgeInspectorDialog&>(d);
        EXPECT_TRUE(inspector.changeCustomButton.IsVisible());
        TypeInto(inspector.spacingField, "2");
        inspector.changeCustomButton.Click();
    });
    // The editor: the plant becomes a mounded shrub, and the editor is cancelled.
    GuiScript::AnswerDialog(-1, [&](ModalDialog& d) {
        EXPECT_NE(dynamic_cast<MyPlantDialog*>(&d), nullptr);
        ThePlantDatabase.GetRecord(unsigned(custom))->shape = 0x800;
    });
    row->Inspect();
    ASSERT_EQ(GuiScript::Dialogs().size(), 2u);
    ended = GuiScript::Dialogs()[1].result;
    EXPECT_EQ(ended, 1) << "the inspector applied itself";
    EXPECT_FLOAT_EQ(row->GetSpacing(), 2);
    EXPECT_EQ(row->GetSymbol(), SymbolMetafile(11));
    EXPECT_EQ(other->GetSymbol(), SymbolMetafile(11));
    EXPECT_EQ(plain->GetSymbol(), SymbolMetafile(14));
}

// fails if a plant deleted in Find Plants (which loads the database anew) leaves the inspector
// showing a record number that now names another plant
TEST_F(PlantingInspector, RecordsAreFoundAgainAfterFindPlants)
{
    TestDatabase db({Ivy(), Periwinkle()});
    ZELGroundCover* area = Area();
    area->SetPlantIndex(8);
    area->SetFlowerColorByName("Yellow");
    PlantLine moved = Periwinkle();
    FindPlantsOpening find;
    Inspect<GroundCoverInspectorDialog>(*area, [&](GroundCoverInspectorDialog& d) {
        EXPECT_EQ(d.GetRecordNumber(), 1);
        AnswerFindPlants(find, [&](FindPlantsDialog&) {
            // Periwinkle alone is left, in the first place of the table.
            ScratchFolder::WriteText(db.folder / "plants.db", "Verdalis 2.0\n0\nheader\n" + planttest::RecordLine(moved));
            ThePlantDatabase.Reload();
        });
        d.changePlantButton.Click();
        EXPECT_EQ(d.GetRecordNumber(), 0);
        EXPECT_EQ(d.commonNameText.GetText(), "Periwinkle");
        d.okButton.Click();
    });
    EXPECT_EQ(find.opened, 1);
    EXPECT_EQ(area->GetPlantIndex(), 8);
    EXPECT_TRUE(view.modified.empty()) << "nothing changed";
}

} // namespace

namespace {

class PlantingPhoto : public customplant_test::CustomPlantTest
{
protected:
    PlantingPhoto() { opened = OpenDatabase(); }
    // The record of the built encyclopedia whose first common name is given; -1 for none.
    static int Named(const std::string& common)
    {
        for (int r = 0; r < ThePlantDatabase.RecordCount(); ++r) {
            const std::string names = ThePlantDatabase.DisplayName(unsigned(r));
            if (names.compare(0, common.size(), common) == 0 && (names.size() == common.size() || names[common.size()] == ';'))
                return r;
        }
        return -1;
    }
    bool opened = false;
};

// fails if a row's or an area's photo is not its plant's, offers no magnifier over a plant with a
// large photo, or a click on it does not magnify the plant shown
TEST_F(PlantingPhoto, TheGroupsPhotoIsItsPlantsAndAClickMagnifiesIt)
{
    ASSERT_TRUE(opened);
    const int periwinkle = Named("Periwinkle");
    const int clematis = Named("Jackman Clematis");
    ASSERT_GE(periwinkle, 0);
    ASSERT_GE(clematis, 0);
    auto* area = new ZELGroundCover(ZELVector2(0, 0), ZELVector2(10, 10), nullptr);
    area->SetPlantRecord(periwinkle);
    auto* vine = new ZELVineGrobj(clematis, ZELVector2(0, 20), ZELVector2(60, 20), nullptr);
    for (ZELGrobj* object : {static_cast<ZELGrobj*>(area), static_cast<ZELGrobj*>(vine)}) {
        const int record = object == area ? periwinkle : clematis;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<PlantingInspectorDialog&>(d);
            EXPECT_EQ(inspector.PhotoPicture().GetPointerId(), 264) << object->TypeName();
            EXPECT_GT(inspector.PhotoPicture().GetBitmap().GetSizePixel().Width(), 0) << object->TypeName();
            GuiScript::AnswerDialog(0);
            GuiScript::SendMouse(inspector.PhotoPicture(), GuiScript::MouseAction::Press, Point(40, 40));
            GuiScript::SendMouse(inspector.PhotoPicture(), GuiScript::MouseAction::Release, Point(40, 40));
            inspector.cancelButton.Click();
        });
        object->Inspect();
        ASSERT_EQ(GuiScript::Dialogs().size(), 2u) << object->TypeName();
        EXPECT_EQ(GuiScript::Dialogs()[0].resourceId, 1004u) << object->TypeName();
        EXPECT_EQ(GuiScript::Dialogs()[0].title, RecordFullName(*ThePlantDatabase.GetRecord(unsigned(record)), true))
            << object->TypeName();
        GuiScript::Reset();
    }
}

} // namespace
