// The select pointer: selecting by clicks, toggling with a modifier, going down through stacked
// objects, moving the selection (also out of the window), resizing by a handle, inspecting by a
// double click, and the objects it must leave alone (locked and hidden ones).
#include "MouseToolFixture.h"

#include "MessBox.h"
#include "ObjectSelection.h"

#include <algorithm>

namespace {

using modeltest::TestItem;
using plantest::MouseToolFixture;

class SelectPointerTest : public MouseToolFixture
{
protected:
    static std::vector<std::string> SelectedNames()
    {
        std::vector<std::string> names;
        for (ZELGrobj* object : CollectSelectedObjects())
            names.push_back(object->DisplayName());
        return names;
    }
    static void ExpectAt(const ZELGrobj* object, float x, float y, const char* what)
    {
        EXPECT_NEAR(ToFloat(object->GetPosition().x), x, 1e-4) << what;
        EXPECT_NEAR(ToFloat(object->GetPosition().y), y, 1e-4) << what;
    }
    // Every selected object is selected again, in list order.
    static void SelectOnly(std::initializer_list<ZELGrobj*> objects)
    {
        ClearSelectedFlags();
        for (ZELGrobj* object : objects)
            object->SelectNoDraw(nullptr);
    }
};

using Names = std::vector<std::string>;

TEST_F(SelectPointerTest, EmptyGroundClearsTheSelectionExceptUnderAModifier)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    TestItem* b = Add("b", 20, 30, 4, 4);
    SelectOnly({a, b});
    for (std::uint16_t modifier : {KEY_SHIFT, KEY_MOD1, KEY_MOD2}) {
        Click(At(35, 5), modifier);
        EXPECT_EQ(SelectedNames(), (Names{"a", "b"})) << "modifier " << modifier;
    }
    Click(At(35, 5));
    EXPECT_TRUE(SelectedNames().empty());
}

TEST_F(SelectPointerTest, AShiftClickAddsOrRemovesOneObject)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    Add("b", 20, 30, 4, 4);
    SelectOnly({a});
    Click(At(22, 28), KEY_SHIFT);
    EXPECT_EQ(SelectedNames(), (Names{"a", "b"}));
    Click(At(7, 28), KEY_SHIFT);
    EXPECT_EQ(SelectedNames(), (Names{"b"}));
    EXPECT_FALSE(view->GetGesture().movingSelection) << "a modifier click drags nothing";
}

TEST_F(SelectPointerTest, ClicksAtOnePointGoDownThroughAStack)
{
    Add("bottom", 5, 30, 10, 10, 10);
    Add("middle", 6, 29, 10, 10, 20);
    Add("top", 7, 28, 10, 10, 30);
    const Point p = At(10, 25);
    Click(p);
    EXPECT_EQ(SelectedNames(), (Names{"top"}));
    // Fails if a plain click on the selected top object steps the selection down.
    Click(p);
    EXPECT_EQ(SelectedNames(), (Names{"top"}));
    Click(p, KEY_SHIFT);
    EXPECT_EQ(SelectedNames(), (Names{"middle", "top"}));
    Click(p, KEY_SHIFT);
    EXPECT_EQ(SelectedNames(), (Names{"bottom", "middle", "top"}));
    // Below the lowest the clicks start again at the top.
    Click(p, KEY_SHIFT);
    EXPECT_EQ(SelectedNames(), (Names{"bottom", "middle"}));
}

TEST_F(SelectPointerTest, APlainPressWhereTwoSelectedObjectsOverlapDeselectsAllAndMovesNothing)
{
    TestItem* a = Add("a", 5, 30, 10, 10, 10);
    TestItem* b = Add("b", 8, 27, 10, 10, 20);
    SelectOnly({a, b});
    Press(At(12, 23));
    Drag(At(20, 10));
    Release(At(20, 10));
    EXPECT_TRUE(SelectedNames().empty());
    ExpectAt(a, 5, 30, "a");
    ExpectAt(b, 8, 27, "b");
}

