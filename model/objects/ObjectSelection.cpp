#include "ObjectSelection.h"

#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "WarningBox.h"
#include "Window.h"
#include "ZELEditMenu.h"
#include "ZELGrobj.h"
#include "ZELNoteEditor.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "ZELSelectionBar.h"

namespace {

// The click state of the select tool, kept for the whole run: the point of the previous click and
// the object it hit, which is looked up in the list before use.
struct ClickState
{
    Point point{0, 0};
    ZELGrobj* hit = nullptr;
};

ClickState TheClick;

// The open Edit-menu batches, and whether a refresh was asked for while one was open.
int TheEditMenuBatches = 0;
bool TheEditMenuRefreshHeld = false;

// The one selected object, or null when none or several are selected.
ZELGrobj* OnlySelectedObject()
{
    return TheObjectList.OnlySelected();
}

// The selected objects in list order, the walk ending once the last of them has been met.
template <typename Visit>
void ForEachSelectedObject(Visit visit)
{
    std::size_t left = TheObjectList.SelectedCount();
    for (auto it = TheObjectList.begin(); left != 0 && it != TheObjectList.end(); ++it)
        if ((*it)->IsSelected()) {
            --left;
            visit(*it);
        }
}

// The select tool takes only what the Hide/Show mask lets the plan show.
bool IsPickable(const ZELGrobj& object, const Point& p)
{
    return IsShown(object) && object.IsHit(p);
}

} // namespace

void SelectObjectAt(const Point& p, bool extend, ZELPlanView* view)
{
    EditMenuBatch batch;
    Window* window = ViewOrCurrent(view).PlanWindow();
    ZELGrobj* hit = nullptr;
    // The object found becomes the previous hit and changes its selection.
    auto toggle = [&](ZELGrobj* object) {
        TheClick.hit = object;
        if (object->IsSelected()) {
            object->Deselect(window);
        } else {
            object->Select(window);
            hit = object;
        }
    };
    // The same point again goes on below the object the last click hit there.
    if (p == TheClick.point && TheClick.hit != nullptr && TheObjectList.Contains(TheClick.hit)) {
        ZELGrobj* below = TheObjectList.Prev(TheClick.hit);
        TheClick.hit = nullptr;
        for (; below != nullptr; below = TheObjectList.Prev(below)) {
            if (IsPickable(*below, p)) {
                toggle(below);
                break;
            }
        }
    }
    if (p != TheClick.point || TheClick.hit == nullptr || !TheObjectList.Contains(TheClick.hit)) {
        for (ZELGrobj* object = TheObjectList.Last(); object != nullptr; object = TheObjectList.Prev(object)) {
            if (IsPickable(*object, p)) {
                toggle(object);
                break;
            }
        }
    }
    if (!extend) {
        DeselectAllObjects(window);
        if (hit != nullptr)
            hit->Select(window);
    }
    TheClick.point = p;
    UpdateSelectionBar();
}

void ForgetClickedObject(const ZELGrobj* object)
{
    if (TheClick.hit == object)
        TheClick.hit = nullptr;
}

// Select draws handles, which may run any window code, so the walk goes by a cursor.
void SelectAllObjects(ZELPlanView* view)
{
    EditMenuBatch batch;
    Window* window = ViewOrCurrent(view).PlanWindow();
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object))
        object->Select(window);
    UpdateSelectionBar();
}

// Deselect does nothing to an object that is not selected, so the walk ends with the last selected
// one: a click on empty ground costs nothing when nothing is selected.
void DeselectAllObjects(Window* window)
{
    if (TheObjectList.SelectedCount() == 0)
        return;
    EditMenuBatch batch;
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr && TheObjectList.SelectedCount() != 0;
         object = cursor.Advance(object))
        object->Deselect(window);
}

void ClearSelectedFlags()
{
    for (auto it = TheObjectList.begin(); TheObjectList.SelectedCount() != 0 && it != TheObjectList.end(); ++it)
        (*it)->SetSelectedMark(false);
}

std::vector<ZELGrobj*> CollectSelectedObjects()
{
    std::vector<ZELGrobj*> selected;
    selected.reserve(TheObjectList.SelectedCount());
    ForEachSelectedObject([&selected](ZELGrobj* object) { selected.push_back(object); });
    return selected;
}

bool IsAnyObjectSelected()
{
    return TheObjectList.SelectedCount() != 0;
}

int CountSelectedObjects()
{
    return static_cast<int>(TheObjectList.SelectedCount());
}

bool IsAtMostOneSelected()
{
    return CountSelectedObjects() <= 1;
}

bool IsObjectAt(const Point& p)
{
    for (const ZELGrobj* object : TheObjectList)
        if (IsPickable(*object, p))
            return true;
    return false;
}

bool IsSelectedObjectAt(const Point& p)
{
    for (const ZELGrobj* object = TheObjectList.FirstSelected(); object != nullptr;
         object = TheObjectList.NextSelected(object))
        if (IsPickable(*object, p))
            return true;
    return false;
}

