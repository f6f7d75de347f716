// The plan's drawing resources: the brush bitmaps read once per name, the messages about missing
// ones shown after the paint that asked, and the shadings built on them.
#include "PlanViewFixture.h"

#include "BrushBitmap.h"
#include "QueuedMessageBoxes.h"
#include "Shadings.h"
#include "TopView.h"

#include <filesystem>

namespace {

using plantest::PlanViewFixture;

class DrawResourcesTest : public PlanViewFixture
{
protected:
    std::string MissingMessage(const std::string& name) const
    {
        return "Could not open brush bitmap " + BitmapFolder() + name;
    }
};

TEST_F(DrawResourcesTest, EveryNameOfTheTableInItsOrder)
{
    EXPECT_STREQ(BrushBitmapName(0), "bookedge.bmp");
    EXPECT_STREQ(BrushBitmapName(10), "groundto.bmp");
    EXPECT_STREQ(BrushBitmapName(15), "shadow.bmp");
    EXPECT_STREQ(BrushBitmapName(36), "flagston.bmp");
    EXPECT_STREQ(BrushBitmapName(37), "ARCHWY_R.BMP");
    EXPECT_STREQ(BrushBitmapName(55), "SWINGS_R.BMP");
    EXPECT_EQ(BrushBitmapName(56), nullptr);
    EXPECT_EQ(BrushBitmapName(-1), nullptr);
    EXPECT_EQ(BrushBitmap(56), nullptr);
    EXPECT_EQ(BrushBitmap(-1), nullptr);
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u) << "an index outside the table is not a missing file";
}

TEST_F(DrawResourcesTest, EachBrushFileIsReadOnceAndKept)
{
    WriteBrush("lawn.bmp", RasterColor{40, 160, 40});
    const Brush* ground = BrushBitmap(10);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetStyle(), BrushStyle::Bitmap);
    EXPECT_EQ(ground->GetColor(), Color(ColorName::Black));
    ASSERT_NE(ground->GetBitmap(), nullptr);
    EXPECT_EQ(ground->GetBitmap()->GetSizePixel(), Size(8, 8));
    EXPECT_EQ(BrushBitmap(10), ground);
    EXPECT_NE(BrushBitmap(11), ground);
    EXPECT_EQ(BrushBitmap(11), BrushBitmap(11));
    EXPECT_EQ(BrushBitmapFilesRead(), 2u);
    // Kept even when the file goes away.
    std::filesystem::remove(BitmapFolder() + "groundto.bmp");
    EXPECT_EQ(BrushBitmap(10), ground);
    EXPECT_EQ(BrushBitmapFilesRead(), 2u);
}

TEST_F(DrawResourcesTest, NamesAreFoundWhateverTheCaseOfTheFile)
{
    WriteBrush("archwy_r.bmp", RasterColor{200, 200, 200});
    EXPECT_NE(BrushBitmap(37), nullptr);
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u);
}

TEST_F(DrawResourcesTest, MissingBrushIsToldAtEveryRequestUntilItExists)
{
    EXPECT_EQ(BrushBitmap(2), nullptr);
    EXPECT_EQ(BrushBitmap(2), nullptr);
    EXPECT_TRUE(GuiScript::MessageBoxes().empty()) << "told later, not from inside the request";
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 2u);
    GuiScript::AnswerMessageBox(RET_OK);
    GuiScript::AnswerMessageBox(RET_OK);
    RunPending();
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 2u);
    for (const auto& box : GuiScript::MessageBoxes()) {
        EXPECT_EQ(box.kind, "InfoBox");
        EXPECT_EQ(box.text, MissingMessage("brick.bmp"));
    }
    WriteBrush("brick.bmp", RasterColor{180, 60, 40});
    EXPECT_NE(BrushBitmap(2), nullptr);
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u);
}

TEST_F(DrawResourcesTest, FileThatIsNotABitmapIsToldOnceAndFillsNothing)
{
    ScratchFolder::WriteText(BitmapFolder() + "concrete.bmp", "GIF89a, not a bitmap");
    const Brush* brush = BrushBitmap(3);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->GetStyle(), BrushStyle::Null);
    EXPECT_EQ(BrushBitmap(3), brush);
    EXPECT_EQ(BrushBitmapFilesRead(), 1u);
    GuiScript::AnswerMessageBox(RET_OK);
    RunPending();
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, MissingMessage("concrete.bmp"));
}

