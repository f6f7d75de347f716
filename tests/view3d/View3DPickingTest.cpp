// Edit mode of the 3D view: a click selects the object under the pointer and boxes it, a drag slides
// the selection over the ground and writes it back to the design when the pointer moved.
#include "View3DFixture.h"

#include "ObjectSelection.h"
#include "ZELCamera.h"

#include <cmath>

using namespace view3dtest;

namespace {

class View3DPicking : public View3DFixture
{
protected:
    // Looking north and down over the plot from 12 ft, in edit mode.
    View3D& MakeEditView(float height = 12.0f, float tilt = -0.35f)
    {
        auto* camera = new ZELCamera({50, 20}, {50, 30}, nullptr);
        camera->SetHeightOffGround(height);
        camera->SetTilt(tilt);
        MakeView();
        view->Rebuild(true);
        view->SetMouseMode(View3D::Edit, true);
        return *view;
    }
    BoxItem* Item(const ZELVector2& centre, const std::string& name, float raised = 0.0f, bool parts = false)
    {
        auto* item = new BoxItem(centre, {4, 4, 3}, name, parts);
        item->SetHeightOffGround(raised);
        return item;
    }
    // The viewport pixel of a plan point at a height.
    Point At(const ZELVector2& p, float height) const { return Shown({ToFloat(p.x), height, -ToFloat(p.y)}); }

    void Press(const Point& p) { view->MouseButtonDown(Mouse(InWindow(p.X(), p.Y()), MOUSE_LEFT)); }
    void DragTo(const Point& p) { view->MouseMove(Mouse(InWindow(p.X(), p.Y()), MOUSE_LEFT)); }
    void Release(const Point& p) { view->MouseButtonUp(Mouse(InWindow(p.X(), p.Y()), MOUSE_LEFT)); }
    void Click(const Point& p)
    {
        Press(p);
        Release(p);
    }

    r3d::Clump* ClumpOf(const ZELGrobj* object) const { return view->FindClumpOfObject(object); }

    // How many pixels of the shown image are the selection boxes' yellow.
    int YellowPixels()
    {
        view->Paint(Rectangle(Point(0, 0), Size(800, 700)));
        const Bitmap shown = view->GetBackingBitmap();
        int n = 0;
        for (int y = 0; y < shown.GetSizePixel().Height(); ++y)
            for (int x = 0; x < shown.GetSizePixel().Width(); ++x) {
                const Color c = shown.GetPixel(x, y);
                n += c.GetRed() > 240 && c.GetGreen() > 240 && c.GetBlue() < 30 ? 1 : 0;
            }
        return n;
    }
};

// fails if a click selects by anything but what is under the pointer, or leaves a stale box
TEST_F(View3DPicking, AClickSelectsTheObjectUnderItAndBoxesIt)
{
    BoxItem* a = Item({50, 40}, "a");
    BoxItem* b = Item({40, 45}, "b");
    MakeEditView();
    EXPECT_EQ(YellowPixels(), 0);
    struct Step
    {
        const char* what;
        Point p;
        const ZELGrobj* selected; // null for none
    };
    const Step steps[] = {
        {"a", At({50, 40}, 1.5f), a},
        {"b", At({40, 45}, 1.5f), b},
        {"the ground", At({58, 50}, 0.0f), nullptr},
        {"a again", At({50, 40}, 1.5f), a},
        {"the sky", Point(320, 2), nullptr},
    };
    for (const Step& s : steps) {
        Click(s.p);
        EXPECT_EQ(a->IsSelected(), s.selected == a) << s.what;
        EXPECT_EQ(b->IsSelected(), s.selected == b) << s.what;
        ASSERT_EQ(view->GetSelectionMarkers().size(), s.selected != nullptr ? 1u : 0u) << s.what;
        if (s.selected != nullptr) {
            EXPECT_EQ(view->GetSelectionMarkers()[0].owner, s.selected) << s.what;
            EXPECT_GT(YellowPixels(), 40) << s.what << ": the box is drawn";
        } else {
            EXPECT_EQ(YellowPixels(), 0) << s.what << ": no box is left";
        }
    }
    EXPECT_TRUE(Plan().modified.empty()) << "clicks change nothing";
    // The boxes survive a rebuild of the scene; a switch to the 3D view clears them.
    Click(At({50, 40}, 1.5f));
    view->Rebuild(false);
    EXPECT_EQ(view->GetSelectionMarkers().size(), 1u);
    TheView3D->ClearSelection();
    EXPECT_TRUE(view->GetSelectionMarkers().empty());
    EXPECT_FALSE(a->IsSelected());
}

// fails if the box leaves out a part of the model, or does not turn with it
TEST_F(View3DPicking, AModelOfSeveralPartsIsPickedByItsTopAndBoxedWhole)
{
    BoxItem* post = Item({50, 40}, "post", 0.0f, true);
    MakeEditView();
    r3d::Clump* model = ClumpOf(post);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->Children().size(), 2u);
    model->Rotate({0.0f, 1.0f, 0.0f}, 30.0f, r3d::Combine::Before);
    // The post stands at the east of the main box; a click on it picks the child clump.
    const r3d::Clump* child = model->Children()[0];
    const r3d::Vector3 onPost = child->WorldMatrix().Apply({0.25f, 4.0f, 0.25f});
    Click(Shown(onPost));
    ASSERT_TRUE(post->IsSelected());
    ASSERT_EQ(view->GetSelectionMarkers().size(), 1u);
    // In the model's own frame the box is the one of every part: main box, post and cap together.
    const r3d::Clump& box = *view->GetSelectionMarkers()[0].box;
    const r3d::AffineMatrix toModel = model->WorldMatrix().Inverse();
    r3d::Box3 inModel;
    for (const r3d::Clump::Vertex& v : box.Vertices())
        inModel.Extend(toModel.Apply(box.WorldMatrix().Apply(v.position)));
    const r3d::Vector3 min{-4.0f, 0.0f, -2.0f}, max{3.5f, 6.0f, 2.0f};
    EXPECT_NEAR((inModel.min - min).Length(), 0.0f, 1e-4f);
    EXPECT_NEAR((inModel.max - max).Length(), 0.0f, 1e-4f);
}

