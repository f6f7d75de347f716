// The user's own plants on the user's road: a plant whose shape is changed through its inspector's
// "Change Custom Info..." shows its new symbol in the plan at once, as a repaint of the whole plan
// would draw it.
#include "CustomPlantsProgram.h"
#include "PlantChoice.h"

#include "Bitmap.h"
#include "FindPlantsDialog.h"
#include "GroundCoverInspectorDialog.h"
#include "HedgeInspectorDialog.h"
#include "PlantResultsWindow.h"
#include "ZELGroundCover.h"
#include "ZELHedgeGrobj.h"
#include "ZELPlantDatabase.h"
#include "ZELPlantGrobj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using programtest::ChangePlantByName;
using programtest::CustomPlantsProgram;

class CustomPlantsRoad : public CustomPlantsProgram
{
protected:
    // The plan's pixels over the object, as the window now shows them.
    static std::vector<std::uint32_t> PlanPixels(const ZELGrobj& object)
    {
        const Bitmap plan = View().GetWindow().GetBackingBitmap();
        const Rectangle r = object.ScreenRect();
        std::vector<std::uint32_t> pixels;
        for (std::int32_t y = r.Top(); y <= r.Bottom(); ++y)
            for (std::int32_t x = r.Left(); x <= r.Right(); ++x) {
                const Color c = plan.GetPixel(x, y);
                pixels.push_back(std::uint32_t(c.GetRed()) << 16 | std::uint32_t(c.GetGreen()) << 8 | c.GetBlue());
            }
        return pixels;
    }
    // The whole plan as the window now shows it, nothing selected.
    static std::vector<std::uint32_t> WholePlan()
    {
        Drag(TopView::SelectTool, {95, 75}, {95, 75});
        View().GetWindow().Update();
        const Bitmap plan = View().GetWindow().GetBackingBitmap();
        std::vector<std::uint32_t> pixels;
        for (std::int32_t y = 0; y < plan.GetSizePixel().Height(); ++y)
            for (std::int32_t x = 0; x < plan.GetSizePixel().Width(); ++x) {
                const Color c = plan.GetPixel(x, y);
                pixels.push_back(std::uint32_t(c.GetRed()) << 16 | std::uint32_t(c.GetGreen()) << 8 | c.GetBlue());
            }
        return pixels;
    }
    // A ground cover of the user's own: a hedge of it shows the ground-cover symbol, not the round
    // tree's that stands in for a missing plant.
    static std::string CustomGroundCover(int index, const std::string& name)
    {
        std::string line = CustomTree(index, name);
        // The kind, the twelfth column after the index: 4 for a ground cover.
        std::size_t at = 0;
        for (int column = 0; column < 12; ++column)
            at = line.find('\t', at) + 1;
        line.replace(at, 1, "4");
        return line;
    }
    // Features > Plant Selector..., the user's own plants, the first deleted with "Delete Custom
    // Plant" and the question answered Yes; then the selector is left.
    static void DeleteFirstCustomPlant()
    {
        GuiScript::AnswerDialog(0, [](ModalDialog& d) {
            auto& find = dynamic_cast<FindPlantsDialog&>(d);
            find.customOnlyBox.Check(true);
            find.customOnlyBox.Click();
            find.foundList.SelectEntryPos(0);
            GuiScript::AnswerMessageBox(RET_YES);
            GuiScript::AnswerMessageBox(RET_OK);
            find.deleteCustomButton.Click();
            find.cancelButton.Click();
        });
        EXPECT_TRUE(Choose(1908)) << "Features > Plant Selector...";
    }
};

} // namespace

// fails if the plan keeps the plant's old symbol after its record's shape changed (until something
// else repaints it), while the selection bar already names the new shape
TEST_F(CustomPlantsRoad, ANewShapeShowsInThePlanAtOnce)
{
    WriteCustomPlants({CustomTree(-2, "My Tree")});
    ASSERT_TRUE(Run([&] {
        NewDesign();
        // The Plant Selector's "Select This Plant": the tree tool then plants it.
        ASSERT_EQ(MyCustomPlants(true).size(), 1u);
        const std::uint16_t tool = View().GetTool();
        Drag(tool, {30, 20}, {30, 20});
        ZELPlantGrobj* tree = nullptr;
        for (ZELGrobj* o : Objects())
            if (auto* plant = dynamic_cast<ZELPlantGrobj*>(o))
                tree = plant;
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->GetPlantRecord(), ThePlantDatabase.MappedRecord(-2));
        View().GetWindow().Update();
        const std::vector<std::uint32_t> round = PlanPixels(*tree);

        ChangeCustomInfoToTheNextShape();
        EXPECT_EQ(ThePlantDatabase.GetRecord(unsigned(tree->GetPlantRecord()))->shape, 0x40u) << "a vase now";
        View().GetWindow().Update();
        const std::vector<std::uint32_t> shown = PlanPixels(*tree);
        View().RedrawAll();
        View().GetWindow().Update();
        const std::vector<std::uint32_t> redrawn = PlanPixels(*tree);
        EXPECT_NE(redrawn, round) << "the vase's symbol is not the round tree's";
        EXPECT_EQ(shown, redrawn) << "the new symbol without a repaint of the whole plan";
    }));
}

