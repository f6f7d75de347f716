// The 3D view's viewpoint: the exchange with the plan's camera object, the eye-height rule, the
// aerial and level views, walking with the mouse, the navigation buttons and the walk's end.
#include "View3DFixture.h"

#include "DesignRecords.h"
#include "GuiScript.h"
#include "ModalDialog.h"
#include "PlanViewKinds.h"
#include "View3DPanel.h"
#include "ZELCamera.h"

#include "BmpFile.h"
#include "RasterImage.h"
#include "ScratchFolder.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <regex>
#include <sstream>

using namespace view3dtest;

namespace {

constexpr double CameraPi = std::numbers::pi;

// Signed degrees from heading a to heading b, positive counter-clockwise seen from above.
double TurnBetween(const r3d::Vector3& a, const r3d::Vector3& b)
{
    return std::atan2(double(a.Cross(b).y), double(a.Dot(b))) * 180.0 / CameraPi;
}

double TiltOf(const r3d::Vector3& look)
{
    return std::atan2(double(look.y), std::hypot(double(look.x), double(look.z)));
}

// The difference of two angles in radians, taken into (-pi, pi].
double AngleApart(double a, double b)
{
    double d = std::fmod(a - b, 2.0 * CameraPi);
    if (d > CameraPi)
        d -= 2.0 * CameraPi;
    if (d <= -CameraPi)
        d += 2.0 * CameraPi;
    return d;
}

class View3DCamera : public View3DFixture
{
protected:
    static void SetUpTestSuite() { RegisterPlanViewKinds(); }