TEST_F(SelectPointerTest, ADragMovesTheSelectionByTheSnappedReleasePoint)
{
    struct Case
    {
        bool snap;
        ZELVector2 release;
        ZELVector2 landing;
    };
    // The press is at (12, 8) on an object whose corner is at (10, 10); a snap spacing of 6 ft.
    const Case cases[] = {
        {true, {8.9f, -3.0f}, {6, 0}},
        {true, {9.0f, -3.1f}, {12, -6}},
        {false, {9.0f, -3.1f}, {9.0f, -3.1f}},
    };
    for (const Case& c : cases) {
        TestItem* item = Add("item", 10, 10, 4, 4);
        view->SetSnapOn(c.snap);
        Press(At(12, 8));
        Drag(At(10, 0));
        Release(At(ToFloat(c.release.x), ToFloat(c.release.y)));
        const ZELVector2 moved = c.landing - ZELVector2(12, 8);
        ExpectAt(item, 10 + ToFloat(moved.x), 10 + ToFloat(moved.y), c.snap ? "snapped" : "not snapped");
        EXPECT_EQ(Shown(), Painted()) << "no outline stays";
        // Deleted behind the view's back, so the next case starts from a fresh paint.
        delete item;
        Painted();
    }
}

TEST_F(SelectPointerTest, AClickOnASelectedObjectMovesItOnlyByTheSnap)
{
    TestItem* item = Add("item", 10, 10, 4, 4);
    SelectOnly({item});
    Click(At(12.2f, 7.9f));
    ExpectAt(item, 10, 10, "snap off");
    EXPECT_FALSE(view->IsModified());
    view->SetSnapOn(true);
    Click(At(12.2f, 7.9f));
    // Snapped to (12, 6): 0.2 ft west and 1.9 ft south.
    ExpectAt(item, 9.8f, 8.1f, "snap on");
}

TEST_F(SelectPointerTest, TheOutlineFollowsTheDragAndIsGoneAfterTheRelease)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    TestItem* b = Add("b", 20, 30, 4, 4);
    SelectOnly({a, b});
    const Bitmap before = Painted();
    Press(At(7, 28));
    EXPECT_TRUE(view->GetGesture().movingSelection);
    EXPECT_TRUE(view->IsMouseCaptured());
    EXPECT_EQ(view->GetAutoScrollTimer().GetTimeout(), 10u);
    EXPECT_EQ(statusLine.text,
              "CLICK: Select next object  - DRAG:  Move selected objects - DOUBLE CLICK: Inspect object");
    Drag(At(10, 20));
    EXPECT_NE(Shown(), before);
    EXPECT_EQ(statusLine.text, "DRAG:  Move selected objects");
    Drag(At(12, 18));
    ExpectAt(a, 5, 30, "nothing moves before the release");
    Release(At(14, 15));
    ExpectAt(a, 12, 17, "a");
    ExpectAt(b, 27, 17, "b");
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_EQ(view->GetAutoScrollTimer().GetTimeout(), TopView::AutoScrollPeriod);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(Shown(), Painted()) << "no outline stays where the last move drew it";
}

// fails if a drag outlines or moves an object that is not selected, leaves out one of the selected
// objects when they were selected in an order unlike the list's, or leaves an outline behind
TEST_F(SelectPointerTest, ADragAmongManyObjectsOutlinesAndMovesExactlyTheSelectedOnes)
{
    std::vector<TestItem*> items;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            items.push_back(Add(std::to_string(items.size()), 2.0f + 5.0f * float(column), 32.0f - 8.0f * float(row),
                                3, 3));
    std::vector<ZELVector2> before;
    for (const TestItem* item : items)
        before.push_back(item->GetPosition());
    TestItem* pressed = items[9];
    const std::vector<TestItem*> selected = {items[30], items[2], pressed, items[17]};
    SelectOnly({items[30], items[2], pressed, items[17]});
    const Bitmap still = Painted();

    // 4 ft east and 3 ft south, in whole pixels.
    const Point from = At(8.5f, 22.5f), to = At(12.5f, 19.5f);
    Press(from);
    Drag(At(10.0f, 21.0f));
    Drag(to);
    const Bitmap during = Shown();
    std::vector<Rectangle> outlines;
    for (const TestItem* item : selected) {
        Rectangle r = item->ScreenRect();
        r.Move(to.X() - from.X(), to.Y() - from.Y());
        outlines.push_back(Rectangle(r.Left() - 1, r.Top() - 1, r.Right() + 1, r.Bottom() + 1));
    }
    std::vector<bool> outlined(selected.size(), false);
    int stray = 0;
    const Size size = during.GetSizePixel();
    for (std::int32_t y = 0; y < size.Height(); ++y)
        for (std::int32_t x = 0; x < size.Width(); ++x) {
            if (during.GetPixel(x, y) == still.GetPixel(x, y))
                continue;
            bool inside = false;
            for (std::size_t i = 0; i < outlines.size(); ++i)
                if (outlines[i].IsInside(Point(x, y)))
                    inside = outlined[i] = true;
            stray += inside ? 0 : 1;
        }
    EXPECT_EQ(stray, 0) << "pixels changed outside the selected objects' outlines";
    EXPECT_EQ(outlined, std::vector<bool>(selected.size(), true)) << "each selected object shows its outline";

    Release(to);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool moves = std::find(selected.begin(), selected.end(), items[i]) != selected.end();
        ExpectAt(items[i], ToFloat(before[i].x) + (moves ? 4.0f : 0.0f), ToFloat(before[i].y) - (moves ? 3.0f : 0.0f),
                 items[i]->DisplayName().c_str());
    }
    EXPECT_EQ(Shown(), Painted()) << "no outline stays, and every moved object is drawn where it went";
}

