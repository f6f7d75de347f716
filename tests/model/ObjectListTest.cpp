#include "ModelTestDoubles.h"
#include "SelectionMoves.h"

#include "Clipboard.h"
#include "PlanCoordinates.h"
#include "PlantWalks.h"
#include "Scene.h"

using namespace modeltest;

namespace {

class ObjectList : public ModelTest
{
protected:
    // Three objects stacked at the device point (5, 5) (scale 1: the plan point (5, -5)).
    void Stack()
    {
        a = Add(1, {0, 0}, {10, 10, 1}, "A");
        b = Add(1, {2, -2}, {10, 10, 1}, "B");
        c = Add(1, {4, -4}, {10, 10, 1}, "C");
    }
    std::vector<std::string> SelectedNames() const
    {
        std::vector<std::string> names;
        for (ZELGrobj* object : CollectSelectedObjects())
            names.push_back(object->DisplayName());
        return names;
    }

    TestItem* a = nullptr;
    TestItem* b = nullptr;
    TestItem* c = nullptr;
};

} // namespace

TEST_F(ObjectList, CursorMovesOnWhenItsObjectLeaves)
{
    Stack();
    ZELObjectList::Cursor cursor(TheObjectList);
    EXPECT_EQ(cursor.First(), a);
    EXPECT_EQ(cursor.Next(), b);
    delete b;
    EXPECT_EQ(cursor.Current(), c);
    EXPECT_EQ(cursor.Advance(b), c) << "the walk goes on with the follower";
    delete c;
    EXPECT_EQ(cursor.Current(), nullptr);
    EXPECT_EQ(cursor.Last(), a);
    EXPECT_EQ(cursor.Prev(), nullptr);
    TestItem* d = Add(0, {0, 0}, {1, 1, 1}, "D");
    TheObjectList.Swap(a, d);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(cursor.Seek(d), d);
    EXPECT_EQ(TheObjectList.IndexOf(d), 1);
}

// fails if a swap or removal breaks the chain in either direction, if a copy shares its original's
// place, or if an object deleted while the clipboard holds it stays in that list
TEST_F(ObjectList, SwapsKeepTheChainWholeBothWays)
{
    Stack();
    TestItem* d = Add(1, {6, -6}, {10, 10, 1}, "D");
    const struct
    {
        int first, second;
        std::vector<std::string> order;
    } swaps[] = {
        {0, 1, {"B", "A", "C", "D"}}, // neighbours, in order
        {2, 1, {"B", "C", "A", "D"}}, // neighbours, given the other way round
        {0, 3, {"D", "C", "A", "B"}}, // the two ends
        {1, 2, {"D", "A", "C", "B"}},
    };
    for (const auto& swap : swaps) {
        const std::vector<ZELGrobj*> before = TheObjectList.Snapshot();
        TheObjectList.Swap(before[swap.first], before[swap.second]);
        EXPECT_EQ(ListNames(), swap.order);
        std::vector<std::string> backwards;
        for (ZELGrobj* o = TheObjectList.Last(); o != nullptr; o = TheObjectList.Prev(o))
            backwards.insert(backwards.begin(), o->DisplayName());
        EXPECT_EQ(backwards, swap.order);
    }
    EXPECT_EQ(TheObjectList.Count(), 4u);
    EXPECT_EQ(TheObjectList.IndexOf(d), 0);

    ZELGrobj* copy = a->Clone();
    EXPECT_FALSE(TheObjectList.Contains(copy)) << "a copy is in no list";
    EXPECT_TRUE(TheClipboardList.Append(copy));
    EXPECT_FALSE(TheObjectList.Insert(copy)) << "an object is in one list at a time";
    delete copy;
    EXPECT_TRUE(TheClipboardList.IsEmpty());
    EXPECT_EQ(TheObjectList.Count(), 4u);
}

// fails if repeated clicks do not go down through the stack and start again at the top
TEST_F(ObjectList, ClicksCycleThroughStackedObjects)
{
    Stack();
    const Point p(5, 5);
    const char* const expected[] = {"C", "B", "A", "C", "B"};
    for (const char* name : expected) {
        SelectObjectAt(p, false, &view);
        EXPECT_EQ(SelectedNames(), std::vector<std::string>{name});
        EXPECT_EQ(selectionBar.name, name);
    }
}