// Asked at every press of the select pointer: from the top down, the walk ends at the first object
// hit that is not selected, or once every selected object has been passed.
bool IsSelectedObjectOnTopAt(const Point& p)
{
    std::size_t left = TheObjectList.SelectedCount();
    bool topHit = false;
    for (const ZELGrobj* object = TheObjectList.Last(); object != nullptr && left != 0;
         object = TheObjectList.Prev(object)) {
        const bool selected = object->IsSelected();
        // The topmost object hit must be selected, and no other selected object be hit below it.
        if ((selected || !topHit) && IsPickable(*object, p)) {
            if (!selected || topHit)
                return false;
            topHit = true;
        }
        if (selected)
            --left;
    }
    return topHit;
}

ZELGrobj* FindResizeHandleObject(const Point& p)
{
    // Asked at every mouse move over the plan: the list knows its one selected object.
    ZELGrobj* object = OnlySelectedObject();
    if (object == nullptr || !IsShown(*object) || !object->IsMoveable() || object->HandleHit(p) == -1)
        return nullptr;
    return object;
}

void InspectSelectedObject()
{
    if (CountSelectedObjects() >= 2) {
        WarningBox(nullptr, WB_OK | WB_DEF_OK,
                   "More than one item is selected.  Only one item can be inspected at a time.")
            .Execute();
        return;
    }
    ZELGrobj* object = OnlySelectedObject();
    if (object == nullptr)
        return;
    if (TheWarpPointerFlag) {
        if (Window* window = CurrentPlanView().PlanWindow())
            window->SetPointerPosPixel(object->ScreenRect().Center());
    }
    object->Inspect();
}

void SetExistingOnSelected(bool existing)
{
    bool changed = false;
    ForEachSelectedObject([existing, &changed](ZELGrobj* object) {
        changed = changed || object->IsExisting() != existing;
        object->SetExisting(existing);
    });
    // The shopping list is saved with the design: a changed flag must be asked about before it goes.
    if (changed)
        CurrentPlanView().SetModified(true);
}

void RefreshEditMenu()
{
    if (TheEditMenuBatches > 0) {
        TheEditMenuRefreshHeld = true;
        return;
    }
    if (TheEditMenu != nullptr)
        TheEditMenu->EnableSelectionCommands(IsAnyObjectSelected());
}

EditMenuBatch::EditMenuBatch()
{
    ++TheEditMenuBatches;
}

EditMenuBatch::~EditMenuBatch()
{
    Flush();
}

void EditMenuBatch::Flush()
{
    if (!mOpen)
        return;
    mOpen = false;
    if (--TheEditMenuBatches == 0 && TheEditMenuRefreshHeld) {
        TheEditMenuRefreshHeld = false;
        RefreshEditMenu();
    }
}

void SelectionHelpText(std::string& out)
{
    const int count = CountSelectedObjects();
    if (count == 0)
        out = "CLICK: Select an object - DOUBLE CLICK: Inspect - DRAG: Move - SHIFT CLICK: Select multiple";
    else if (count == 1)
        out = std::string("<") + OnlySelectedObject()->TypeName() +
              " Selected> DOUBLE CLICK: Inspect - DRAG: Move - CLICK: Select other - SHIFT CLICK: Select multiple";
    else
        out = "<Multiple Items Selected> DRAG: Move - CLICK: Select - SHIFT CLICK: Select multiple";
}

std::string SelectionNameText()
{
    const int count = CountSelectedObjects();
    if (count == 0)
        return "Nothing Selected";
    if (count == 1)
        return OnlySelectedObject()->DisplayName();
    return "Multiple Items Selected";
}

void UpdateSelectionBar()
{
    if (TheSelectionBar == nullptr)
        return;
    TheSelectionBar->ShowDescription(false);
    TheSelectionBar->ShowTypeChooser(false);
    TheSelectionBar->SetSelectionName(SelectionNameText());
    FillTypeChooser();
    const bool one = CountSelectedObjects() == 1;
    TheSelectionBar->EnableDetails(one);
    TheSelectionBar->EnableAddNotes(one);
}

void FillTypeChooser()
{
    ZELGrobj* object = OnlySelectedObject();
    if (TheSelectionBar == nullptr || object == nullptr)
        return;
    const int count = object->GetTypeCount();
    if (count <= 1)
        return;
    TheSelectionBar->ShowTypeChooser(true);
    TheSelectionBar->ClearTypeChooser();
    for (int i = 0; i < count; ++i)
        TheSelectionBar->AddTypeEntry(object->GetTypeName(i));
    TheSelectionBar->SelectTypeEntry(object->GetType());
}

void SetSelectedObjectType(std::uint16_t index)
{
    ZELGrobj* object = OnlySelectedObject();
    if (object == nullptr || index == NoTypeEntry || index == object->GetType())
        return;
    ZELPlanView& view = CurrentPlanView();
    object->Invalidate(view.PlanWindow());
    object->SetType(index);
    view.SetModified(true);
    object->Invalidate(view.PlanWindow());
}

void EditObjectNotes(ZELGrobj& object, Window* owner)
{
    if (TheNoteEditor == nullptr)
        return;
    const std::string before = object.GetNotes();
    std::string text = before;
    if (!TheNoteEditor->EditNote(text, "Edit Notes", 0, owner) || text == before)
        return;
    object.SetNotes(text);
    CurrentPlanView().SetModified(true);
}

void EditSelectedObjectNotes()
{
    if (ZELGrobj* object = OnlySelectedObject())
        EditObjectNotes(*object, nullptr);
}