TEST_F(DrawResourcesTest, MissingGroundBrushIsToldOncePerPaintAndAfterIt)
{
    // fails if the message box opens inside the paint, or if one paint tells it more than once
    std::filesystem::remove(BitmapFolder() + "groundto.bmp");
    frame.Show();
    TopView view(&frame);
    view.SetPosSizePixel(Point(200, TopView::ViewTop), Size(300, 200));
    view.Update();
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 1u);
    // The plot is still painted, in a plain ground colour.
    const Color ground = view.GetBackingBitmap().GetPixel(100, 100);
    EXPECT_NE(ground, Color(ColorName::White));
    EXPECT_NE(ground, Color(ColorName::Black));

    GuiScript::AnswerMessageBox(RET_OK);
    RunPending();
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, MissingMessage("groundto.bmp"));
    // Closing the box repaints nothing by itself; the next paint asks, and tells, again.
    view.Invalidate();
    view.Update();
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 1u);
    QueuedMessageBoxes::Discard();
}

TEST_F(DrawResourcesTest, ShadingsFollowTheirTable)
{
    struct Case
    {
        int kind;
        const char* brush; // null: the black diagonal cross-hatch
        bool grey;
    };
    const Case cases[] = {
        {0, "groundto.bmp", true},  {1, "brick.bmp", false},    {2, "concrete.bmp", false}, {3, nullptr, false},
        {4, "door.bmp", false},     {5, "downspot.bmp", false}, {6, "gdoor.bmp", false},    {7, "gndcover.bmp", true},
        {8, "groundsi.bmp", false}, {9, "groundto.bmp", false}, {10, "lawn.bmp", true},     {11, "pond.bmp", true},
        {12, "pool.bmp", true},     {13, "road.bmp", true},     {14, "steps.bmp", false},   {15, "stone.bmp", false},
        {16, "window.bmp", false},  {17, "wood.bmp", false},    {18, "deck.bmp", false},    {19, "picket.bmp", false},
        {20, "board.bmp", false},   {21, "gravel.bmp", false},  {22, "soil.bmp", false},    {23, "blocks.bmp", false},
        {24, "timber.bmp", false},  {25, "flagston.bmp", false},
    };
    for (int i = 0; i < BrushBitmapCount; ++i)
        if (std::string(BrushBitmapName(i)) != "groundto.bmp")
            WriteBrush(BrushBitmapName(i), RasterColor{std::uint8_t(i * 4), 100, std::uint8_t(250 - i * 4)});
    for (const Case& c : cases) {
        const ZELFillStyle* s = TheShadings.Shading(c.kind);
        ASSERT_NE(s, nullptr) << c.kind;
        EXPECT_EQ(shading(c.kind), s) << c.kind << " is kept";
        EXPECT_EQ(s->pen, c.grey ? Pen(Color(128, 128, 128)) : Pen(Color(ColorName::Black))) << c.kind;
        if (c.brush == nullptr) {
            EXPECT_EQ(s->brush.GetStyle(), BrushStyle::DiagonalCross);
            EXPECT_EQ(s->brush.GetColor(), Color(ColorName::Black));
            continue;
        }
        int index = 0;
        while (std::string(BrushBitmapName(index)) != c.brush)
            ++index;
        EXPECT_EQ(s->brush, *BrushBitmap(index)) << c.kind << " fills with " << c.brush;
    }
    EXPECT_EQ(BrushBitmapFilesRead(), 24u) << "kinds 0 and 9 share one file, kind 3 has none";
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u);
}

TEST_F(DrawResourcesTest, ShadingOutsideTheTableIsToldOncePerKind)
{
    EXPECT_EQ(shading(26), nullptr);
    EXPECT_EQ(shading(26), nullptr);
    EXPECT_EQ(shading(119), nullptr);
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 2u);
    GuiScript::AnswerMessageBox(RET_OK);
    GuiScript::AnswerMessageBox(RET_OK);
    RunPending();
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 2u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].kind, "ErrorBox");
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Bad shading in shading(): 26");
    EXPECT_EQ(GuiScript::MessageBoxes()[1].text, "Bad shading in shading(): 119");
}

TEST_F(DrawResourcesTest, ShadingWithoutItsBrushKeepsItsOutlineAndFillsNothing)
{
    const ZELFillStyle* lawn = shading(10);
    ASSERT_NE(lawn, nullptr);
    EXPECT_EQ(lawn->brush.GetStyle(), BrushStyle::Null);
    EXPECT_EQ(lawn->pen, Pen(Color(128, 128, 128)));
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 1u);
    QueuedMessageBoxes::Discard();
}

TEST_F(DrawResourcesTest, FreeingEmptiesTheCaches)
{
    const Brush* before = BrushBitmap(10);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(shading(0), nullptr);
    FreeDrawResources();
    EXPECT_EQ(BrushBitmapFilesRead(), 0u);
    ASSERT_NE(BrushBitmap(10), nullptr);
    EXPECT_EQ(BrushBitmapFilesRead(), 1u) << "read again after freeing";
}

} // namespace