// A is alone at (-8, -8) and C at (21, 21): the handle bands count as the objects' own.
TEST_F(ObjectList, PlainShiftAndEmptyClicks)
{
    Stack();
    SelectObjectAt({-8, -8}, false, &view);
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"A"});
    SelectObjectAt({21, 21}, true, &view);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"A", "C"})) << "Shift adds";
    SelectObjectAt({-8, -8}, true, &view);
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"C"}) << "Shift on a selected object removes it";
    SelectObjectAt({21, 21}, false, &view);
    EXPECT_TRUE(SelectedNames().empty()) << "a plain click on the only selected object";
    SelectAllObjects(&view);
    EXPECT_EQ(SelectedNames().size(), 3u);
    SelectObjectAt({100, 100}, false, &view);
    EXPECT_TRUE(SelectedNames().empty()) << "a click on nothing";
}

TEST_F(ObjectList, ClickAfterThePreviousHitWasDeletedStartsAtTheTop)
{
    Stack();
    SelectObjectAt({5, 5}, false, &view);
    SelectObjectAt({5, 5}, false, &view);
    ASSERT_EQ(SelectedNames(), std::vector<std::string>{"B"});
    delete b;
    SelectObjectAt({5, 5}, false, &view);
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"C"});
}

TEST_F(ObjectList, SelectionTests)
{
    Stack();
    EXPECT_FALSE(IsAnyObjectSelected());
    EXPECT_TRUE(IsAtMostOneSelected());
    b->Select(nullptr);
    EXPECT_TRUE(IsSelectedObjectAt({5, 5}));
    EXPECT_FALSE(IsSelectedObjectOnTopAt({5, 5})) << "C lies above B there";
    EXPECT_TRUE(IsSelectedObjectOnTopAt({-6, -6})) << "C does not reach (-6, -6)";
    EXPECT_TRUE(IsObjectAt({-5, -5}));
    EXPECT_FALSE(IsObjectAt({50, 50}));
    c->Select(nullptr);
    EXPECT_EQ(CountSelectedObjects(), 2);
    EXPECT_FALSE(IsAtMostOneSelected());
    SetExistingOnSelected(true);
    EXPECT_TRUE(b->IsExisting() && c->IsExisting());
    EXPECT_FALSE(a->IsExisting());
    const std::size_t refreshes = editMenu.selectionCommands.size();
    ClearSelectedFlags();
    EXPECT_FALSE(IsAnyObjectSelected());
    EXPECT_EQ(editMenu.selectionCommands.size(), refreshes) << "no menu is touched";
}

// fails if a press counts as one on a selected object on top while the object on top is not selected,
// while another selected object lies under it, or not when an unselected object lies under it and
// other selected objects lie elsewhere
TEST_F(ObjectList, ASelectedObjectIsOnTopOnlyWhenItIsTheTopmostAndTheOnlySelectedOneHit)
{
    struct Case
    {
        const char* selected; // of A, B, C stacked at (5, 5), and D away from them
        bool onTop;
    };
    const Case cases[] = {
        {"", false}, {"D", false}, {"C", true}, {"CD", true}, {"B", false}, {"BD", false},
        {"BC", false}, {"AC", false}, {"ABC", false}, {"A", false},
    };
    for (const Case& c : cases) {
        Stack();
        TestItem* d = Add(1, {40, -40}, {4, 4, 1}, "D");
        for (TestItem* object : {a, b, this->c, d})
            if (std::string(c.selected).find(object->DisplayName()) != std::string::npos)
                object->Select(nullptr);
        EXPECT_EQ(IsSelectedObjectOnTopAt({5, 5}), c.onTop) << "selected: " << c.selected;
        EXPECT_EQ(IsSelectedObjectAt({5, 5}), std::string(c.selected).find_first_of("ABC") != std::string::npos)
            << "selected: " << c.selected;
        DeleteAllObjects();
    }
}

TEST_F(ObjectList, ResizeHandleObjectOnlyWithOneSelection)
{
    Stack();
    const Point handle = c->HandleRect(5).Center();
    EXPECT_EQ(FindResizeHandleObject(handle), nullptr);
    c->Select(nullptr);
    EXPECT_EQ(FindResizeHandleObject(handle), c);
    EXPECT_EQ(FindResizeHandleObject({5, 5}), nullptr) << "not on a handle";
    a->Select(nullptr);
    EXPECT_EQ(FindResizeHandleObject(handle), nullptr) << "two selected";
    a->Deselect(nullptr);
    c->SetMoveable(false);
    EXPECT_EQ(FindResizeHandleObject(handle), nullptr) << "locked";
}

