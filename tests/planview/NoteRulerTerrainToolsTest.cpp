// The ruler, the note tool and the note it writes, and the ground tools, driven by real mouse events
// on a plan view at 10 pixels a foot.
#include "MouseToolFixture.h"

#include "DesignRecords.h"
#include "MessBox.h"
#include "PlanViewKinds.h"
#include "UnitText.h"
#include "ZELGroundGrid.h"
#include "ZELLandscape.h"
#include "ZELNote.h"
#include "ZELNoteEditor.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using plantest::MouseToolFixture;

constexpr std::uint16_t RulerTool = 1749;
constexpr std::uint16_t NoteTool = 1750;

Color PixelAt(const Bitmap& bitmap, const Point& p)
{
    return bitmap.GetPixel(p.X(), p.Y());
}

class NoteRulerTerrainTools : public MouseToolFixture
{
protected:
    NoteRulerTerrainTools()
    {
        TheNoteEditor = &editor;
        TheMetricFlag = 0;
    }
    ~NoteRulerTerrainTools() override
    {
        TheNoteEditor = nullptr;
        TheMetricFlag = 0;
    }

    // The messages the ruler showed, in order.
    static std::vector<std::string> Measurements()
    {
        std::vector<std::string> texts;
        for (const GuiScript::MessageBoxRecord& box : GuiScript::MessageBoxes())
            if (box.title == "Measurement")
                texts.push_back(box.text);
        return texts;
    }

    void Measure(const ZELVector2& from, const ZELVector2& to, std::uint16_t modifier = 0)
    {
        view->setacttool(RulerTool);
        GuiScript::AnswerMessageBox(RET_OK);
        Press(At(ToFloat(from.x), ToFloat(from.y)));
        Drag(At(ToFloat(to.x), ToFloat(to.y)), modifier);
        Release(At(ToFloat(to.x), ToFloat(to.y)), modifier);
    }

    static std::vector<ZELNote*> Notes()
    {
        std::vector<ZELNote*> notes;
        for (ZELGrobj* object = TheObjectList.First(); object; object = TheObjectList.Next(object))
            if (auto* note = dynamic_cast<ZELNote*>(object))
                notes.push_back(note);
        return notes;
    }

    modeltest::ScriptedNoteEditor editor;
};

TEST_F(NoteRulerTerrainTools, TheRulerReportsTheStraightLengthInTheCurrentUnits)
{
    struct Case
    {
        int metric;
        std::uint16_t modifier;
        const char* shown;
    };
    // (0, 0) to (30, 40) is 50 ft; Shift keeps the drag on the north-south line, 40 ft.
    const Case cases[] = {
        {0, 0, "Length: 50'"},
        {1, 0, "Length: 15.25m"},
        {0, KEY_SHIFT, "Length: 40'"},
        {1, KEY_SHIFT, "Length: 12.20m"},
    };
    for (const Case& c : cases) {
        GuiScript::Reset();
        TheMetricFlag = c.metric;
        Measure({0, 0}, {30, 40}, c.modifier);
        EXPECT_EQ(Measurements(), std::vector<std::string>{c.shown}) << c.shown;
    }
    EXPECT_FALSE(view->IsModified()) << "measuring changes nothing in the design";
    EXPECT_EQ(GuiScript::PendingAnswers(), 0u);
}

TEST_F(NoteRulerTerrainTools, TheRulerLeavesNoLineNorReadoutBehindAndSoundsAtBothEnds)
{
    const Bitmap before = Painted();
    view->setacttool(RulerTool);
    Press(At(2, 2));
    EXPECT_EQ(status.fields.at(TopView::LengthField), "Length: 0'");
    Drag(At(20, 12));
    EXPECT_NE(PixelAt(Shown(), At(11, 7)), PixelAt(before, At(11, 7))) << "the rubber line is drawn";
    GuiScript::AnswerMessageBox(RET_OK);
    Release(At(20, 12));
    EXPECT_EQ(status.fields.count(TopView::LengthField), 0u);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "retract.wav"), 2);
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].style & WB_DEF_OK, WB_DEF_OK);
}

TEST_F(NoteRulerTerrainTools, AReleaseWithoutMovingMeasuresNothing)
{
    view->setacttool(RulerTool);
    GuiScript::AnswerMessageBox(RET_OK);
    Click(At(5, 5));
    EXPECT_EQ(Measurements(), std::vector<std::string>{"Length: 0'"});
}

