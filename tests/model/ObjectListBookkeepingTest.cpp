#include "ModelTestDoubles.h"

#include "EditCommands.h"
#include "PlantWalks.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace modeltest;

namespace {

class ObjectListBookkeeping : public ModelTest
{
protected:
    unsigned seed = 7;
    unsigned Next(unsigned range)
    {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    }
};

// An object as the record reader makes it, outside the list until AddToDesign, with any height.
class ReadItem : public TestItem
{
public:
    ReadItem(std::int32_t layer, std::string itemName)
    {
        mLayer = layer;
        name = std::move(itemName);
    }
    // Past SetSize's clamping: a damaged file may leave any height.
    void ForceHeight(float z) { mSize.z = z; }
};

// The rule as the list states it, walked from the front: in front of the first object of a greater
// LAYER, else at the end.
std::size_t InsertionPlace(const std::vector<ZELGrobj*>& list, std::int32_t layer)
{
    std::size_t i = 0;
    while (i < list.size() && list[i]->GetLayer() <= layer)
        ++i;
    return i;
}

// Passes of neighbour swaps, as the plant layer was once sorted.
void BubbleByHeight(std::vector<ZELGrobj*>& run)
{
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < run.size(); ++i)
            if (run[i + 1]->GetSize().z < run[i]->GetSize().z) {
                std::swap(run[i], run[i + 1]);
                swapped = true;
            }
    }
}

} // namespace

// fails if the kept layer runs put an object anywhere but where the walk from the front would, while
// objects enter and leave in any order and after a swap has put the list out of draw order
TEST_F(ObjectListBookkeeping, InsertionByLayerMatchesTheWalkFromTheFront)
{
    std::vector<ZELGrobj*> reference;
    for (int step = 0; step < 600; ++step) {
        if (step == 400) {
            // Out of draw order: the list falls back to the walk, which must agree with the rule.
            TheObjectList.Swap(reference.front(), reference.back());
            std::swap(reference.front(), reference.back());
        }
        if (!reference.empty() && Next(4) == 0) {
            const std::size_t gone = Next(unsigned(reference.size()));
            delete reference[gone];
            reference.erase(reference.begin() + long(gone));
            continue;
        }
        const std::int32_t layer = std::int32_t(Next(6)) * 10 - 10;
        // An object read from a file enters by AddToDesign, one made by a tool by its constructor.
        const std::size_t at = InsertionPlace(reference, layer);
        TestItem* item = nullptr;
        if (Next(2) == 0) {
            item = new ReadItem(layer, std::to_string(step));
            item->AddToDesign();
        } else {
            item = Add(layer, {0, 0}, {1, 1, 1}, std::to_string(step));
        }
        reference.insert(reference.begin() + long(at), item);
        ASSERT_EQ(TheObjectList.Snapshot(), reference) << "step " << step;
    }
}

// fails if the kept count or the one selected object drifts from the marks as objects are selected,
// deselected, cleared, copied and deleted
TEST_F(ObjectListBookkeeping, SelectedCountFollowsEveryChange)
{
    std::vector<TestItem*> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(Add(int(Next(3)), {float(i), 0}, {1, 1, 1}, std::to_string(i)));
    auto check = [](int step) {
        int count = 0;
        ZELGrobj* only = nullptr;
        for (ZELGrobj* object : TheObjectList)
            if (object->IsSelected()) {
                ++count;
                only = object;
            }
        ASSERT_EQ(CountSelectedObjects(), count) << "step " << step;
        EXPECT_EQ(IsAnyObjectSelected(), count != 0) << "step " << step;
        EXPECT_EQ(TheObjectList.OnlySelected(), count == 1 ? only : nullptr) << "step " << step;
        EXPECT_EQ(CollectSelectedObjects().size(), std::size_t(count)) << "step " << step;
        // The list's chain of its selected objects holds each of them once, and nothing else.
        std::vector<ZELGrobj*> chained, marked = CollectSelectedObjects();
        for (ZELGrobj* object = TheObjectList.FirstSelected(); object != nullptr && chained.size() <= marked.size();
             object = TheObjectList.NextSelected(object))
            chained.push_back(object);
        std::sort(chained.begin(), chained.end());
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(chained, marked) << "step " << step;
    };
    for (int step = 0; step < 300; ++step) {
        TestItem* item = items[Next(unsigned(items.size()))];
        switch (Next(7)) {
        case 0: item->Select(nullptr); break;
        case 1: item->Deselect(nullptr); break;
        case 2: item->SelectNoDraw(nullptr); break;
        case 3: item->DeselectNoDraw(nullptr); break;
        case 4:
            if (Next(10) == 0)
                ClearSelectedFlags();
            break;
        case 5:
            if (Next(4) == 0) {
                // A selected object that leaves the list stops counting, and counts again on return.
                item->RemoveFromList();
                check(step);
                item->AddToDesign();
            }
            break;
        default:
            if (items.size() > 5 && Next(3) == 0) {
                items.erase(std::find(items.begin(), items.end(), item));
                delete item;
            }
            break;
        }
        check(step);
    }
}