TEST_F(ObjectList, HiddenObjectsAreNotThereForTheSelectTool)
{
    a = Add(1, {0, 0}, {10, 10, 1}, "A");
    b = Add(1, {2, -2}, {10, 10, 1}, "B");
    c = Add(1, {4, -4}, {10, 10, 1}, "C", FoliageBit);
    // C lies on top at (5, 5); with it hidden the clicks there reach B, then A, and never C.
    SetPaintMaskBits(FoliageBit, false);
    EXPECT_FALSE(IsObjectAt({20, 20})) << "only C, with its handles, reaches (20, 20)";
    SelectObjectAt({5, 5}, false, &view);
    EXPECT_EQ(SelectedNames(), std::vector<std::string>{"B"});
    SelectObjectAt({5, 5}, true, &view);
    SelectObjectAt({5, 5}, true, &view);
    EXPECT_FALSE(c->IsSelected());
    c->Select(nullptr);
    EXPECT_FALSE(IsSelectedObjectAt({20, 20}));
    EXPECT_EQ(FindResizeHandleObject(c->HandleRect(5).Center()), nullptr);
    const ZELVector2 before = c->GetPosition();
    MoveSelectedObjects({0, 0}, {3, 4}, &view);
    EXPECT_EQ(c->GetPosition(), before) << "a hidden object is not moved with the selection";
}

TEST_F(ObjectList, InspectOnlyASingleSelection)
{
    Stack();
    InspectSelectedObject();
    EXPECT_TRUE(inspectors.items.empty());
    a->Select(nullptr);
    InspectSelectedObject();
    EXPECT_EQ(inspectors.items, std::vector<ZELGrobj*>{a});
    b->Select(nullptr);
    GuiScript::AnswerMessageBox(RET_OK);
    InspectSelectedObject();
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].kind, "WarningBox");
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text,
              "More than one item is selected.  Only one item can be inspected at a time.");
    EXPECT_EQ(inspectors.items.size(), 1u);
}

TEST_F(ObjectList, SelectionBarTextsAndTypeChooser)
{
    Stack();
    std::string help;
    SelectionHelpText(help);
    EXPECT_EQ(help, "CLICK: Select an object - DOUBLE CLICK: Inspect - DRAG: Move - SHIFT CLICK: Select multiple");
    b->types = {"Brick", "Stone", "Timber"};
    b->type = 1;
    b->SelectNoDraw(nullptr);
    SelectionHelpText(help);
    EXPECT_EQ(help, "<Test Item Selected> DOUBLE CLICK: Inspect - DRAG: Move - CLICK: Select other - SHIFT CLICK: "
                    "Select multiple");
    EXPECT_EQ(selectionBar.name, "B");
    EXPECT_FALSE(selectionBar.descriptionShown);
    EXPECT_TRUE(selectionBar.chooserShown);
    EXPECT_EQ(selectionBar.entries, (std::vector<std::string>{"Brick", "Stone", "Timber"}));
    EXPECT_EQ(selectionBar.chosen, 1);
    EXPECT_TRUE(selectionBar.details && selectionBar.addNotes);

    c->Select(nullptr);
    UpdateSelectionBar();
    SelectionHelpText(help);
    EXPECT_EQ(help, "<Multiple Items Selected> DRAG: Move - CLICK: Select - SHIFT CLICK: Select multiple");
    EXPECT_EQ(selectionBar.name, "Multiple Items Selected");
    EXPECT_FALSE(selectionBar.chooserShown);
    EXPECT_FALSE(selectionBar.details || selectionBar.addNotes);
    ClearSelectedFlags();
    UpdateSelectionBar();
    EXPECT_EQ(selectionBar.name, "Nothing Selected");
}

TEST_F(ObjectList, TypeChooserChangesTheOneSelectedObject)
{
    Stack();
    b->types = {"Brick", "Stone"};
    b->Select(nullptr);
    SetSelectedObjectType(NoTypeEntry);
    SetSelectedObjectType(0);
    EXPECT_TRUE(view.modified.empty()) << "no entry, or the type it has";
    SetSelectedObjectType(1);
    EXPECT_EQ(b->type, 1);
    EXPECT_EQ(view.modified, std::vector<bool>{true});
    c->Select(nullptr);
    SetSelectedObjectType(0);
    EXPECT_EQ(b->type, 1) << "two selected";
}