TEST_F(NoteRulerTerrainTools, TheNoteToolWritesTheTextAtTheReleasePointUnsnapped)
{
    view->SetSnapOn(true);
    view->setacttool(NoteTool);
    editor.answer = "Gate code 42";
    Click(At(12.3f, 7.7f));
    ASSERT_EQ(Notes().size(), 1u);
    const ZELNote* note = Notes()[0];
    EXPECT_EQ(editor.titles, std::vector<std::string>{"Enter the text of the note"});
    EXPECT_EQ(editor.shown, std::vector<std::string>{""});
    EXPECT_EQ(note->GetText(), "Gate code 42");
    EXPECT_NEAR(ToFloat(note->GetPosition().x), 12.3f, 0.01f);
    EXPECT_NEAR(ToFloat(note->GetPosition().y), 7.7f, 0.01f);
    EXPECT_TRUE(note->IsSelected());
    EXPECT_TRUE(note->IsNotResizeable());
    EXPECT_EQ(note->GetLayer(), 53);
    EXPECT_EQ(note->GetMask(), 16u);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(sounds.played.back(), "dig.wav");
    EXPECT_EQ(view->GetTool(), NoteTool) << "the tool stays current";
}

TEST_F(NoteRulerTerrainTools, ACancelledOrEmptyNoteMakesNothing)
{
    view->setacttool(NoteTool);
    editor.confirm = false;
    editor.answer = "never";
    Click(At(5, 5));
    editor.confirm = true;
    editor.answer = "";
    Click(At(6, 6));
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(editor.titles.size(), 2u);
}

TEST_F(NoteRulerTerrainTools, ANoteKeepsItsPixelSizeWhenTheZoomDoubles)
{
    auto* note = new ZELNote(ZELVector2(5, 20), "Compost here", view.get());
    note->ViewChanged(view.get());
    const Size pixels = note->ScreenRect().GetSize();
    const ZELVector3 feet = note->GetSize();
    ASSERT_GT(pixels.Width(), 20);
    ASSERT_GT(pixels.Height(), 5);
    EXPECT_NEAR(ToFloat(feet.x), float(view->GetTextWidth("Compost here")) / 10.0f, 0.01f);

    view->SetScale(20.0f);
    NotifyViewChanged(view.get());
    EXPECT_EQ(note->ScreenRect().GetSize(), pixels);
    EXPECT_NEAR(ToFloat(note->GetSize().x), ToFloat(feet.x) / 2.0f, 0.01f);
    EXPECT_NEAR(ToFloat(note->GetSize().y), ToFloat(feet.y) / 2.0f, 0.01f);
}

TEST_F(NoteRulerTerrainTools, ANoteDrawsItsTextWithoutABackgroundAndIsHitOnItsBlanks)
{
    const Bitmap before = Painted();
    auto* note = new ZELNote(ZELVector2(5, 20), "W        W", view.get());
    note->ViewChanged(view.get());
    const Bitmap after = Painted();
    const Rectangle r = note->ScreenRect();
    int changed = 0;
    for (std::int32_t y = r.Top(); y <= r.Bottom(); ++y)
        for (std::int32_t x = r.Left(); x <= r.Right(); ++x)
            changed += after.GetPixel(x, y) != before.GetPixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, 0) << "the text is drawn";
    EXPECT_LT(changed, r.GetWidth() * r.GetHeight() / 2) << "no box is filled behind the text";
    EXPECT_TRUE(note->IsHit(r.Center())) << "the blanks between the words are the note too";
}

TEST_F(NoteRulerTerrainTools, EditNoteRepaintsAChangedTextAndMarksTheDesignModified)
{
    PlanViewPart* previous = TheTopView;
    TheTopView = view.get();
    auto* note = new ZELNote(ZELVector2(5, 20), "Old", view.get());
    note->ViewChanged(view.get());
    view->SetModified(false);

    editor.confirm = false;
    note->Inspect();
    editor.confirm = true;
    editor.answer = "Old";
    note->Inspect();
    EXPECT_FALSE(view->IsModified()) << "a cancelled or unchanged edit changes nothing";
    EXPECT_EQ(editor.titles, (std::vector<std::string>{"Edit Note", "Edit Note"}));

    editor.answer = "A much longer text";
    note->Inspect();
    EXPECT_EQ(note->GetText(), "A much longer text");
    EXPECT_EQ(note->ScreenRect().GetWidth(), view->GetTextWidth("A much longer text"));
    EXPECT_TRUE(view->IsModified()) << "closing the program now must ask to save";

    editor.answer = "";
    note->Inspect();
    EXPECT_EQ(note->GetText(), "") << "the edit may empty a note; it stays in the design";
    EXPECT_EQ(Notes().size(), 1u);
    TheTopView = previous;
}

