#include "EditCommands.h"

#include "Clipboard.h"
#include "MessBox.h"
#include "ObjectSelection.h"
#include "PlanCoordinates.h"
#include "PlantWalks.h"
#include "Window.h"
#include "ZELEditMenu.h"
#include "ZELGrobj.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "ZELSoundEffects.h"

namespace {

// The program's private format on the system clipboard; the clones themselves stay in
// TheClipboardList.
constexpr std::uint32_t ObjectClipboardFormat = 4;

// Where each Paste puts the clipboard's clones: 2 feet east and 2 feet south of the last place.
const ZELVector2 PasteStep{2.0f, -2.0f};

} // namespace

void CutSelectedObjects(ZELPlanView* view)
{
    CopySelectedObjects();
    DeleteSelectedObjects(view);
    UpdateSelectionBar();
}

void CopySelectedObjects()
{
    if (!IsAnyObjectSelected()) {
        ModelBeep();
        return;
    }
    Clipboard::Clear();
    TheClipboardList.Clear();
    for (ZELGrobj* object : CollectSelectedObjects()) {
        if (!object->AllowsCopyAndDelete())
            continue;
        if (ZELGrobj* clone = object->Clone())
            TheClipboardList.Append(clone);
    }
    Clipboard::CopyPrivate(ObjectClipboardFormat);
    if (TheEditMenu != nullptr)
        TheEditMenu->EnablePaste(true);
}

void PasteObjects(ZELPlanView* view)
{
    ZELPlanView& plan = ViewOrCurrent(view);
    if (!ClipboardHoldsObjects()) {
        ModelBeep();
        UpdateSelectionBar();
        return;
    }
    EditMenuBatch batch;
    Window* window = plan.PlanWindow();
    DeselectAllObjects(window);
    bool pasted = false;
    for (ZELGrobj* clone : TheClipboardList) {
        const ZELVector2 at = clone->GetPosition();
        clone->MoveBy(at, at + PasteStep, &plan);
        ZELGrobj* added = clone->Clone();
        if (added == nullptr)
            continue;
        added->AddToDesign();
        added->ComputeScreenBounds();
        added->Select(window);
        added->Invalidate(window);
        pasted = true;
    }
    if (pasted) {
        SortPlantsByHeight();
        plan.SetModified(true);
        PlayModelSound("dig.wav");
    }
    UpdateSelectionBar();
}

void DeleteSelectedObjects(ZELPlanView* view)
{
    ZELPlanView& plan = ViewOrCurrent(view);
    PlayModelSound("whoomp.wav");
    EditMenuBatch batch;
    Rectangle area;
    bool deleted = false;
    bool keptLocked = false;
    // The walk ends with the last selected object.
    ZELObjectList::Cursor cursor(TheObjectList);
    std::size_t left = TheObjectList.SelectedCount();
    for (ZELGrobj* object = cursor.First(); object != nullptr && left != 0; object = cursor.Advance(object)) {
        if (!object->IsSelected())
            continue;
        --left;
        if (!object->AllowsCopyAndDelete())
            continue;
        if (!object->IsMoveable()) {
            keptLocked = true;
            continue;
        }
        area.Union(object->ScreenExtent());
        deleted = true;
        delete object;
    }
    if (deleted)
        plan.InvalidateRect(GrowByOnePixel(area));
    batch.Flush();
    if (keptLocked) {
        Window* window = plan.PlanWindow();
        if (window != nullptr)
            window->Update();
        MessBox(window, WB_OK, "Locked objects not deleted",
                "Some selected objects which were locked were not removed.  You can unlock each object via "
                "the \"locked\" checkbox in its inspector.")
            .Execute();
    }
}

bool ClipboardHoldsObjects()
{
    return Clipboard::HasPrivate(ObjectClipboardFormat);
}

void DeleteAllObjects()
{
    EditMenuBatch batch;
    while (ZELGrobj* object = TheObjectList.First())
        delete object;
}