// fails if a changed note is stored without marking the design modified
TEST_F(ObjectList, NotesFromTheSelectionBar)
{
    Stack();
    a->SetNotes("old");
    a->Select(nullptr);
    notes.answer = "new";
    EditSelectedObjectNotes();
    EXPECT_EQ(notes.titles, std::vector<std::string>{"Edit Notes"});
    EXPECT_EQ(notes.shown, std::vector<std::string>{"old"});
    EXPECT_EQ(a->GetNotes(), "new");
    EXPECT_EQ(view.modified, std::vector<bool>{true});
    EditSelectedObjectNotes();
    EXPECT_EQ(view.modified.size(), 1u) << "unchanged";
    notes.confirm = false;
    notes.answer = "lost";
    EditSelectedObjectNotes();
    EXPECT_EQ(a->GetNotes(), "new");
}

// fails if Paste moves the originals instead of the clones, or pastes in the same place twice
TEST_F(ObjectList, EachPasteLandsTwoFeetFurtherEastAndSouth)
{
    TestItem* original = Add(1, {10, 20}, {2, 2, 1}, "original");
    original->Select(nullptr);
    CopySelectedObjects();
    EXPECT_EQ(editMenu.paste, std::vector<bool>{true});
    PasteObjects(&view);
    std::vector<ZELGrobj*> first = CollectSelectedObjects();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->GetPosition(), ZELVector2(12, 18));
    PasteObjects(&view);
    std::vector<ZELGrobj*> second = CollectSelectedObjects();
    ASSERT_EQ(second.size(), 1u) << "only the pasted objects stay selected";
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(second[0]->GetPosition(), ZELVector2(14, 16));
    EXPECT_EQ(original->GetPosition(), ZELVector2(10, 20));
    EXPECT_EQ(TheObjectList.Count(), 3u);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"dig.wav", "dig.wav"}));
    EXPECT_EQ(view.modified.back(), true);
}

TEST_F(ObjectList, CopyPassesOverTheCompassRoseAndCamera)
{
    TestItem* rose = Add(1, {0, 0}, {1, 1, 1}, "rose");
    rose->copyable = false;
    rose->Select(nullptr);
    CopySelectedObjects();
    EXPECT_TRUE(TheClipboardList.IsEmpty());
    PasteObjects(&view);
    EXPECT_EQ(TheObjectList.Count(), 1u);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(sounds.beeps, 0);
}

TEST_F(ObjectList, NothingToCopyOrPasteBeeps)
{
    TestItem* item = Add(1, {0, 0}, {1, 1, 1});
    item->Select(nullptr);
    CopySelectedObjects();
    item->Deselect(nullptr);
    CopySelectedObjects();
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_EQ(TheClipboardList.Count(), 1u) << "the clipboard stays as it was";
    Clipboard::CopyString("another program's text");
    PasteObjects(&view);
    EXPECT_EQ(sounds.beeps, 2);
    EXPECT_EQ(TheObjectList.Count(), 1u);
}

TEST_F(ObjectList, CutCopiesLockedObjectsButLeavesThem)
{
    Stack();
    a->SetMoveable(false);
    a->Select(nullptr);
    b->Select(nullptr);
    GuiScript::AnswerMessageBox(RET_OK);
    CutSelectedObjects(&view);
    EXPECT_EQ(TheClipboardList.Count(), 2u);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(ObjectList, DeleteKeepsLockedObjectsAndSaysSo)
{
    PatternWindow window;
    view.window = &window;
    Stack();
    TestItem* rose = Add(1, {50, -50}, {1, 1, 1}, "rose");
    rose->copyable = false;
    a->SetMoveable(false);
    for (TestItem* item : {a, b, rose})
        item->Select(&window);
    GuiScript::AnswerMessageBox(RET_OK);
    const Rectangle bArea = b->ScreenExtent();
    DeleteSelectedObjects(&view);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "C", "rose"}));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"whoomp.wav"});
    ASSERT_EQ(view.invalidated.size(), 1u);
    EXPECT_EQ(view.invalidated[0], GrowByOnePixel(bArea));
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    const GuiScript::MessageBoxRecord& box = GuiScript::MessageBoxes()[0];
    EXPECT_EQ(box.kind, "MessBox");
    EXPECT_EQ(box.title, "Locked objects not deleted");
    EXPECT_EQ(box.text, "Some selected objects which were locked were not removed.  You can unlock each object via "
                        "the \"locked\" checkbox in its inspector.");

    ClearSelectedFlags();
    view.invalidated.clear();
    DeleteSelectedObjects(&view);
    EXPECT_EQ(sounds.played.size(), 2u) << "whoomp even when nothing goes";
    EXPECT_TRUE(view.invalidated.empty());
}