TEST_F(SelectPointerTest, AToolChangeInTheMiddleOfAMoveLeavesNoOutline)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    SelectOnly({a});
    const Bitmap before = Painted();
    Press(At(7, 28));
    Drag(At(20, 20));
    view->setacttool(1725);
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_FALSE(view->GetGesture().movingSelection);
    EXPECT_EQ(view->GetAutoScrollTimer().GetTimeout(), TopView::AutoScrollPeriod);
    Release(At(20, 20));
    ExpectAt(a, 5, 30, "the cut-short move moves nothing");
}

TEST_F(SelectPointerTest, LockedObjectsAreSelectedButNeverMovedOrResized)
{
    TestItem* locked = Add("locked", 5, 30, 10, 10);
    locked->SetMoveable(false);
    Click(At(10, 25));
    EXPECT_EQ(SelectedNames(), (Names{"locked"}));
    const Bitmap before = Painted();
    // Its corner handle is no handle for the select pointer: the press starts a move of nothing.
    const Point corner = locked->HandleRect(ZELGrobj::BottomRight).Center();
    Press(corner);
    EXPECT_FALSE(view->GetGesture().resizingObject);
    Drag(corner + Point(40, 40));
    EXPECT_EQ(Shown(), before) << "no outline for a locked object";
    Release(corner + Point(40, 40));
    ExpectAt(locked, 5, 30, "locked");
    EXPECT_EQ(locked->GetSize(), ZELVector3(10, 10, 1));
}

TEST_F(SelectPointerTest, HiddenObjectsAreNeverPickedCycledOrMoved)
{
    TestItem* shown = Add("shown", 5, 30, 10, 10, 10);
    TestItem* hidden = Add("hidden", 6, 29, 10, 10, 20, FoliageBit);
    SetPaintMaskBits(FoliageBit, false);
    const Point p = At(10, 25);
    Click(p);
    EXPECT_EQ(SelectedNames(), (Names{"shown"}));
    Click(p, KEY_SHIFT);
    Click(p, KEY_SHIFT);
    EXPECT_EQ(SelectedNames(), (Names{"shown"})) << "the stack at the point holds only the shown object";

    // Selected by Select All, the hidden object still stays where it is.
    view->SelectAll();
    Press(At(10, 25));
    Drag(At(20, 15));
    Release(At(20, 15));
    ExpectAt(shown, 15, 20, "shown");
    ExpectAt(hidden, 6, 29, "hidden");
}

TEST_F(SelectPointerTest, AHandleDragResizesWithOneStretchSound)
{
    TestItem* item = Add("item", 5, 30, 10, 10);
    SelectOnly({item});
    const Bitmap before = Painted();
    const Point corner = item->HandleRect(ZELGrobj::BottomRight).Center();
    Hover(corner);
    EXPECT_NE(view->GetPointer(), Pointer(PointerStyle::Arrow)) << "the pointer over a handle";
    Press(corner);
    EXPECT_TRUE(view->GetGesture().resizingObject);
    EXPECT_EQ(view->GetGesture().resizeHandleIndex, int(ZELGrobj::BottomRight));
    EXPECT_EQ(statusLine.text, "DRAG:  Resize object - DOUBLE CLICK: Inspect object");
    Drag(corner + Point(30, 20));
    Drag(corner + Point(50, 40));
    EXPECT_EQ(statusLine.text, "DRAG:  Resize object");
    EXPECT_TRUE(status.HasField(TopView::SizeField));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "stretch.wav"), 1);
    Release(corner + Point(60, 50));
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_FALSE(status.HasField(TopView::SizeField));
    EXPECT_NEAR(ToFloat(item->GetSize().x), 16, 0.11);
    EXPECT_NEAR(ToFloat(item->GetSize().y), 15, 0.11);
    ExpectAt(item, 5, 30, "the opposite corner stays");
    EXPECT_EQ(Shown(), Painted()) << "no band stays";
    EXPECT_NE(Shown(), before);
    Hover(At(40, 0));
    EXPECT_EQ(view->GetPointer(), Pointer(PointerStyle::Arrow));
}

