#include "DesignWalks.h"

#include "Application.h"
#include "ErrorBox.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "Window.h"
#include "ZELGrobj.h"
#include "ZELObjectList.h"
#include "ZELProgressIndicator.h"
#include "ZELViewMode.h"

namespace {

// The draw order from which items stand above the ground and cast shadows in the plan.
constexpr std::int32_t FirstTallLayer = 10;

} // namespace

// The walks here run code of every kind between their steps, so they go by cursors, which stay
// valid when an object leaves the list meanwhile.

void NotifyViewChanged(OutputDevice* device)
{
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object))
        object->ViewChanged(device);
}

void DrawAllObjects(const Rectangle& area, OutputDevice* view)
{
    // Handles are the window's feedback, not part of the plan.
    const bool handles = view == nullptr || !view->IsPrinter();
    Window* window = dynamic_cast<Window*>(view);
    // A repaint of part of a window draws the objects that reach into it: each draws inside its
    // screen extent, which its own repaints invalidate, and a window's screen bounds follow its
    // transform. A long design's small repaints (an object moved, a handle drawn) then cost a look
    // at each object, not its drawing clipped away.
    // A page of a print to scale shows its own part of the plan: an object wholly off it draws nothing
    // there, where each of a design's objects on each page costs the printout its drawing. The paper's
    // pens draw wider about a figure than a screen's, so the page is looked at with a margin.
    const bool clipped = view != nullptr && (window != nullptr || view->IsPrinter());
    Rectangle reach = area;
    if (view != nullptr && view->IsPrinter()) {
        const Size margin = view->GetPixelsPerInch();
        reach = Rectangle(area.Left() - margin.Width() / 4, area.Top() - margin.Height() / 4,
                          area.Right() + margin.Width() / 4, area.Bottom() + margin.Height() / 4);
    }
    const auto drawsIn = [&](const ZELGrobj& object) {
        return IsShown(object) && (!clipped || object.IsInRect(reach));
    };
    ZELObjectList::Cursor cursor(TheObjectList);
    ZELGrobj* object = cursor.First();
    if ((ThePaintMask & ShadowsBit) != 0 && CurrentViewMode() == ZELViewMode::PlanView) {
        for (; object != nullptr && object->GetLayer() < FirstTallLayer; object = cursor.Advance(object))
            if (drawsIn(*object))
                object->DrawPlan(area, view);
        ZELObjectList::Cursor shadows(TheObjectList);
        const PlotClip onTheGround(view);
        for (ZELGrobj* tall = shadows.Seek(object); tall != nullptr; tall = shadows.Advance(tall))
            if (IsShown(*tall))
                tall->DrawShadow(area, view);
        object = cursor.Current();
    }
    for (; object != nullptr; object = cursor.Advance(object))
        if (drawsIn(*object))
            object->DrawPlan(area, view);

    // Labels are hidden in most paints and selections are small: a long design is not walked a
    // third time when there is nothing to put on top.
    if ((ThePaintMask & LabelsBit) == 0 && (!handles || TheObjectList.SelectedCount() == 0))
        return;
    for (object = cursor.First(); object != nullptr; object = cursor.Advance(object)) {
        if (!IsShown(*object))
            continue;
        if ((ThePaintMask & LabelsBit) != 0 && object->IsInRect(area))
            object->DrawLabel(area, view);
        if (handles && object->IsSelected())
            object->DrawHandles(window);
    }
}

void render3drwall(r3d::Scene* scene)
{
    if (scene == nullptr) {
        ErrorBox(nullptr, WB_OK, "Null 3D canvas in render3drwall").Execute();
        return;
    }
    const std::size_t count = TheProgressIndicator != nullptr ? TheObjectList.Count() : 0;
    std::size_t i = 0;
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object)) {
        ++i;
        if (IsShown(*object))
            object->AddToScene(scene);
        if (count != 0 && TheProgressIndicator != nullptr) {
            TheProgressIndicator->SetPercent(float(i) / float(count) * 85.0f);
            TheProgressIndicator->NextFrame();
        }
        // Pending events are offered a round after every object, handled at most every few
        // milliseconds: a design's thousand small objects are added faster than that.
        if (Application* app = Application::Get())
            app->RescheduleWhenDue(false);
    }
}

void rendermaterialsall(ZELEstimateSink* sink)
{
    if (sink == nullptr) {
        ErrorBox(nullptr, WB_OK, "Null materials lsit in rendermaterialsall").Execute();
        return;
    }
    ZELObjectList::Cursor cursor(TheObjectList);
    for (ZELGrobj* object = cursor.First(); object != nullptr; object = cursor.Advance(object))
        object->AddMaterials(sink);
}
