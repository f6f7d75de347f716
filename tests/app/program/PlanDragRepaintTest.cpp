// Objects dragged with the select pointer on a plan zoomed in, with shadows shown: what the plan shows
// once it has repainted what the drag asked for is, pixel for pixel, what a fresh paint of the whole
// plan shows.
#include "RunningProgram.h"

#include "Bitmap.h"
#include "DesignWalks.h"
#include "DifferingPixels.h"
#include "ObjectSelection.h"
#include "PaintMask.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using programtest::RunningProgram;

class PlanDragRepaint : public RunningProgram
{
protected:
    // The object on top at the point, as the select pointer picks it.
    static const ZELGrobj* TopmostAt(const Point& p)
    {
        for (const ZELGrobj* o = TheObjectList.Last(); o != nullptr; o = TheObjectList.Prev(o))
            if (IsShown(*o) && o->IsHit(p))
                return o;
        return nullptr;
    }

    // The plan at `scale` pixels a foot with the plan point in the middle of the window, the objects
    // told of the new view as every zoom and scroll tells them.
    static void CentreOn(const ZELVector2& p, float scale)
    {
        TopView& plan = View();
        const Size out = plan.GetOutputSizePixel();
        plan.SetScale(scale);
        plan.SetOffset(ZELVector2(float(out.Width() / 2) - scale * p.x.ToFloat(),
                                  float(out.Height() / 2) + scale * p.y.ToFloat()));
        NotifyViewChanged(&plan);
        plan.Invalidate();
        plan.Update();
    }

    // The object's corner in the middle of the plan at 12 pixels a foot; true when the select pointer
    // takes it at the middle of its screen rectangle, which is then `at`.
    static bool Centre(ZELGrobj& object, Point& at)
    {
        CentreOn(object.GetPosition(), 12.0f);
        at = object.ScreenRect().Center();
        return TopmostAt(at) == &object;
    }

    // Shadows shown, as the user shows them: View > Hide/Show > Show Shadows when they are hidden.
    static void ShowShadows()
    {
        if ((ThePaintMask & ShadowsBit) == 0) {
            EXPECT_TRUE(Choose(1314)) << "View > Show Shadows";
        }
        EXPECT_NE(ThePaintMask & ShadowsBit, 0u) << "shadows shown";
    }

    // The select pointer's drag of whatever lies at `at`, in four moves 36 pixels right and 20 down,
    // so that the extents before and after overlap; false when the plan showed no drag outline.
    static bool DragFrom(const Point& at)
    {
        const Bitmap before = Painted();
        GuiScript::SendMouse(View(), GuiScript::MouseAction::Press, at, MOUSE_LEFT);
        for (int step = 1; step <= 4; ++step)
            GuiScript::SendMouse(View(), GuiScript::MouseAction::Move, Point(at.X() + 9 * step, at.Y() + 5 * step),
                                 MOUSE_LEFT);
        const bool outlined = Shown() != before;
        GuiScript::SendMouse(View(), GuiScript::MouseAction::Release, Point(at.X() + 36, at.Y() + 20), MOUSE_LEFT);
        // The handles are feedback drawn over the plan, not part of it.
        DeselectAllObjects(&View());
        return outlined;
    }

    static Bitmap Shown()
    {
        View().Update();
        return View().GetWindow().GetBackingBitmap();
    }
    static Bitmap Painted()
    {
        View().Invalidate();
        return Shown();
    }
};

} // namespace

// fails if the repaint after a drag leaves an object out where it reaches into the repainted area (a
// neighbour cut where the moved object stood, the moved one drawn only in part, a shadow left behind),
// leaves the drag's outline behind, or draws the thin lines of a symbol in it otherwise than a paint of
// the whole plan (they are mixed into what lies under them), for each kind of the garden that the
// pointer takes at its middle
TEST_F(PlanDragRepaint, EachKindDraggedIsShownAsAFreshPaintShowsIt)
{
    std::set<std::string> dragged;
    ASSERT_TRUE(Run([&] {
        ASSERT_TRUE(Open(GetSamplesDir() + "sample.yr1"));
        ShowShadows();
        View().setacttool(TopView::SelectTool);
        for (ZELGrobj* object : TheObjectList.Snapshot()) {
            Point at;
            if (!object->IsMoveable() || dragged.count(object->TypeName()) != 0 || !Centre(*object, at))
                continue;
            dragged.insert(object->TypeName());
            DeselectAllObjects(&View());
            const ZELVector2 was = object->GetPosition();
            EXPECT_TRUE(DragFrom(at)) << object->TypeName() << ": the drag shows its outline";
            EXPECT_NE(object->GetPosition(), was) << object->TypeName() << " moved";
            const Bitmap shown = Shown();
            EXPECT_EQ(DifferingPixels(shown, Painted()).size(), 0u) << object->TypeName() << ": the repaint after the drag";
        }
    }));
    EXPECT_GE(dragged.size(), 20u) << "kinds dragged";
}

// fails if a drag of an object that casts a shadow repaints less than the shadow it had, or less than
// the one it casts where it lands: a strip of the old shadow stays on the ground, or the new one shows
// cut off, until the whole plan is painted afresh
TEST_F(PlanDragRepaint, AShadowCasterDraggedLeavesNoTraceOfItsOldShadow)
{
    const struct
    {
        const char* name;
        std::uint16_t tool;
        ZELVector2 from, to; // the tool's drag on the plan, in feet
    } cases[] = {
        {"a tall tree", 1705, {30, 30}, {30, 30}},
        {"a shrub", 1708, {30, 30}, {30, 30}},
        {"a hedge", 1717, {24, 26}, {34, 33}},
        {"a house", 1874, {22, 24}, {40, 36}},
        {"a garage", 1767, {24, 26}, {36, 36}},
    };
    ASSERT_TRUE(Run([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            NewDesign();
            ShowShadows();
            Drag(c.tool, c.from, c.to);
            ZELGrobj* object = nullptr;
            for (ZELGrobj* o : Objects())
                if (o->IsSelected())
                    object = o;
            ASSERT_NE(object, nullptr) << "the tool placed it";
            // Zoomed in so far that the shadow reaches beyond the handles around the object.
            const Rectangle r = object->ScreenRect();
            CentreOn(DeviceToWorld(r.Center()), 20.0f);
            DeselectAllObjects(&View());
            const Point at = object->ScreenRect().Center();
            ASSERT_EQ(TopmostAt(at), object) << "the pointer takes it at its middle";
            const Bitmap withShadows = Painted();
            EXPECT_TRUE(Choose(1314)) << "View > Show Shadows, to hide them";
            EXPECT_NE(Painted(), withShadows) << "it casts a shadow";
            ShowShadows();
            View().setacttool(TopView::SelectTool);
            const ZELVector2 was = object->GetPosition();
            EXPECT_TRUE(DragFrom(at)) << "the drag shows its outline";
            EXPECT_NE(object->GetPosition(), was) << "it moved";
            const Bitmap shown = Shown();
            EXPECT_EQ(DifferingPixels(shown, Painted()).size(), 0u) << "the repaint after the drag";
        }
    }));
}
