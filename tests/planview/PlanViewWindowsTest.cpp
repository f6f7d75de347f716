// The plan view's windows as the main window holds them: the exit question, the small palettes, the
// tool book and the selection bar.
#include "FeaturePalette.h"
#include "GuiScript.h"
#include "MessBox.h"
#include "ProgramResources.h"
#include "ResourceRegistry.h"
#include "ScopedEnv.h"
#include "SelectionBar.h"
#include "ToolPaletteBook.h"
#include "TopView.h"
#include "ViewPalette.h"
#include "ViewToolsPalette.h"
#include "ZELLandscape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PlanViewWindows : public testing::Test
{
protected:
    PlanViewWindows() : tree_("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR)
    {
        ResourceRegistry::Clear();
        RegisterProgramResources();
        GuiScript::Reset();
        SetTheLandscape(&landscape);
        frame.SetOutputSizePixel(Size(800, 600));
    }
    ~PlanViewWindows() override
    {
        SetTheLandscape(nullptr);
        GuiScript::Reset();
        ResourceRegistry::Clear();
    }

    ScopedEnv tree_;
    ZELLandscape landscape;
    Window frame{nullptr};
};

TEST_F(PlanViewWindows, SmallPalettesHaveTheirButtonsInOneRow)
{
    struct Case
    {
        std::unique_ptr<ButtonPalette> palette;
        Size size;
        std::vector<std::pair<std::uint16_t, std::int32_t>> buttons; // id and x
    };
    Case cases[] = {
        {std::make_unique<ViewPalette>(&frame), Size(169, 29), {{1306, 0}, {1307, 59}, {1312, 115}}},
        {std::make_unique<FeaturePalette>(&frame), Size(221, 26), {{1501, 0}, {2001, 77}, {2002, 142}}},
        {std::make_unique<ViewToolsPalette>(&frame), Size(141, 34), {{1302, 10}, {1301, 27}, {1750, 63}, {1749, 104}}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.palette->GetSizePixel(), c.size);
        for (const auto& [id, x] : c.buttons) {
            const PaletteButton* b = c.palette->FindButton(id);
            ASSERT_NE(b, nullptr) << id;
            EXPECT_EQ(b->GetPosPixel(), Point(x, 0)) << id;
        }
        EXPECT_EQ(c.palette->FindButton(1108), nullptr);
    }
    // The program starts in the plan view.
    EXPECT_TRUE(cases[0].palette->IsButtonPressed(1306));
}

TEST_F(PlanViewWindows, ViewButtonsStayPressedAndFeatureButtonsFlash)
{
    ViewPalette views(&frame);
    views.ButtonClicked(1307);
    EXPECT_TRUE(views.IsButtonPressed(1307));
    FeaturePalette features(&frame);
    features.ButtonClicked(2001);
    EXPECT_FALSE(features.IsButtonPressed(2001));
}

TEST_F(PlanViewWindows, ToolBookStartsOnTreesAndShowsPagesById)
{
    ToolPaletteBook book(&frame);
    ASSERT_EQ(book.GetPageCount(), 15u);
    EXPECT_STREQ(book.GetCurrentPage()->GetName(), "Trees");
    book.ShowPage(1905);
    EXPECT_STREQ(book.GetCurrentPage()->GetName(), "Shrubs");
    book.ShowPage(1234);
    EXPECT_STREQ(book.GetCurrentPage()->GetName(), "Shrubs") << "no page has this id";
    // Every page but Trees and Shrubs has id 0, so this shows the first page, House.
    book.ShowPage(0);
    EXPECT_STREQ(book.GetCurrentPage()->GetName(), "House");
    EXPECT_EQ(book.MaxButtonSize(), Size(41, 37));
    book.SetDebugFlag(ToolBookPart::DebugFlag::CompressTabs, true);
    EXPECT_TRUE(book.GetDebugFlag(ToolBookPart::DebugFlag::CompressTabs));
    EXPECT_TRUE(book.GetDebugFlag(ToolBookPart::DebugFlag::TabColour)) << "the tabs start coloured";
}

TEST_F(PlanViewWindows, ExitAsksToSaveOnlyAChangedDesign)
{
    struct Case
    {
        bool modified;
        short answer;
        bool closes;
    };
    const Case cases[] = {{false, 0, true}, {true, RET_NO, true}, {true, RET_CANCEL, false}};
    frame.SetText("Verdalis 2.0 - garden.YRD");
    for (const Case& c : cases) {
        TopView view(&frame);
        view.SetModified(c.modified);
        GuiScript::Reset();
        if (c.modified)
            GuiScript::AnswerMessageBox(c.answer);
        EXPECT_EQ(view.CloseQuery(), c.closes);
        ASSERT_EQ(GuiScript::MessageBoxes().size(), c.modified ? 1u : 0u);
        if (c.modified) {
            EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Save changes before exiting?");
            EXPECT_EQ(GuiScript::MessageBoxes()[0].title, "Verdalis 2.0 - garden.YRD - Save Changes?");
        }
    }
}

TEST_F(PlanViewWindows, SelectionBarIsTheModelsSelectionBar)
{
    {
        SelectionBar bar(&frame);
        EXPECT_EQ(TheSelectionBar, &bar);
        bar.SetSelectionName("Multiple Items Selected");
        EXPECT_EQ(bar.selectionNameText.GetText(), "Multiple Items Selected");
        bar.EnableDetails(false);
        EXPECT_FALSE(bar.detailsButton.IsEnabled());
        bar.AddTypeEntry("Patio");
        bar.AddTypeEntry("Path");
        bar.SelectTypeEntry(1);
        EXPECT_EQ(bar.typeList.GetSelectEntry(), "Path");
    }
    EXPECT_EQ(TheSelectionBar, nullptr);
}

} // namespace