TEST_F(SelectPointerTest, AHandleClickWithoutAMoveChangesNothing)
{
    TestItem* item = Add("item", 5, 30, 10, 10);
    SelectOnly({item});
    Click(item->HandleRect(ZELGrobj::BottomRight).Center());
    EXPECT_EQ(item->GetSize(), ZELVector3(10, 10, 1));
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "stretch.wav"), 0);
}

TEST_F(SelectPointerTest, AHandleOfAnObjectThatCannotBeResizedStartsAMove)
{
    TestItem* item = Add("item", 5, 30, 10, 10);
    item->SetNotResizeable(true);
    SelectOnly({item});
    const Point corner = item->HandleRect(ZELGrobj::BottomRight).Center();
    Press(corner);
    EXPECT_FALSE(view->GetGesture().resizingObject);
    EXPECT_TRUE(view->GetGesture().movingSelection);
    Drag(corner + Point(20, 0));
    Release(corner + Point(20, 0));
    ExpectAt(item, 7, 30, "moved 2 ft east");
    EXPECT_EQ(item->GetSize(), ZELVector3(10, 10, 1));
}

TEST_F(SelectPointerTest, ADoubleClickInspectsTheOneObjectUnderIt)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    DoubleClick(At(7, 28));
    EXPECT_EQ(inspectors.items, std::vector<ZELGrobj*>{a});
    ExpectAt(a, 5, 30, "the double click moves nothing");
}

TEST_F(SelectPointerTest, ADoubleClickOnEmptyGroundInspectsNothing)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    SelectOnly({a});
    DoubleClick(At(30, 5), KEY_SHIFT);
    EXPECT_TRUE(inspectors.items.empty()) << "with the selection kept by Shift";
    DoubleClick(At(30, 5));
    EXPECT_TRUE(inspectors.items.empty());
    EXPECT_TRUE(SelectedNames().empty());
}

TEST_F(SelectPointerTest, ADoubleClickWithSeveralSelectedWarnsAndInspectsNone)
{
    TestItem* a = Add("a", 5, 30, 4, 4);
    TestItem* b = Add("b", 20, 30, 4, 4);
    Add("c", 30, 10, 4, 4);
    SelectOnly({a, b});
    // The Shift press adds c; the double click's release then finds three selected.
    GuiScript::AnswerMessageBox(RET_OK);
    DoubleClick(At(32, 8), KEY_SHIFT);
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes().back().text,
              "More than one item is selected.  Only one item can be inspected at a time.");
    EXPECT_TRUE(inspectors.items.empty());
    EXPECT_EQ(SelectedNames(), (Names{"a", "b", "c"}));
}

TEST_F(SelectPointerTest, ADragOutOfTheWindowScrollsAndDropsTheObjectsUnderTheRelease)
{
    TestItem* item = Add("item", 10, 10, 4, 4);
    // North-east of the window: the view can scroll both ways from where it stands.
    const Point outside(520, -20);
    view->SetPointerPosPixel(outside);
    if (view->GetPointerPosPixel() != outside)
        GTEST_SKIP() << "this platform does not move the pointer";
    const ZELVector2 press = view->DeviceToWorld(At(12, 8));
    Press(At(12, 8));
    Drag(At(30, 0));
    Drag(outside);
    const std::int32_t vThumb = view->VerticalScrollBar().GetThumbPos();
    const std::int32_t hThumb = view->HorizontalScrollBar().GetThumbPos();
    // The timer's ticks, each one line toward the pointer.
    view->AutoScrollStep();
    view->AutoScrollStep();
    EXPECT_LT(view->VerticalScrollBar().GetThumbPos(), vThumb);
    EXPECT_GT(view->HorizontalScrollBar().GetThumbPos(), hThumb);
    Release(outside);
    const ZELVector2 landing = view->DeviceToWorld(outside);
    ExpectAt(item, 10 + ToFloat(landing.x - press.x), 10 + ToFloat(landing.y - press.y), "under the release");
    EXPECT_EQ(Shown(), Painted()) << "no outline stays after the scrolls";
}

} // namespace