    // The design's camera at the eye, looking toward the point.
    static ZELCamera* Camera(const ZELVector2& eye, const ZELVector2& toward, float height = 6.0f, float tilt = 0.0f)
    {
        auto* camera = new ZELCamera(eye, toward, nullptr);
        camera->SetHeightOffGround(height);
        camera->SetTilt(tilt);
        return camera;
    }
    const r3d::Camera& Eye() const { return *view->GetCamera(); }
};

// fails if the 3D view looks another way than the arrow on the plan, or loses its eye on the way back
TEST_F(View3DCamera, ThePlanCameraAndThe3DCameraAgreeBothWays)
{
    struct Case
    {
        const char* name;
        ZELVector2 eye, toward;
        float height, tilt;
    };
    const Case cases[] = {
        {"north", {50, 40}, {50, 60}, 6.0f, 0.0f},
        {"east, looking up", {10, 20}, {30, 20}, 6.0f, 0.3f},
        {"south-west, from the air", {75.5f, 12.25f}, {70, 5}, 40.0f, -0.5f},
        {"west, low", {3, 90}, {-10, 90.5f}, 2.0f, -0.1f},
        {"south-east, on a slope", {20, 30}, {25, 20}, 14.0f, 0.2f},
    };
    MakeView();
    UseSlope();
    for (const Case& c : cases) {
        ZELCamera* camera = Camera(c.eye, c.toward, c.height, c.tilt);
        const float rotation = camera->GetRotation();
        view->CameraFromPlan();
        // Plan to 3D: the eye where the arrow starts, looking along it and up by the tilt.
        const ZELVector2 d = (c.toward - c.eye) / (c.toward - c.eye).Length();
        const r3d::Vector3& look = Eye().LookAt();
        const r3d::Vector3 flat = r3d::Vector3(look.x, 0.0f, look.z).Normalized();
        EXPECT_NEAR(flat.x, ToFloat(d.x), 1e-5f) << c.name;
        EXPECT_NEAR(flat.z, -ToFloat(d.y), 1e-5f) << c.name;
        EXPECT_NEAR(TiltOf(look), c.tilt, 1e-5) << c.name;
        EXPECT_NEAR(Eye().LookUp().y, std::cos(c.tilt), 1e-5f) << c.name << ": upright";
        const float ground = c.height > 15.0f ? 0.0f : ToFloat(slope.HeightAt(c.eye));
        EXPECT_FLOAT_EQ(Eye().Position().x, ToFloat(c.eye.x)) << c.name;
        EXPECT_FLOAT_EQ(Eye().Position().y, ground + c.height) << c.name;
        EXPECT_FLOAT_EQ(Eye().Position().z, -ToFloat(c.eye.y)) << c.name;
        // And back: the camera object as it was.
        camera->SetStart({0, 0});
        camera->SetRotation(0.0f);
        camera->SetTilt(0.0f);
        camera->SetHeightOffGround(0.0f);
        view->CameraToPlan();
        EXPECT_FLOAT_EQ(ToFloat(camera->GetStart().x), ToFloat(c.eye.x)) << c.name;
        EXPECT_FLOAT_EQ(ToFloat(camera->GetStart().y), ToFloat(c.eye.y)) << c.name;
        EXPECT_NEAR(AngleApart(camera->GetRotation(), rotation), 0.0, 1e-5) << c.name;
        EXPECT_NEAR(camera->GetTilt(), c.tilt, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(ToFloat(camera->GetHeightOffGround()), c.height) << c.name;
        // 3D to plan to 3D keeps the eye and the look.
        const r3d::Vector3 position = Eye().Position(), before = Eye().LookAt();
        view->CameraToPlan();
        view->CameraFromPlan();
        EXPECT_NEAR((Eye().Position() - position).Length(), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR((Eye().LookAt() - before).Length(), 0.0f, 1e-5f) << c.name;
        delete camera;
    }
}

TEST_F(View3DCamera, WithoutACameraObjectTheViewKeepsItsPlace)
{
    MakeView();
    ASSERT_EQ(TheCamera, nullptr);
    view->StepForward(5.0f);
    const r3d::Vector3 position = Eye().Position();
    view->Rebuild(true);
    view->CameraToPlan();
    EXPECT_EQ(Eye().Position(), position);
}

// fails if a walk is lost when the plan is shown and the 3D view opened again
TEST_F(View3DCamera, AfterLeavingAndReturningTheViewIsWhereTheWalkEnded)
{
    Camera({50, 40}, {50, 50});
    MakeView();
    view->Rebuild(true);
    view->StepForward(5.0f);
    view->StepTurn(90.0f);
    const r3d::Vector3 position = Eye().Position(), look = Eye().LookAt();
    view->Hide();
    view->ResetView(false); // anything may happen to the 3D camera meanwhile
    view->Show();
    view->Rebuild(true);
    EXPECT_NEAR((Eye().Position() - position).Length(), 0.0f, 1e-4f);
    EXPECT_NEAR((Eye().LookAt() - look).Length(), 0.0f, 1e-5f);
    EXPECT_NEAR(Eye().Position().z, -45.0f, 1e-4f) << "five feet north";
    EXPECT_NEAR(Eye().LookAt().x, 1.0f, 1e-5f) << "turned right, to the east";
}

// fails if the camera does not follow the ground at walking heights, or follows it above them
TEST_F(View3DCamera, TheEyeFollowsTheGroundUpTo15Feet)
{
    Camera({20, 30}, {20, 40}, 13.0f);
    MakeView();
    UseSlope(); // 10 ft up at the eye
    view->CameraFromPlan();
    EXPECT_FLOAT_EQ(Eye().Position().y, 23.0f);
    struct Row
    {
        float eyeHeight, cameraHeight;
    };
    const Row rows[] = {{14.0f, 24.0f}, {15.0f, 25.0f}, {16.0f, 16.0f}, {17.0f, 17.0f}, {16.0f, 16.0f}, {15.0f, 25.0f}};
    for (const Row& r : rows) {
        view->StepHeight(r.eyeHeight - view->GetEyeHeight());
        EXPECT_FLOAT_EQ(view->GetEyeHeight(), r.eyeHeight);
        EXPECT_FLOAT_EQ(Eye().Position().y, r.cameraHeight) << "eye height " << r.eyeHeight;
        EXPECT_FLOAT_EQ(ToFloat(TheCamera->GetHeightOffGround()), r.eyeHeight) << "written back";
    }
    // Walking uphill keeps the eye as high over the ground.
    view->StepHeight(-9.0f); // 6 ft
    view->StepTurn(90.0f);   // east
    view->StepForward(4.0f);
    EXPECT_FLOAT_EQ(Eye().Position().x, 24.0f);
    EXPECT_FLOAT_EQ(Eye().Position().y, 12.0f + 6.0f);
}

TEST_F(View3DCamera, AerialAndEyeLevelViewsLookDownTheHeading)
{
    Camera({20, 30}, {20, 10}, 6.0f, 0.2f); // south, a little up
    MakeView();
    UseSlope();
    view->CameraFromPlan();
    view->SetFlyMode();
    EXPECT_FLOAT_EQ(view->GetEyeHeight(), 35.0f);
    EXPECT_FLOAT_EQ(Eye().Position().y, 35.0f) << "over the datum, not the ground";
    EXPECT_NEAR(TiltOf(Eye().LookAt()), std::atan2(-0.5, 1.0), 1e-5);
    EXPECT_NEAR(Eye().LookAt().x, 0.0f, 1e-5f);
    EXPECT_GT(Eye().LookAt().z, 0.0f) << "still south";
    EXPECT_FLOAT_EQ(ToFloat(TheCamera->GetHeightOffGround()), 35.0f);
    EXPECT_NEAR(TheCamera->GetTilt(), std::atan2(-0.5, 1.0), 1e-5);
    view->SetWalkMode();
    EXPECT_FLOAT_EQ(view->GetEyeHeight(), 6.0f);
    EXPECT_FLOAT_EQ(Eye().Position().y, 10.0f + 6.0f) << "six feet over the slope";
    EXPECT_EQ(Eye().LookAt().y, 0.0f) << "level";
    EXPECT_NEAR(Eye().LookAt().z, 1.0f, 1e-6f);
    EXPECT_EQ(TheCamera->GetTilt(), 0.0f);
    EXPECT_NEAR(TheCamera->GetRotation(), 0.0, 1e-5) << "south";
}

// fails if the factors per pixel, their signs or the modifier keys are wrong
TEST_F(View3DCamera, HoldingTheButtonOffTheCentreWalksAtASteadySpeed)
{
    struct Case
    {
        const char* name;
        std::uint16_t modifier;
        double turn;                     // degrees to the left per step
        float forward, sideways, rise;   // feet per step
    };
    const Case cases[] = {
        {"alone", 0, 2.0, 0.2f, 0.0f, 0.0f},
        {"with Shift", KEY_SHIFT, 0.0, 0.0f, -0.4f, 0.0f},
        {"with Ctrl", KEY_MOD1, 0.0, 0.0f, 0.0f, 0.15f},
        {"with Shift and Ctrl", KEY_SHIFT | KEY_MOD1, 0.0, 0.0f, -0.4f, 0.0f},
    };
    Camera({50, 40}, {50, 60});
    MakeView();
    const r3d::Viewport& vp = Eye().GetViewport();
    ASSERT_EQ(vp.width, 640);
    ASSERT_EQ(vp.height, 480);
    for (const Case& c : cases) {
        view->Rebuild(true);
        const float eyeHeight = view->GetEyeHeight();
        view->MouseButtonDown(Mouse(InWindow(320, 240), MOUSE_LEFT));
        ASSERT_TRUE(view->IsWalking()) << c.name;
        ASSERT_TRUE(view->GetWalkTimer().IsActive()) << c.name;
        view->MouseMove(Mouse(InWindow(260, 210), MOUSE_LEFT, c.modifier));
        for (int step = 0; step < 3; ++step) {
            const r3d::Vector3 position = Eye().Position(), heading = view->Heading();
            view->WalkStep(&view->GetWalkTimer());
            const r3d::Vector3 moved = Eye().Position() - position;
            const r3d::Vector3 right = view->Heading().Cross({0.0f, 1.0f, 0.0f});
            EXPECT_NEAR(TurnBetween(heading, view->Heading()), c.turn, 1e-4) << c.name;
            EXPECT_NEAR(moved.Dot(view->Heading()), c.forward, 1e-5f) << c.name;
            EXPECT_NEAR(moved.Dot(right), c.sideways, 1e-5f) << c.name;
            EXPECT_NEAR(view->GetEyeHeight() - eyeHeight, c.rise * float(step + 1), 1e-5f) << c.name;
            EXPECT_TRUE(view->GetWalkTimer().IsActive()) << c.name << ": armed for the next step";
        }
        view->MouseButtonUp(Mouse(InWindow(260, 210), MOUSE_LEFT));
        EXPECT_FALSE(view->IsWalking()) << c.name;
        EXPECT_FALSE(view->GetWalkTimer().IsActive()) << c.name;
        EXPECT_FLOAT_EQ(ToFloat(TheCamera->GetStart().x), Eye().Position().x) << c.name << ": written back";
        EXPECT_FLOAT_EQ(ToFloat(TheCamera->GetStart().y), -Eye().Position().z) << c.name;
    }
    // The walk sounds while the button is held, in a loop, and stops with it.
    ASSERT_GE(sounds.events.size(), 2u);
    EXPECT_NE(sounds.events[sounds.events.size() - 2].path.find("footstep.wav"), std::string::npos);
    EXPECT_TRUE(sounds.events[sounds.events.size() - 2].loop);
    EXPECT_EQ(sounds.events.back(), RecordingSoundSink::Event{});
}

TEST_F(View3DCamera, ARightButtonOrADragFromElsewhereDoesNotWalk)
{
    Camera({50, 40}, {50, 60});
    MakeView();
    view->Rebuild(true);
    const r3d::Vector3 position = Eye().Position();
    view->MouseButtonDown(Mouse(InWindow(320, 240), MOUSE_RIGHT));
    EXPECT_FALSE(view->IsWalking());
    EXPECT_FALSE(view->GetWalkTimer().IsActive());
    // A drag begun outside the view and moved over it.
    view->MouseMove(Mouse(InWindow(100, 100), MOUSE_LEFT));
    view->StepHeight(0.0f);
    EXPECT_EQ(Eye().Position(), position);
    EXPECT_TRUE(sounds.events.empty());
}

// fails if the walk goes on, or its sound keeps playing, once nobody can end it with the button
TEST_F(View3DCamera, TheWalkEndsWhenTheViewIsHiddenADialogOpensOrTheViewGoes)
{
    Camera({50, 40}, {50, 60});
    MakeView();
    struct Case
    {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"hidden", [&] {
             view->Hide();
             view->WalkStep(&view->GetWalkTimer());
         }},
        {"a modal dialog", [&] {
             GuiScript::AnswerDialog(0, [&](ModalDialog&) { view->WalkStep(&view->GetWalkTimer()); });
             ModalDialog dialog(nullptr);
             dialog.Execute();
         }},
        {"the end", [&] {
             TheView3D = nullptr;
             view.reset();
         }},
    };
    for (const Case& c : cases) {
        if (!view)
            MakeView();
        view->Show();
        view->Rebuild(true);
        view->MouseButtonDown(Mouse(InWindow(320, 240), MOUSE_LEFT));
        view->MouseMove(Mouse(InWindow(320, 100), MOUSE_LEFT));
        ASSERT_TRUE(view->IsWalking()) << c.name;
        const r3d::Vector3 position = Eye().Position();
        sounds.events.clear();
        c.interrupt();
        EXPECT_EQ(sounds.events, std::vector<RecordingSoundSink::Event>(1)) << c.name << ": the sound stops";
        if (!view)
            continue;
        EXPECT_FALSE(view->IsWalking()) << c.name;
        EXPECT_FALSE(view->GetWalkTimer().IsActive()) << c.name;
        EXPECT_EQ(Eye().Position(), position) << c.name << ": no step after the interruption";
        // A late button-up finds nothing to end.
        view->MouseButtonUp(Mouse(InWindow(320, 100), MOUSE_LEFT));
        EXPECT_EQ(Eye().Position(), position) << c.name;
    }
}

// fails if the panel's buttons are not linked, or a step is not written into the camera object
TEST_F(View3DCamera, ThePanelsButtonsStepTheViewAndTheCameraObject)
{
    Camera({50, 40}, {50, 60}); // north
    MakeView();
    view->Rebuild(true);
    View3DPanel panel(nullptr);
    panel.ConnectHandlers();
    struct Case
    {
        HintBitmapButton& button;
        ZELVector2 eye;
        double rotation; // counter-clockwise from plan south
        float height, tilt;
    };
    const double north = CameraPi;
    const Case cases[] = {
        {panel.moveForwardButton, {50, 45}, north, 6.0f, 0.0f},
        {panel.moveBackButton, {50, 40}, north, 6.0f, 0.0f},
        {panel.moveRightButton, {55, 40}, north, 6.0f, 0.0f},
        {panel.moveLeftButton, {50, 40}, north, 6.0f, 0.0f},
        {panel.moveUpButton, {50, 40}, north, 7.0f, 0.0f},
        {panel.moveDownButton, {50, 40}, north, 6.0f, 0.0f},
        {panel.turnRightButton, {50, 40}, north - CameraPi / 12.0, 6.0f, 0.0f},
        {panel.turnRightButton, {50, 40}, north - CameraPi / 6.0, 6.0f, 0.0f},
        {panel.turnLeftButton, {50, 40}, north - CameraPi / 12.0, 6.0f, 0.0f},
        {panel.turnRightButton, {50, 40}, north - CameraPi / 6.0, 6.0f, 0.0f},
        {panel.tiltDownButton, {50, 40}, north - CameraPi / 6.0, 6.0f, float(-CameraPi / 45.0)},
        {panel.tiltUpButton, {50, 40}, north - CameraPi / 6.0, 6.0f, 0.0f},
        {panel.tiltUpButton, {50, 40}, north - CameraPi / 6.0, 6.0f, float(CameraPi / 45.0)},
    };
    int row = 0;
    for (const Case& c : cases) {
        c.button.Click();
        EXPECT_NEAR(ToFloat(TheCamera->GetStart().x), ToFloat(c.eye.x), 1e-4f) << "row " << row;
        EXPECT_NEAR(ToFloat(TheCamera->GetStart().y), ToFloat(c.eye.y), 1e-4f) << "row " << row;
        EXPECT_NEAR(AngleApart(TheCamera->GetRotation(), c.rotation), 0.0, 1e-5) << "row " << row;
        EXPECT_FLOAT_EQ(ToFloat(TheCamera->GetHeightOffGround()), c.height) << "row " << row;
        EXPECT_NEAR(TheCamera->GetTilt(), c.tilt, 1e-5f) << "row " << row;
        ++row;
    }
    panel.birdViewButton.Click();
    EXPECT_FLOAT_EQ(view->GetEyeHeight(), 35.0f);
    EXPECT_EQ(TheWalkSound, "chopper.wav");
    panel.groundViewButton.Click();
    EXPECT_FLOAT_EQ(view->GetEyeHeight(), 6.0f);
    EXPECT_EQ(TheWalkSound, "footstep.wav");
}

// fails if looking straight down loses the heading (a NaN rotation in the camera object) or the view
// turns over past it
TEST_F(View3DCamera, StraightDownKeepsTheHeadingAndGoesNoFurther)
{
    Camera({50, 40}, {60, 40}); // east
    MakeView();
    view->Rebuild(true);
    for (int i = 0; i < 30; ++i)
        view->StepTilt(4.0f);
    EXPECT_NEAR(Eye().LookAt().y, -1.0f, 1e-6f);
    EXPECT_GE(Eye().LookUp().x, 0.99f) << "the top of the picture is still ahead";
    EXPECT_TRUE(std::isfinite(TheCamera->GetRotation()));
    EXPECT_NEAR(TheCamera->GetRotation(), CameraPi / 2.0, 1e-5) << "east";
    EXPECT_NEAR(TheCamera->GetTilt(), -CameraPi / 2.0, 1e-5);
    // A step forward still goes east over the ground, and the view comes back up facing east.
    view->StepForward(5.0f);
    EXPECT_NEAR(ToFloat(TheCamera->GetStart().x), 55.0f, 1e-4f);
    EXPECT_NEAR(ToFloat(TheCamera->GetStart().y), 40.0f, 1e-4f);
    view->StepTilt(-4.0f);
    EXPECT_NEAR(TiltOf(Eye().LookAt()), -86.0 * CameraPi / 180.0, 1e-4);
    EXPECT_GT(Eye().LookAt().x, 0.0f);
    for (int i = 0; i < 50; ++i)
        view->StepTilt(-4.0f);
    EXPECT_NEAR(Eye().LookAt().y, 1.0f, 1e-6f) << "straight up at most";
    EXPECT_NEAR(TheCamera->GetRotation(), CameraPi / 2.0, 1e-5);
}

// fails if a damaged camera object shows an empty frame instead of a view
TEST_F(View3DCamera, ACameraWithoutADirectionOrAPlaceGivesADefaultView)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MakeView();
    // Read from a design: a camera whose point ahead is its eye.
    {
        Camera({30, 20}, {30, 25});
        std::ostringstream out;
        ASSERT_TRUE(WriteObjectRecords(out));
        DeleteAllObjects();
        const std::string text =
            std::regex_replace(out.str(), std::regex("\tSTOP:[^\n]*"), "\tSTOP:\t<30, 20>");
        ASSERT_NE(text, out.str());
        std::istringstream in(text);
        ASSERT_TRUE(ReadObjectRecords(in, true));
        ASSERT_NE(TheCamera, nullptr);
        ASSERT_EQ(TheCamera->GetStop(), TheCamera->GetStart());
        view->Rebuild(true);
        EXPECT_NEAR(Eye().LookAt().x, 1.0f, 1e-6f) << "east, the rotation's own default";
        EXPECT_FLOAT_EQ(Eye().Position().x, 30.0f);
        EXPECT_FLOAT_EQ(Eye().Position().z, -20.0f);
        DeleteAllObjects();
    }
    struct Case
    {
        const char* name;
        ZELVector2 eye, toward;
        float height, tilt;
    };
    const Case cases[] = {
        {"no direction", {30, 20}, {nan, nan}, 6.0f, 0.0f},
        {"no eye", {nan, 20}, {30, 25}, 6.0f, 0.0f},
        {"no height", {30, 20}, {30, 25}, nan, 0.0f},
        {"no tilt", {30, 20}, {30, 25}, 6.0f, nan},
    };
    for (const Case& c : cases) {
        auto* camera = new ZELCamera({30, 20}, {30, 25}, nullptr);
        camera->SetStart(c.eye);
        camera->SetHeightOffGround(c.height);
        camera->SetTilt(c.tilt);
        if (std::isnan(ToFloat(c.toward.x)))
            camera->SetRotation(nan);
        view->Rebuild(true);
        const r3d::Vector3 p = Eye().Position(), look = Eye().LookAt();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.name;
        EXPECT_TRUE(std::isfinite(look.x) && std::isfinite(look.y) && std::isfinite(look.z)) << c.name;
        EXPECT_NEAR(look.Length(), 1.0f, 1e-5f) << c.name;
        // The ground shows under the horizon.
        view->Paint(Rectangle(Point(0, 0), Size(800, 700)));
        const Color below = view->GetBackingBitmap().GetPixel(400, view->GetCamera()->GetViewport().y + 470);
        EXPECT_FALSE(below.GetRed() == 0 && below.GetGreen() == 0 && below.GetBlue() == 0) << c.name;
        view->CameraToPlan();
        EXPECT_TRUE(std::isfinite(ToFloat(camera->GetStart().x))) << c.name << ": the camera object is mended";
        EXPECT_TRUE(std::isfinite(ToFloat(camera->GetHeightOffGround()))) << c.name;
        EXPECT_TRUE(std::isfinite(camera->GetTilt())) << c.name;
        delete camera;
    }
}

// fails if a walk with the mouse that was under way when the design was replaced (New or Open while
// the button is held) writes the old design's viewpoint into the new design's camera
TEST_F(View3DCamera, AWalkLeavesTheCameraOfTheNextDesignAlone)
{
    struct Case
    {
        const char* name;
        bool hide;                    // the new design shows the plan, and the timer ticks on a hidden view
        std::function<void()> finish; // what comes to the view afterwards
    };
    const Case cases[] = {
        {"the next tick", true, [&] { view->WalkStep(&view->GetWalkTimer()); }},
        {"the late button-up", false, [&] { view->MouseButtonUp(Mouse(InWindow(320, 100), MOUSE_LEFT)); }},
        {"a tick while still shown", false, [&] { view->WalkStep(&view->GetWalkTimer()); }},
    };
    MakeView();
    for (const Case& c : cases) {
        DeleteAllObjects();
        Camera({50, 40}, {50, 60}, 6.0f, 0.1f);
        view->Show();
        view->Rebuild(true);
        view->MouseButtonDown(Mouse(InWindow(320, 240), MOUSE_LEFT));
        view->MouseMove(Mouse(InWindow(200, 100), MOUSE_LEFT));
        for (int i = 0; i < 5; ++i)
            view->WalkStep(&view->GetWalkTimer());
        ASSERT_TRUE(view->IsWalking()) << c.name;
        // The next design: its own camera elsewhere, looking another way.
        sounds.events.clear();
        DeleteAllObjects();
        ZELCamera* next = Camera({20, 10}, {30, 10}, 6.0f, 0.0f);
        const ZELVector2 start = next->GetStart();
        const double rotation = next->GetRotation();
        if (c.hide)
            view->Hide();
        c.finish();
        EXPECT_EQ(next->GetStart(), start) << c.name;
        EXPECT_NEAR(next->GetRotation(), rotation, 1e-6) << c.name;
        EXPECT_EQ(next->GetTilt(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(ToFloat(next->GetHeightOffGround()), 6.0f) << c.name;
        EXPECT_FALSE(view->IsWalking()) << c.name;
        EXPECT_FALSE(view->GetWalkTimer().IsActive()) << c.name;
        EXPECT_FALSE(sounds.events.empty()) << c.name << ": the walking sound stops";
        // Shown again, the view takes the new design's viewpoint.
        view->Show();
        view->Rebuild(true);
        EXPECT_FLOAT_EQ(Eye().Position().x, 20.0f) << c.name;
        EXPECT_FLOAT_EQ(Eye().Position().z, -10.0f) << c.name;
        view->MouseButtonUp(Mouse(InWindow(320, 100), MOUSE_LEFT));
    }
}

// fails if the backdrop's horizon is not the camera's own: the picture's sky would show under the
// ground, or the plain sky colour where the meadow should be, once the view tilts or zooms
TEST_F(View3DCamera, TheBackdropsHorizonIsTheCamerasHorizon)
{
    // Sky above the picture's middle row, ground from it down; twice as tall as the image.
    const RasterColor sky{200, 60, 200}, ground{30, 160, 40};
    RasterImage picture = RasterImage::Make(16, 2 * View3D::DefaultImageHeight, 24);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.SetColor(x, y, y < picture.height / 2 ? sky : ground);
    ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(BmpFile::Write(folder / "halves.bmp", picture, error)) << error;
    Camera({50, 40}, {60, 40});
    MakeView();
    ASSERT_TRUE(view->SetBackdrop("*" + folder / "halves.bmp"));
    struct Case
    {
        const char* name;
        double tiltDegrees;
        float zoom;
    };
    const Case cases[] = {
        {"level", 0.0, 0.5f},
        {"a little up", 12.0, 0.5f},
        {"a little down", -12.0, 0.5f},
        {"the aerial view's tilt", std::atan2(-0.5, 1.0) * 180.0 / CameraPi, 0.5f},
        {"steeply down", -60.0, 0.5f},
        {"straight up", 90.0, 0.5f},
        {"straight down", -90.0, 0.5f},
        {"zoomed in, a little down", -8.0, 0.2f},
        {"zoomed out, up", 20.0, 2.0f},
    };
    const r3d::Viewport& vp = Eye().GetViewport();
    auto near = [](const Color& c, const RasterColor& r) {
        return std::abs(c.GetRed() - r.red) <= 2 && std::abs(c.GetGreen() - r.green) <= 2 &&
               std::abs(c.GetBlue() - r.blue) <= 2;
    };
    for (const Case& c : cases) {
        TheCamera->SetTilt(float(c.tiltDegrees * CameraPi / 180.0));
        view->ResetView(true);
        view->SetZoom(c.zoom);
        view->Paint(Rectangle(Point(0, 0), Size(800, 700)));
        const Bitmap shown = view->GetBackingBitmap();
        // Where level ground meets the sky, worked out from the tilt and the view window alone.
        const double slope = std::tan(c.tiltDegrees * CameraPi / 180.0);
        const double horizon = std::abs(c.tiltDegrees) == 90.0
                                   ? (c.tiltDegrees > 0.0 ? 1e9 : -1e9)
                                   : vp.height / 2.0 * (1.0 + slope / Eye().ViewWindowHeight());
        int wrong = 0, firstWrong = -1;
        for (int y = 0; y < vp.height; ++y) {
            const double centre = y + 0.5;
            if (std::abs(centre - horizon) < 1.5)
                continue;
            for (const int x : {3, vp.width / 2, vp.width - 4}) {
                const Color pixel = shown.GetPixel(vp.x + x, vp.y + y);
                const bool ok = centre > horizon ? near(pixel, ground) : !near(pixel, ground);
                if (!ok && wrong++ == 0)
                    firstWrong = y;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name << ": first at row " << firstWrong << ", horizon at " << horizon;
    }
    TheBackdropName = "backdrop";
}

// fails if the sky (the view's sky colour or the backdrop's) shows below the horizon over a new
// design: the plot then seems to float in the sky, seen from outside it
TEST_F(View3DCamera, OverANewDesignTheGroundReachesTheHorizon)
{
    struct Case
    {
        const char* name;
        ZELVector2 eye, toward;
        bool aerial;
        float tiltUp; // degrees, in navigation steps of 4
    };
    const Case cases[] = {
        {"the aerial view from the middle", {50, 40}, {50, 40}, true, 0.0f},
        {"the aerial view, tilted up", {50, 40}, {50, 40}, true, 24.0f},
        {"eye level at the edge, looking out and up", {98, 40}, {120, 40}, false, 12.0f},
        {"eye level in a corner, looking out", {2, 2}, {-10, -10}, false, 0.0f},
    };
    MakeView();
    const r3d::Viewport& vp = Eye().GetViewport();
    for (const Case& c : cases) {
        DeleteAllObjects();
        Camera(c.eye, c.toward);
        view->Rebuild(true);
        if (c.aerial)
            view->SetFlyMode();
        else
            view->SetWalkMode();
        for (float t = 0.0f; t < c.tiltUp; t += 4.0f)
            view->TiltUp();
        view->Paint(Rectangle(Point(0, 0), Size(800, 700)));
        const Bitmap shown = view->GetBackingBitmap();
        const int below = int(std::ceil(view->HorizonRow())) + 2;
        int blue = 0;
        for (int y = std::max(below, 0); y < vp.height; y += 2)
            for (int x = 0; x < vp.width; x += 4) {
                const Color p = shown.GetPixel(vp.x + x, vp.y + y);
                if (p.GetBlue() > p.GetGreen() && p.GetBlue() > p.GetRed())
                    ++blue;
            }
        EXPECT_EQ(blue, 0) << c.name << ": sky below row " << below;
        if (c.aerial && c.tiltUp == 0.0f) {
            EXPECT_EQ(below, 2) << c.name << ": the horizon lies above the picture";
        }
    }
}

} // namespace
