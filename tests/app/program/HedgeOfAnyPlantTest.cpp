// A hedge of a plant whose record gives no spacing, as most records of the encyclopedia give none,
// holds plants at the hedge's own spacing: the inspector shows the spacing the hedge then takes, and
// the plan, the 3D view, the inspector's total and the shopping list all count its plants.
#include "PlantChoice.h"
#include "RunningProgram.h"

#include "Bitmap.h"
#include "HedgeInspectorDialog.h"
#include "ShoppingListItemRow.h"
#include "ShoppingListWindow.h"
#include "View3D.h"
#include "ZELHedgeGrobj.h"
#include "ZELPlantDatabase.h"

#include "Clump.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using programtest::ChangePlantByName;
using programtest::RunningProgram;

constexpr std::uint16_t HedgeTool = 1717;

class HedgeOfAnyPlant : public RunningProgram
{
protected:
    static ZELHedgeGrobj* TheHedge()
    {
        for (ZELGrobj* o : Objects())
            if (auto* hedge = dynamic_cast<ZELHedgeGrobj*>(o))
                return hedge;
        return nullptr;
    }
    // The record whose common name begins with the name.
    static int RecordNamed(const std::string& name)
    {
        for (int r = 0; r < ThePlantDatabase.RecordCount(); ++r) {
            const PlantText& common = ThePlantDatabase.GetRecord(unsigned(r))->commonName;
            if (common && common->substr(0, name.size()) == name)
                return r;
        }
        return -1;
    }
    // The plant count of the design's hedge line in the shopping list, -1 without one.
    static double ShoppingListCount()
    {
        double count = -1;
        GuiScript::AnswerDialog(RET_CANCEL, [&](ModalDialog& d) {
            for (const ShoppingListRow* row : dynamic_cast<ShoppingListWindow&>(d).GetRows())
                if (const auto* item = dynamic_cast<const ShoppingListItemRow*>(row);
                    item != nullptr && item->GetDescription().rfind("Hedge: ", 0) == 0)
                    count = item->GetQuantity();
        });
        EXPECT_TRUE(Choose(1313)) << "Features > Shopping List";
        return count;
    }
    // The dark pixels of the plan inside the square of one plant, the row's line left out: the
    // lawn under the design has none, the plant's figure its outline.
    static int PlantPixels(const ZELVector2& centre, float width)
    {
        const Bitmap plan = View().GetWindow().GetBackingBitmap();
        const Point c = At(ToFloat(centre.x), ToFloat(centre.y));
        const int half = int(width * 10.0f / 2.0f) - 1;
        int dark = 0;
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x) {
                const Color p = plan.GetPixel(c.X() + x, c.Y() + y);
                if (std::abs(y) > 1 && p.GetRed() + p.GetGreen() + p.GetBlue() < 330)
                    ++dark;
            }
        return dark;
    }
};

} // namespace

// fails if a plant without a spacing of its own gives the hedge a spacing of 0 (a field that shows
// 0.01 while 0 is saved, no plants in plan or 3D, a total price and a shopping-list count of 0)
TEST_F(HedgeOfAnyPlant, APlantWithoutSpacingIsPlantedAtTheHedgesSpacing)
{
    const std::string path = scratch / "hedge.yrd";
    ASSERT_TRUE(Run([&] {
        const int rockspray = RecordNamed("Rockspray Cotoneaster");
        ASSERT_GE(rockspray, 0);
        ASSERT_LT(ThePlantDatabase.GetRecord(unsigned(rockspray))->spacing, 0.001f) << "the record gives none";
        NewDesign();
        Drag(HedgeTool, {6, 30}, {36, 30});
        ZELHedgeGrobj* hedge = TheHedge();
        ASSERT_NE(hedge, nullptr);
        Inspect([&](ModalDialog& d) {
            auto& inspector = dynamic_cast<HedgeInspectorDialog&>(d);
            ChangePlantByName(inspector, "rockspray");
            EXPECT_EQ(inspector.GetRecordNumber(), rockspray);
            EXPECT_EQ(inspector.spacingField.GetText(), "3.00 ft") << "a hedge's own spacing";
            EXPECT_GT(inspector.totalPriceField.GetValue(), 0) << "the plants of the row are priced";
            inspector.okButton.Click();
        });
        ASSERT_EQ(hedge->GetPlantRecord(), rockspray);
        EXPECT_EQ(hedge->GetSpacing(), 3.0f);
        const int plants = hedge->PlantCount();
        EXPECT_EQ(plants, 11) << "30 ft of plants 1.5 ft wide, 3 ft apart";
        EXPECT_EQ(ShoppingListCount(), double(plants));

        View().GetWindow().Update();
        const float width = hedge->GetWidth().ToFloat();
        EXPECT_GT(PlantPixels({6.75f, 30}, width), 20) << "the first plant is drawn";
        EXPECT_EQ(PlantPixels({8.25f, 30}, width), 0) << "the gap after it shows the lawn";

        ASSERT_TRUE(Choose(1307)) << "View > 3D View";
        int panels = 0;
        for (const r3d::Clump* clump : dynamic_cast<View3D&>(*TheView3D).GetScene()->Clumps())
            if (clump->Children().size() > 0 && clump->VertexCount() == 0)
                panels = int(clump->Children().size());
        EXPECT_EQ(panels, 11) << "a picture panel for each plant";
        EXPECT_TRUE(Choose(1306)) << "View > Top View";
        SaveAs(path);
    }));
    EXPECT_NE(ScratchFolder::ReadText(path).find("\tSPACING:\t3\n"), std::string::npos);
}

// fails if a design saved with a hedge spacing of 0 opens with a hedge of no plants
TEST_F(HedgeOfAnyPlant, AHedgeSavedWithoutSpacingOpensAtTheHedgesSpacing)
{
    const std::string first = scratch / "first.yrd";
    const std::string without = scratch / "without-spacing.yrd";
    ASSERT_TRUE(Run([&] {
        NewDesign();
        Drag(HedgeTool, {6, 30}, {36, 30});
        SaveAs(first);
        std::string design = ScratchFolder::ReadText(first);
        const std::size_t at = design.find("\tSPACING:\t");
        ASSERT_NE(at, std::string::npos);
        design.replace(at, design.find('\n', at) - at, "\tSPACING:\t0");
        ScratchFolder::WriteText(without, design);
        ASSERT_TRUE(Open(without));
        ZELHedgeGrobj* hedge = TheHedge();
        ASSERT_NE(hedge, nullptr);
        EXPECT_EQ(hedge->GetSpacing(), 3.0f);
        EXPECT_GT(hedge->PlantCount(), 0);
    }));
}