// fails if a drag changes an object's height, loses the grabbed point, or is not written back
TEST_F(View3DPicking, ADragSlidesTheObjectOverTheGroundAtItsHeight)
{
    struct Case
    {
        const char* name;
        float raised;
        Point by;
    };
    const Case cases[] = {
        {"on the ground", 0.0f, Point(60, 0)},
        {"a raised deck", 3.0f, Point(-40, 25)},
        {"farther off", 0.0f, Point(10, -30)},
    };
    for (const Case& c : cases) {
        DeleteAllObjects();
        BoxItem* item = Item({50, 40}, c.name, c.raised);
        MakeEditView();
        Plan().modified.clear();
        r3d::Clump* clump = ClumpOf(item);
        const r3d::Vector3 grabbed{50.0f, c.raised, -40.0f}; // the middle of its foot, on the drag plane
        const Point down = At({50, 40}, c.raised + 0.01f);
        Press(down);
        ASSERT_TRUE(view->IsDragging()) << c.name;
        const r3d::Vector3 boxBefore = view->GetSelectionMarkers()[0].box->Origin();
        const r3d::Vector3 before = clump->Origin();
        Point p = down;
        for (int i = 1; i <= 4; ++i) {
            p = Point(down.X() + c.by.X() * i / 4, down.Y() + c.by.Y() * i / 4);
            DragTo(p);
        }
        const r3d::Vector3 moved = clump->Origin() - before;
        // The point grabbed stays under the pointer.
        float sx = 0.0f, sy = 0.0f;
        ASSERT_TRUE(view->GetCamera()->Project(grabbed + moved, sx, sy));
        EXPECT_NEAR(sx, float(p.X()) + 0.5f, 1.0f) << c.name;
        EXPECT_NEAR(sy, float(p.Y()) + 0.5f, 1.5f) << c.name;
        EXPECT_EQ(moved.y, 0.0f) << c.name << ": the height is kept";
        EXPECT_GT(moved.Length(), 1.0f) << c.name;
        EXPECT_NEAR((view->GetSelectionMarkers()[0].box->Origin() - boxBefore - moved).Length(), 0.0f, 1e-4f)
            << c.name << ": the box goes with it";
        EXPECT_TRUE(Plan().modified.empty()) << c.name << ": nothing is written before the button-up";
        Release(p);
        EXPECT_FALSE(view->IsDragging()) << c.name;
        EXPECT_NEAR(ToFloat(item->GetCenter().x), 50.0f + moved.x, 1e-4f) << c.name;
        EXPECT_NEAR(ToFloat(item->GetCenter().y), 40.0f - moved.z, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(ToFloat(item->GetHeightOffGround()), c.raised) << c.name;
        EXPECT_EQ(Plan().modified, std::vector<bool>{true}) << c.name;
        // The clump stays where the drag left it until the next build.
        EXPECT_EQ(clump->Origin() - before, moved) << c.name;
    }
}

// fails if an object is written back, or the design marked, though it ended where it began
TEST_F(View3DPicking, ADragBackToWhereItBeganWritesNothing)
{
    BoxItem* item = Item({50, 40}, "tree");
    MakeEditView();
    Plan().modified.clear();
    const Point down = At({50, 40}, 1.0f);
    Press(down);
    DragTo(Point(down.X() + 10, down.Y()));
    DragTo(down);
    Release(down);
    EXPECT_FLOAT_EQ(ToFloat(item->GetCenter().x), 50.0f);
    EXPECT_FLOAT_EQ(ToFloat(item->GetCenter().y), 40.0f);
    EXPECT_TRUE(Plan().modified.empty());
    // A drag whose every move was ignored ends where it began too, wherever the pointer is let go.
    Press(down);
    Release(Point(down.X(), down.Y() + 1));
    EXPECT_FLOAT_EQ(ToFloat(item->GetCenter().y), 40.0f);
}

// fails if a locked object moves, or its box leaves it
TEST_F(View3DPicking, ALockedObjectIsSelectedButStaysPut)
{
    BoxItem* item = Item({50, 40}, "locked");
    item->SetMoveable(false);
    MakeEditView();
    Plan().modified.clear();
    const r3d::Vector3 before = ClumpOf(item)->Origin();
    const Point down = At({50, 40}, 1.0f);
    Press(down);
    ASSERT_TRUE(item->IsSelected());
    ASSERT_EQ(view->GetSelectionMarkers().size(), 1u);
    const r3d::Vector3 box = view->GetSelectionMarkers()[0].box->Origin();
    DragTo(Point(down.X() + 50, down.Y() + 20));
    Release(Point(down.X() + 50, down.Y() + 20));
    EXPECT_EQ(ClumpOf(item)->Origin(), before);
    EXPECT_EQ(view->GetSelectionMarkers()[0].box->Origin(), box);
    EXPECT_FLOAT_EQ(ToFloat(item->GetCenter().x), 50.0f);
    EXPECT_TRUE(Plan().modified.empty());
}

// fails if a pointer on the horizon, whose ray never meets the ground, flings the object away
TEST_F(View3DPicking, ARayAlongTheGroundIsIgnored)
{
    r3d::Ray level{{0.0f, 6.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
    float t = 5.0f;
    EXPECT_FALSE(View3D::IntersectRayPlane(level, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, t));
    EXPECT_EQ(t, 0.0f);
    r3d::Ray falling{{0.0f, 6.0f, 0.0f}, r3d::Vector3(0.0f, -1.0f, -1.0f).Normalized()};
    EXPECT_TRUE(View3D::IntersectRayPlane(falling, {0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, t));
    EXPECT_NEAR(t, 4.0f * std::sqrt(2.0f), 1e-5f);

    // A level view 6 ft up: the horizon is the image's middle row.
    BoxItem* item = Item({50, 40}, "bench");
    MakeEditView(6.0f, 0.0f);
    Plan().modified.clear();
    r3d::Clump* clump = ClumpOf(item);
    r3d::Vector3 out;
    EXPECT_FALSE(view->PointOnDragPlane(*clump, 320, 100, out)) << "above the horizon";
    const r3d::Vector3 before = clump->Origin();
    const Point down = At({50, 40}, 1.0f);
    Press(down);
    ASSERT_TRUE(view->IsDragging());
    for (int y : {240, 239, 200, 50}) {
        DragTo(Point(down.X() + 5, y));
        EXPECT_EQ(clump->Origin(), before) << "row " << y;
    }
    Release(Point(down.X() + 5, 50));
    EXPECT_FLOAT_EQ(ToFloat(item->GetCenter().x), 50.0f);
    EXPECT_TRUE(Plan().modified.empty());
}

} // namespace