// fails if a record line short of columns is told as a damaged line after it (the line of the plant
// whose columns it took), if the loss of that plant goes untold, if the record made of both lines is
// loaded (its kind and shape then come from other columns, and "Bad plant type" boxes follow), or if
// the plant after them is lost as well
TEST_F(CustomPlantsRoad, ARecordCutShortIsToldOnceWithTheRecordsItTook)
{
    std::string rose = CustomTree(-2, "Grandma's Rose");
    std::size_t end = 0;
    for (int column = 0; column < 10; ++column)
        end = rose.find('\t', end) + 1;
    rose.resize(end - 1);
    WriteCustomPlants({rose, CustomTree(-3, "Gate Sage"), CustomTree(-4, "Gate Holly")});
    std::vector<std::string> listed;
    std::vector<std::string> told;
    GuiScript::AnswerMessageBox(RET_OK);
    ASSERT_TRUE(Run([&] {
        told = Messages();
        listed = MyCustomPlants(false);
    }));
    EXPECT_EQ(told, std::vector<std::string>{"The record that begins on line 4 of the plant database " + Database() +
                                             " is cut short and takes its last columns from the next line: 2 records "
                                             "were left out."});
    EXPECT_EQ(Messages(), told) << "nothing more is told";
    EXPECT_EQ(listed, std::vector<std::string>{"Gate Holly (Myus plantus)"});
}

// fails if a plant of the user's own without a botanical name is listed with empty brackets after
// its name, in Find Plants or in the results window
TEST_F(CustomPlantsRoad, APlantWithoutBotanicalNameIsListedByItsNameAlone)
{
    WriteCustomPlants({CustomTree(-2, "Gate Holly", "")});
    std::vector<std::string> found;
    std::vector<std::string> results;
    ASSERT_TRUE(Run([&] {
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& find = dynamic_cast<FindPlantsDialog&>(d);
            find.customOnlyBox.Check(true);
            find.customOnlyBox.Click();
            for (std::uint16_t i = 0; i < find.foundList.GetEntryCount(); ++i)
                found.push_back(find.foundList.GetEntry(i));
            GuiScript::AnswerDialog(0, [&](ModalDialog& r) {
                auto& window = dynamic_cast<PlantResultsWindow&>(r);
                for (std::uint16_t i = 0; i < window.plantList.GetEntryCount(); ++i)
                    results.push_back(window.plantList.GetEntry(i));
                window.cancelButton.Click();
            });
            find.okButton.Click();
        });
        EXPECT_TRUE(Choose(1908)) << "Features > Plant Selector...";
    }));
    EXPECT_EQ(found, std::vector<std::string>{"Gate Holly"});
    EXPECT_EQ(results, std::vector<std::string>{"Gate Holly"});
}

// fails if a hedge or a ground cover of a deleted plant keeps showing that plant (its symbol) until
// the design is opened again, so that the plan differs before and after a reopen; if the user is not
// told which plantings now stand for a missing plant, or is told more than once (again when the
// design is reopened); or if they are taken out of the design
TEST_F(CustomPlantsRoad, PlantingsOfADeletedPlantShowWhatAReopenShows)
{
    WriteCustomPlants({CustomGroundCover(-2, "Zorblewood")});
    const std::string planted = scratch / "planted.YRD";
    const std::string saved = scratch / "saved.YRD";
    ASSERT_TRUE(Run([&] {
        NewDesign();
        Drag(1717, {6, 30}, {36, 30});
        Drag(1718, {10, 50}, {30, 60});
        // A hedge and a ground cover of the user's own ground cover, as a design file holds them
        // (the hedge's inspector offers no ground covers).
        SaveAs(planted);
        std::string design = ScratchFolder::ReadText(planted);
        int plantings = 0;
        for (std::size_t at = design.find("\tPLANTINDEX:\t"); at != std::string::npos;
             at = design.find("\tPLANTINDEX:\t", at + 1), ++plantings)
            design.replace(at, design.find('\n', at) - at, "\tPLANTINDEX:\t-2");
        ASSERT_EQ(plantings, 2);
        ScratchFolder::WriteText(planted, design);
        Open(planted);
        FixTheScale();
        std::vector<std::string> kinds;
        for (ZELGrobj* o : Objects())
            if (auto* planting = dynamic_cast<PlantingFields*>(o)) {
                EXPECT_EQ(planting->GetPlantRecord(), ThePlantDatabase.MappedRecord(-2)) << o->TypeName();
                kinds.push_back(o->TypeName());
            }
        ASSERT_EQ(kinds, (std::vector<std::string>{"Ground Cover", "Hedge"}));
        const std::vector<std::uint32_t> before = WholePlan();

        GuiScript::Reset();
        DeleteFirstCustomPlant();
        const std::vector<std::uint32_t> deleted = WholePlan();
        std::vector<std::string> told = Messages();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told[0], "Are you sure you want to delete this database entry?\n\nRemoval is permanent and will "
                           "erase all instances\nof this plant type from your landscape.");
        told.erase(told.begin());
        EXPECT_EQ(told, std::vector<std::string>{"Zorblewood is deleted, but this design still plants it in 1 hedge and 1 ground cover. "
                           "They stay, shown as Generic Round Shaped Tree, until another plant is chosen for them."});
        EXPECT_EQ(Objects().size(), 4u) << "the plantings stay, with the compass rose and the camera";

        SaveAs(saved);
        Open(saved);
        FixTheScale();
        const std::vector<std::uint32_t> reopened = WholePlan();
        EXPECT_EQ(Messages().size(), told.size() + 1) << "nothing more is told when the design opens";
        EXPECT_TRUE(deleted != before) << "the ground-cover symbol gave way to the round tree's";
        EXPECT_TRUE(deleted == reopened) << "the plan after the delete is the plan after a reopen";
    }));
}