// fails if a click on empty ground, select all or a delete refreshes the Edit menu once per object
// rather than once, or leaves it in another state than the selection
TEST_F(ObjectListBookkeeping, OneEditMenuRefreshPerCommand)
{
    for (int i = 0; i < 30; ++i)
        Add(1, {float(i) * 20, 0}, {1, 1, 1});
    editMenu.selectionCommands.clear();
    SelectAllObjects(&view);
    EXPECT_EQ(editMenu.selectionCommands, std::vector<bool>{true});
    SelectObjectAt({-500, -500}, false, &view);
    EXPECT_EQ(editMenu.selectionCommands, (std::vector<bool>{true, false}));
    EXPECT_EQ(CountSelectedObjects(), 0);
    SelectAllObjects(&view);
    DeleteSelectedObjects(&view);
    EXPECT_EQ(editMenu.selectionCommands, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(TheObjectList.IsEmpty());
}

// fails if the plant run's order differs from what passes of neighbour swaps give: equal heights keep
// their order, a height that is not a number stands still, and other layers do not move
TEST_F(ObjectListBookkeeping, PlantSortMatchesNeighbourSwaps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float heights[] = {3, 1, 2, 1, nan, 0.5f, 4, 0.5f, 2, 9, 9, 1, -2, 1e6f, -0.5f, 1e-6f, -0.0f, 0, -2, nan, nan, 7};
    for (int round = 0; round < 20; ++round) {
        DeleteAllObjects();
        Add(20, {0, 0}, {1, 1, 9}, "wall");
        const int count = round == 0 ? int(std::size(heights)) : 1 + int(Next(60));
        for (int i = 0; i < count; ++i) {
            auto* plant = new ReadItem(PlantLayer, std::to_string(i));
            const float h = round == 0 ? heights[i] : float(Next(8)) * (Next(5) == 0 ? -0.0f : 1.0f);
            plant->ForceHeight(round > 0 && Next(15) == 0 ? nan : h);
            plant->AddToDesign();
        }
        Add(40, {0, 0}, {1, 1, 0.5f}, "roof");
        std::vector<ZELGrobj*> expected = TheObjectList.Snapshot();
        std::vector<ZELGrobj*> run(expected.begin() + 1, expected.end() - 1);
        BubbleByHeight(run);
        std::copy(run.begin(), run.end(), expected.begin() + 1);
        SortPlantsByHeight();
        ASSERT_EQ(TheObjectList.Snapshot(), expected) << "round " << round;
        // The list keeps its layer runs through the relinking: a new plant goes after the last one.
        TestItem* late = Add(PlantLayer, {0, 0}, {1, 1, 1}, "late");
        ASSERT_EQ(TheObjectList.Prev(late), run.back()) << "round " << round;
        ASSERT_EQ(TheObjectList.Next(late)->DisplayName(), "roof") << "round " << round;
    }
}