TEST_F(NoteRulerTerrainTools, ANoteRecordKeepsLeadingBlanksAndCutsAtTheLongestText)
{
    RegisterPlanViewKinds();
    const std::string longest = "  two blanks lead" + std::string(255 - 17, 'x');
    new ZELNote(ZELVector2(1, 2), longest, view.get());
    new ZELNote(ZELVector2(3, 4), longest + "beyond", view.get());
    std::ostringstream out;
    ASSERT_TRUE(WriteObjectRecords(out));
    EXPECT_NE(out.str().find("Note"), std::string::npos);
    DeleteAllObjects();

    std::istringstream in(out.str());
    ASSERT_TRUE(ReadObjectRecords(in, true));
    const std::vector<ZELNote*> notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    for (const ZELNote* note : notes) {
        EXPECT_EQ(note->GetText(), longest);
        EXPECT_TRUE(note->IsNotResizeable());
    }
}

// The default plot is 100 by 80 ft with a grid point every 5 ft.
class GroundTools : public NoteRulerTerrainTools
{
protected:
    ZELGroundGrid& Grid() { return landscape.Grid(); }
    std::vector<float> Heights() const
    {
        const auto& h = landscape.Grid().Heights();
        return std::vector<float>(h.begin(), h.end());
    }
};

TEST_F(GroundTools, EachToolEditsOnlyTheGridPointNearestThePointer)
{
    ASSERT_FLOAT_EQ(ToFloat(Grid().CellSize()), 5.0f);
    struct Case
    {
        std::uint16_t tool;
        float expected;
    };
    // (12.4, 7.6) is nearest the point (10, 10), column 2 and row 2, which starts at 2 ft; its eight
    // neighbours are set to 1, 2 ... 8 ft, whose mean is 4.5 ft.
    const Case cases[] = {
        {1782, 1.0f},  {1783, 3.0f},  {1784, 4.5f},  {1791, -5.0f}, {1792, -4.0f},
        {1793, -3.0f}, {1794, -2.0f}, {1795, -1.0f}, {1796, 0.0f},  {1797, 1.0f},
        {1798, 2.0f},  {1799, 3.0f},  {1800, 4.0f},  {1801, 5.0f},
    };
    for (const Case& c : cases) {
        Grid().SetAllHeights(0.0f);
        float n = 1.0f;
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                Grid().HeightRef(column, row) = (row == 2 && column == 2) ? 2.0f : n++;
        std::vector<float> expected = Heights();
        expected[2 * Grid().Columns() + 2] = c.expected;
        view->setacttool(c.tool);
        Click(At(12.4f, 7.6f));
        EXPECT_EQ(Heights(), expected) << "tool " << c.tool;
        EXPECT_EQ(status.fields.count(TopView::HeightField), 0u) << "no readout until the slope view adds it";
    }
    EXPECT_TRUE(view->IsModified());
}

TEST_F(GroundTools, ThePressShowsTheHeightUnderThePointerAfterTheEdit)
{
    status.InsertField(TopView::HeightField, "Height: 8888 ft.", 1);
    Grid().SetAllHeights(0.0f);
    view->setacttool(1783);
    Click(At(12.4f, 7.6f));
    EXPECT_EQ(status.fields.at(TopView::HeightField),
              "Height: " + FormatLength(Grid().HeightAt(ZELVector2(12.4f, 7.6f))));
    EXPECT_GT(ToFloat(Grid().HeightAt(ZELVector2(12.4f, 7.6f))), 0.0f);
}

TEST_F(GroundTools, EveryDragMoveEditsAgainAndRepaintsOnlyTheCell)
{
    Grid().SetAllHeights(0.0f);
    view->setacttool(1782);
    Press(At(10.2f, 10.1f));
    Drag(At(10.6f, 10.4f));
    Drag(At(11.0f, 10.8f));
    Drag(At(11.4f, 11.2f));
    Release(At(11.4f, 11.2f));
    EXPECT_FLOAT_EQ(Grid().HeightRef(2, 2), -4.0f);
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_FALSE(view->GetGesture().dragging);

    // Set to 0 along a stroke: the points under the press and the moves, none between them.
    Grid().SetAllHeights(3.0f);
    view->setacttool(1796);
    Press(At(0, 10));
    Drag(At(20, 10));
    Release(At(20, 10));
    EXPECT_FLOAT_EQ(Grid().HeightRef(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(Grid().HeightRef(4, 2), 0.0f);
    for (int column : {1, 2, 3})
        EXPECT_FLOAT_EQ(Grid().HeightRef(column, 2), 3.0f) << column;
}

TEST_F(GroundTools, AToolOutsideThePlotChangesNoGridPoint)
{
    Grid().SetAllHeights(1.0f);
    view->SetModified(false);
    const std::vector<float> before = Heights();
    view->setacttool(1783);
    Press(At(-3, 10));
    Drag(At(-2, -3));
    Release(At(-2, -3));
    EXPECT_EQ(Heights(), before);
    EXPECT_FALSE(view->IsModified());
}

} // namespace