TEST_F(ObjectList, DeleteAllObjectsDestroysEveryOne)
{
    static int destroyed = 0;
    struct Counted : TestItem
    {
        using TestItem::TestItem;
        ~Counted() override { ++destroyed; }
    };
    // Counted afresh in each run of the test.
    destroyed = 0;
    for (int i = 0; i < 50; ++i)
        new Counted(i % 7, 1, {0, 0}, {1, 1, 1});
    DeleteAllObjects();
    EXPECT_TRUE(TheObjectList.IsEmpty());
    EXPECT_EQ(destroyed, 50);
}

TEST_F(ObjectList, SceneWalkMovesTheProgressTo85AndSkipsHiddenObjects)
{
    RecordingProgress progress;
    TheProgressIndicator = &progress;
    Add(1, {0, 0}, {1, 1, 1}, "1");
    Add(2, {0, 0}, {1, 1, 1}, "utility", UtilitiesBit);
    Add(3, {0, 0}, {1, 1, 1}, "3");
    Add(4, {0, 0}, {1, 1, 1}, "4");
    SetPaintMaskBits(UtilitiesBit, false);
    r3d::Scene* scene = r3d::Scene::Create();
    render3drwall(scene);
    EXPECT_EQ(progress.percents, (std::vector<float>{21.25f, 42.5f, 63.75f, 85.0f}));
    EXPECT_EQ(progress.frames, 4);
    EXPECT_EQ(Log(), (std::vector<std::string>{"scene 1", "scene 3", "scene 4"}));
    SetPaintMaskBits(UtilitiesBit, true);
    Log().clear();
    TheProgressIndicator = nullptr;
    render3drwall(scene);
    EXPECT_EQ(Log().size(), 4u);
    r3d::Scene::Destroy(scene);

    Log().clear();
    SetPaintMaskBits(UtilitiesBit, false);
    struct NoEstimate : ZELEstimateSink
    {
        void BeginItem(const std::string&, ZELGrobj*) override {}
        void AddNote(const std::string&) override {}
        void AddMaterial(int, double, const char*) override {}
        void AddItemLine(const std::string&, const std::string&, double, ZELGrobj*) override {}
        void EndItem() override {}
    } estimate;
    rendermaterialsall(&estimate);
    EXPECT_EQ(Log().size(), 4u) << "hidden objects are priced too";
}

TEST_F(ObjectList, NullSceneAndShoppingListAreReported)
{
    Add(1, {0, 0}, {1, 1, 1}, "1");
    GuiScript::AnswerMessageBox(RET_OK);
    GuiScript::AnswerMessageBox(RET_OK);
    render3drwall(nullptr);
    rendermaterialsall(nullptr);
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 2u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Null 3D canvas in render3drwall");
    EXPECT_EQ(GuiScript::MessageBoxes()[1].text, "Null materials lsit in rendermaterialsall");
    EXPECT_TRUE(Log().empty());
}

TEST_F(ObjectList, PlantLayerSortsByHeight)
{
    Add(20, {0, 0}, {1, 1, 9}, "wall");
    Add(PlantLayer, {0, 0}, {1, 1, 3}, "3");
    Add(PlantLayer, {0, 0}, {1, 1, 1}, "1 first");
    Add(PlantLayer, {0, 0}, {1, 1, 2}, "2");
    Add(PlantLayer, {0, 0}, {1, 1, 1}, "1 second");
    Add(40, {0, 0}, {1, 1, 0.5f}, "roof");
    SortPlantsByHeight();
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"wall", "1 first", "1 second", "2", "3", "roof"}));
}
