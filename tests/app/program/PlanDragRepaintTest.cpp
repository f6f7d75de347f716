// Objects of the sample garden dragged with the select pointer on a plan zoomed in: what the plan
// shows once it has repainted what the drag asked for is what a fresh paint of the whole plan shows.
#include "RunningProgram.h"

#include "Bitmap.h"
#include "ObjectSelection.h"
#include "PaintMask.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

    // The plan centred on the object at 12 pixels a foot; true when the select pointer takes it at the
    // middle of its screen rectangle, which is then `at`.
    static bool Centre(ZELGrobj& object, Point& at)
    {
        TopView& plan = View();
        const Size out = plan.GetOutputSizePixel();
        const ZELVector2 p = object.GetPosition();
        plan.SetScale(12.0f);
        plan.SetOffset(ZELVector2(float(out.Width() / 2) - 12.0f * p.x.ToFloat(),
                                  float(out.Height() / 2) + 12.0f * p.y.ToFloat()));
        plan.Invalidate();
        plan.Update();
        at = object.ScreenRect().Center();
        return TopmostAt(at) == &object;
    }

    // The pixels of two pictures that differ by more than a step of the symbols' colour mixing, which a
    // repaint of part of the plan may take apart from a paint of the whole.
    static int Differing(const Bitmap& a, const Bitmap& b)
    {
        constexpr int Step = 4;
        int differing = 0;
        for (std::int32_t y = 0; y < a.GetSizePixel().Height(); ++y)
            for (std::int32_t x = 0; x < a.GetSizePixel().Width(); ++x) {
                const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                differing += std::abs(p.GetRed() - q.GetRed()) > Step || std::abs(p.GetGreen() - q.GetGreen()) > Step ||
                             std::abs(p.GetBlue() - q.GetBlue()) > Step;
            }
        return differing;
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
// neighbour cut where the moved object stood, the moved one drawn only in part), or leaves the drag's
// outline behind, for each kind of the garden that the pointer takes at its middle
TEST_F(PlanDragRepaint, EachKindDraggedIsShownAsAFreshPaintShowsIt)
{
    std::set<std::string> dragged;
    ASSERT_TRUE(Run([&] {
        ASSERT_TRUE(Open(GetSamplesDir() + "sample.yr1"));
        if ((ThePaintMask & ShadowsBit) != 0) {
            EXPECT_TRUE(Choose(1314)) << "View > Shadows";
        }
        View().setacttool(TopView::SelectTool);
        for (ZELGrobj* object : TheObjectList.Snapshot()) {
            Point at;
            if (!object->IsMoveable() || dragged.count(object->TypeName()) != 0 || !Centre(*object, at))
                continue;
            dragged.insert(object->TypeName());
            DeselectAllObjects(&View());
            const Bitmap before = Painted();
            const ZELVector2 was = object->GetPosition();
            GuiScript::SendMouse(View(), GuiScript::MouseAction::Press, at, MOUSE_LEFT);
            for (int step = 1; step <= 4; ++step)
                GuiScript::SendMouse(View(), GuiScript::MouseAction::Move, Point(at.X() + 9 * step, at.Y() + 5 * step),
                                     MOUSE_LEFT);
            EXPECT_NE(Shown(), before) << object->TypeName() << ": the drag shows its outline";
            GuiScript::SendMouse(View(), GuiScript::MouseAction::Release, Point(at.X() + 36, at.Y() + 20), MOUSE_LEFT);
            EXPECT_NE(object->GetPosition(), was) << object->TypeName() << " moved";
            // The handles are feedback drawn over the plan, not part of it.
            DeselectAllObjects(&View());
            const Bitmap shown = Shown();
            EXPECT_EQ(Differing(shown, Painted()), 0) << object->TypeName() << ": the repaint after the drag";
        }
    }));
    EXPECT_GE(dragged.size(), 4u) << "kinds dragged";
}
