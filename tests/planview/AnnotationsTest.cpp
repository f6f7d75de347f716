// The plan's annotations: bubble, arrow, compass rose and camera, their records, drawing, handles
// and the north and viewpoint they carry.
#include "DesignRecords.h"
#include "ModelTestDoubles.h"
#include "PlanCoordinates.h"
#include "PlanViewKinds.h"
#include "ProgramResources.h"
#include "ResourceRegistry.h"
#include "ScopedEnv.h"
#include "VirtualDevice.h"
#include "ZELArrow.h"
#include "ZELBubble.h"
#include "ZELCamera.h"
#include "ZELCompassRose.h"
#include "ZELLandscape.h"
#include "ZELRecordWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

using namespace modeltest;

namespace {

constexpr double Pi = 3.14159265358979323846;

class Annotations : public ModelTest
{
protected:
    static void SetUpTestSuite() { RegisterPlanViewKinds(); }
    void SetUp() override
    {
        ModelTest::SetUp();
        SetTheLandscape(&landscape);
        view.scale = {5, -5};
        view.offset = {0, 500};
    }
    void TearDown() override
    {
        ModelTest::TearDown();
        SetTheLandscape(nullptr);
    }

    static std::string Records()
    {
        std::ostringstream out;
        EXPECT_TRUE(WriteObjectRecords(out));
        return out.str();
    }
    static bool Read(const std::string& text)
    {
        std::istringstream in(text);
        return ReadObjectRecords(in, true);
    }
    static std::string RecordWithout(std::string text, const std::string& line)
    {
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            text.erase(at, line.size());
        return text;
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }

    ZELLandscape landscape;
};

// fails if any annotation's record loses or changes a field or its text on the way through a file
TEST_F(Annotations, RecordsReadBackByteForByte)
{
    const std::string texts[] = {"", "   three leading blanks", std::string(255, 'x'), "plain text"};
    for (const std::string& text : texts) {
        auto* bubble = new ZELBubble({10, 10}, {30, 20}, nullptr);
        bubble->SetText(text, &view);
        new ZELArrow({5, 5}, {40, 25}, nullptr);
        new ZELCompassRose({0, 0}, {0, 0}, nullptr);
        auto* camera = new ZELCamera({50, 40}, {50, 40}, nullptr);
        camera->SetTilt(-0.2f);
        camera->SetHeightOffGround(5.5f);
        const std::string first = Records();
        ASSERT_TRUE(Read(first)) << text;
        EXPECT_EQ(Records(), first) << text;
        EXPECT_EQ(GuiScript::MessageBoxes().size(), 0u);
        const std::string textLine = "\tSTRING:\t" + text + "\n";
        EXPECT_NE(first.find("1\tArrow\n"), std::string::npos);
        EXPECT_NE(first.find(textLine), std::string::npos) << text;
        EXPECT_NE(first.find("\tTILT:\t-0.2\n\tSTRING:\t\n>\n"), std::string::npos);
        ASSERT_NE(TheCamera, nullptr);
        EXPECT_FLOAT_EQ(TheCamera->GetTilt(), -0.2f);
        EXPECT_FLOAT_EQ(ToFloat(TheCamera->GetHeightOffGround()), 5.5f);
        ASSERT_NE(TheCompassRose, nullptr);
        DeleteAllObjects();
    }
}

// fails if a long text spills into the next field, or a line break in a text ends its field
TEST_F(Annotations, TextsAreOneLineOfAtMost255Characters)
{
    auto* bubble = new ZELBubble({10, 10}, {30, 20}, nullptr);
    bubble->SetText("first line\r\nsecond line", &view);
    const std::string written = Records();
    EXPECT_NE(written.find("\tSTRING:\tfirst line  second line\n"), std::string::npos);

    const std::string longText(300, 'y');
    ASSERT_TRUE(Read(Replaced(written, "first line  second line", longText)));
    const auto* read = dynamic_cast<const ZELBubble*>(*TheObjectList.begin());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetText(), std::string(255, 'y'));
    EXPECT_EQ(GuiScript::MessageBoxes().size(), 0u) << "the rest of the line is skipped quietly";

    bubble = new ZELBubble({10, 10}, {30, 20}, nullptr);
    bubble->SetText(longText, &view);
    EXPECT_EQ(bubble->GetText().size(), 255u);
}

// fails if a bubble's text changes without the save question, or an unchanged one asks it
TEST_F(Annotations, ChangingABubblesTextMarksTheDesignModified)
{
    auto* bubble = new ZELBubble({10, 10}, {30, 20}, nullptr);
    view.modified.clear();
    bubble->SetText("", &view);
    EXPECT_TRUE(view.modified.empty()) << "the same text";
    bubble->SetText("Patio", &view);
    EXPECT_EQ(view.modified, std::vector<bool>{true});
    bubble->SetText("Patio", &view);
    EXPECT_EQ(view.modified.size(), 1u);
}

// fails if the bubble's box depends on the order of the corners, or a dot-sized bubble has no size
TEST_F(Annotations, BubbleIsTheBoxOfItsCornersInAnyOrder)
{
    auto* ab = new ZELBubble({10, 30}, {40, 20}, nullptr);
    auto* ba = new ZELBubble({40, 20}, {10, 30}, nullptr);
    for (ZELBubble* b : {ab, ba}) {
        EXPECT_EQ(b->GetPosition(), ZELVector2(10, 30));
        EXPECT_EQ(b->GetSize(), ZELVector3(30, 10, 0.01f));
        EXPECT_TRUE(b->IsCircular());
        EXPECT_EQ(b->GetLayer(), 50);
        EXPECT_EQ(b->GetMask(), 16u);
    }
    auto* dot = new ZELBubble({5, 5}, {5, 5}, nullptr);
    EXPECT_EQ(dot->GetSize(), ZELVector3(0.01f, 0.01f, 0.01f));
}

// fails if a rose or camera record keeps a MASK that would hide it under another Hide/Show item
TEST_F(Annotations, RoseAndCameraAlwaysReadTheirOwnMask)
{
    new ZELCompassRose({0, 0}, {0, 0}, nullptr);
    new ZELCamera({50, 40}, {50, 40}, nullptr);
    const std::string written = Records();
    std::string damaged = Replaced(written, "\tMASK:\t512\n", "\tMASK:\t1\n");
    damaged = Replaced(damaged, "\tMASK:\t256\n", "\tMASK:\t16\n");
    ASSERT_TRUE(Read(damaged));
    EXPECT_EQ(TheCompassRose->GetMask(), 512u);
    EXPECT_EQ(TheCamera->GetMask(), 256u);
}

// fails if a camera without a tilt line, with a damaged tilt or with a text stops the reading, keeps
// a tilt it could not measure, or keeps the text
TEST_F(Annotations, CameraTiltLineIsOptionalAndADamagedOneReadsAsNone)
{
    auto* camera = new ZELCamera({50, 40}, {60, 40}, nullptr);
    camera->SetTilt(0.3f);
    new ZELArrow({5, 5}, {40, 25}, nullptr);
    const std::string written = Records();
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"no tilt line", RecordWithout(written, "\tTILT:\t0.3\n")},
        {"not a number", Replaced(written, "\tTILT:\t0.3\n", "\tTILT:\tsteep\n")},
        {"NaN", Replaced(written, "\tTILT:\t0.3\n", "\tTILT:\tnan\n")},
        {"out of range", Replaced(written, "\tTILT:\t0.3\n", "\tTILT:\t1e999\n")},
        {"no value", Replaced(written, "\tTILT:\t0.3\n", "\tTILT:\n")},
        {"a text", Replaced(written, "\tTILT:\t0.3\n\tSTRING:\t\n", "\tSTRING:\tmy view\n")},
    };
    for (const Case& c : cases) {
        GuiScript::Reset();
        ASSERT_TRUE(Read(c.text)) << c.name;
        EXPECT_EQ(GuiScript::MessageBoxes().size(), 0u) << c.name;
        ASSERT_NE(TheCamera, nullptr) << c.name;
        EXPECT_EQ(TheCamera->GetTilt(), 0.0f) << c.name;
        EXPECT_TRUE(TheCamera->GetText().empty()) << c.name;
        EXPECT_EQ(TheObjectList.Count(), 2u) << c.name << ": the record after the camera is read";
        // Written again with the tilt line, and otherwise as it was.
        EXPECT_EQ(Records(), Replaced(written, "\tTILT:\t0.3\n", "\tTILT:\t0\n")) << c.name;
    }
}

// fails if an arrow of no length, as a damaged file gives, draws nothing or a head of NaN points
TEST_F(Annotations, ArrowWithoutLengthStillDrawsAFiniteHead)
{
    const ZELPolygon2 head = ArrowHead({10, 10}, {10, 10}, 2);
    ASSERT_EQ(head.Count(), 3u);
    for (const ZELVector2& p : head) {
        EXPECT_TRUE(std::isfinite(ToFloat(p.x)) && std::isfinite(ToFloat(p.y)));
    }
    // As a segment running east: the head points east, its base to the west.
    EXPECT_EQ(head[0], ZELVector2(10, 10));
    EXPECT_FLOAT_EQ(ToFloat(head[1].x), 8.0f);

    new ZELArrow({20, 20}, {40, 20}, nullptr);
    const std::string point = Replaced(Records(), "\tSTOP:\t<40, 20>\n", "\tSTOP:\t<20, 20>\n");
    ASSERT_TRUE(Read(point));
    VirtualDevice device(Size(400, 600));
    (*TheObjectList.begin())->DrawPlan(Rectangle(), &device);
    const Point tip = WorldToDevice({20, 20});
    EXPECT_EQ(device.GetPixel(Point(tip.X() - 5, tip.Y() - 1)), Color(ColorName::Blue));
    EXPECT_EQ(device.GetPixel(Point(tip.X() + 5, tip.Y())), Color(ColorName::White));
}

// fails if the head grows with the zoom, points the wrong way, or the drawing leaves its pen behind
TEST_F(Annotations, ArrowHeadIsTenPixelsAtEveryZoom)
{
    new ZELArrow({0, 0}, {20, 0}, nullptr);
    ZELGrobj* arrow = *TheObjectList.begin();
    for (float scale : {5.0f, 12.0f}) {
        view.scale = {scale, -scale};
        view.offset = {10, 100};
        VirtualDevice device(Size(300, 200));
        const Pen pen(Color(ColorName::Green), 1);
        device.SetPen(pen);
        arrow->DrawPlan(Rectangle(), &device);
        EXPECT_EQ(device.GetPen(), pen);
        const Point tip = WorldToDevice({20, 0});
        const Color blue(ColorName::Blue);
        const Color white(ColorName::White);
        EXPECT_EQ(device.GetPixel(Point(tip.X() - 7, tip.Y() - 3)), blue) << scale << " inside the head";
        EXPECT_EQ(device.GetPixel(Point(tip.X() - 14, tip.Y() - 4)), white) << scale << " behind the head";
        EXPECT_EQ(device.GetPixel(Point(tip.X() + 3, tip.Y())), white) << scale << " beyond the tip";
        EXPECT_EQ(device.GetPixel(Point(tip.X() - 30, tip.Y())), blue) << scale << " the shaft";
    }
}

// fails if the rose does not point where it was made to, or does not set the design's north
TEST_F(Annotations, RoseIsMadePointingAlongItsDragAndSetsTheNorth)
{
    struct Case
    {
        const char* name;
        ZELVector2 b;
        ZELVector2 tip;
        ZELVector2 north;
    };
    const Case cases[] = {
        {"both points equal", {20, 20}, {20, 30.97705078125f}, {0, 1}},
        {"30 ft east", {50, 20}, {30.97705078125f, 20}, {1, 0}},
        {"closer than 0.1 ft", {20.05f, 20}, {20, 30.97705078125f}, {0, 1}},
    };
    for (const Case& c : cases) {
        landscape.SetNorthVector({-1, 0});
        auto* rose = new ZELCompassRose({20, 20}, c.b, nullptr);
        EXPECT_EQ(TheCompassRose, rose);
        EXPECT_EQ(rose->GetMask(), 512u);
        EXPECT_EQ(rose->GetLayer(), 52);
        EXPECT_NEAR(ToFloat(rose->GetStop().x), ToFloat(c.tip.x), 1e-5) << c.name;
        EXPECT_NEAR(ToFloat(rose->GetStop().y), ToFloat(c.tip.y), 1e-5) << c.name;
        EXPECT_NEAR(ToFloat(landscape.GetNorthVector().x), ToFloat(c.north.x), 1e-6) << c.name;
        EXPECT_NEAR(ToFloat(landscape.GetNorthVector().y), ToFloat(c.north.y), 1e-6) << c.name;
        // The outline is the quadrilateral of the four tips.
        EXPECT_EQ(rose->BoundsPolygon().Count(), 4u);
        delete rose;
        EXPECT_EQ(TheCompassRose, nullptr);
    }
}

// fails if a click in the circle's empty corner selects the rose, or one on the star misses it
TEST_F(Annotations, RoseIsHitOnItsStarOnly)
{
    auto* rose = new ZELCompassRose({50, 40}, {50, 40}, nullptr);
    EXPECT_TRUE(rose->IsHit(WorldToDevice({52, 38})));
    EXPECT_TRUE(rose->IsHit(WorldToDevice({50, 50})));
    EXPECT_FALSE(rose->IsHit(WorldToDevice({54.5f, 36.5f}))) << "inside the circle, outside the star";
    EXPECT_TRUE(rose->ScreenExtent().IsInside(WorldToDevice({54.5f, 36.5f})));
    EXPECT_EQ(rose->HandleHit(WorldToDevice(rose->GetStop())), ZELCompassRose::TipHandle);
    EXPECT_EQ(rose->HandleHit(WorldToDevice(rose->GetStart())), -1) << "the centre has no handle";
}

// fails if turning the tip leaves the rose's length, star or the design's north behind
TEST_F(Annotations, RoseTipTurnsTheRoseAndSetsTheNorth)
{
    struct Case
    {
        const char* name;
        ZELVector2 dropAt;
        ZELVector2 north;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"to the east", {80, 40}, {1, 0}},
        {"to the south-west", {40, 30}, {-0.70710677f, -0.70710677f}},
        {"onto the centre", {50.05f, 40}, {1, 0}},
        {"to no point", {nan, nan}, {1, 0}},
    };
    for (const Case& c : cases) {
        auto* rose = new ZELCompassRose({50, 40}, {50, 40}, nullptr);
        view.modified.clear();
        rose->ResizeHandle(ZELCompassRose::TipHandle, rose->GetStop(), c.dropAt, &view);
        const ZELVector2 d = rose->GetStop() - rose->GetStart();
        EXPECT_NEAR(ToFloat(d.Length()), ZELCompassRose::RoseLength, 1e-4) << c.name;
        EXPECT_NEAR(ToFloat(landscape.GetNorthVector().x), ToFloat(c.north.x), 1e-5) << c.name;
        EXPECT_NEAR(ToFloat(landscape.GetNorthVector().y), ToFloat(c.north.y), 1e-5) << c.name;
        // The star's north tip is on the new tip.
        EXPECT_NEAR(ToFloat(rose->BoundsPolygon()[1].x), ToFloat(rose->GetStop().x), 1e-4) << c.name;
        EXPECT_NEAR(ToFloat(rose->BoundsPolygon()[1].y), ToFloat(rose->GetStop().y), 1e-4) << c.name;
        EXPECT_EQ(view.modified, std::vector<bool>{true}) << c.name;
        delete rose;
    }
    // Moving the rose keeps its direction and the north.
    auto* rose = new ZELCompassRose({50, 40}, {80, 40}, nullptr);
    landscape.SetNorthVector({0, 1});
    rose->MoveBy({50, 40}, {60, 45}, &view);
    EXPECT_EQ(rose->GetStart(), ZELVector2(60, 45));
    EXPECT_NEAR(ToFloat(rose->GetStop().x), 60 + ZELCompassRose::RoseLength, 1e-4);
    EXPECT_EQ(landscape.GetNorthVector(), ZELVector2(0, 1));
}

// fails if the letter N turns with the rose, or the rose does not turn with its tip
TEST_F(Annotations, RoseTurnsButItsLetterStaysUpright)
{
    new ZELCompassRose({0, 0}, {30, 0}, nullptr);
    ZELGrobj* rose = TheCompassRose;
    for (float scale : {10.0f, 20.0f}) {
        view.scale = {scale, -scale};
        view.offset = {20 * scale, 20 * scale};
        VirtualDevice device(Size(int(40 * scale), int(40 * scale)));
        rose->DrawPlan(Rectangle(), &device);
        const Color black(ColorName::Black);
        const Color grey(ColorName::LightGray);
        const Point centre = WorldToDevice({0, 0});
        const auto at = [&](float x, float y) { return device.GetPixel(WorldToDevice({x, y})); };
        // The two upright strokes and the middle of the diagonal.
        EXPECT_EQ(at(-0.66f, 0), black) << scale;
        EXPECT_EQ(at(0.66f, 0), black) << scale;
        EXPECT_EQ(device.GetPixel(centre), black) << scale;
        // An upright N has no bar along its top or bottom.
        EXPECT_EQ(at(0, 0.6f), grey) << scale;
        EXPECT_EQ(at(0, -0.6f), grey) << scale;
        // The star's long arm lies east now, and nothing of it north.
        EXPECT_EQ(at(8, 0), grey) << scale;
        EXPECT_EQ(at(0, 8), Color(ColorName::White)) << scale;
    }
}

// fails if the camera draws turned the wrong way, or changes its size on the screen with the zoom
// other than the plan does
TEST_F(Annotations, CameraIsDrawnLookingAlongItsDirectionAtEveryZoom)
{
    auto* camera = new ZELCamera({0, 0}, {10, 0}, nullptr);
    for (float scale : {10.0f, 25.0f}) {
        view.scale = {scale, -scale};
        view.offset = {5 * scale, 5 * scale};
        VirtualDevice device(Size(int(10 * scale), int(10 * scale)));
        camera->DrawPlan(Rectangle(), &device);
        const auto at = [&](float x, float y) { return device.GetPixel(WorldToDevice({x, y})); };
        const Color red(ColorName::LightRed);
        const Color white(ColorName::White);
        EXPECT_EQ(at(1.6f, 0), red) << scale << " the hood ahead";
        EXPECT_EQ(at(-1.5f, 0), red) << scale << " the body behind";
        EXPECT_EQ(at(-1.5f, -2.5f), red) << scale << " the body is wider than the hood";
        EXPECT_EQ(at(1.5f, -2.5f), white) << scale << " beside the hood";
        EXPECT_EQ(at(2.6f, 0), white) << scale << " beyond the hood";
    }
}

// fails if the camera's angle has the wrong zero or turn, or its setter and getter are taken for
// inverses
TEST_F(Annotations, CameraRotationCountsFromSouthAndItsSetterFromNorth)
{
    struct Case
    {
        const char* name;
        ZELVector2 b;
        double rotation;
    };
    const Case cases[] = {
        {"new: north-east", {50, 40}, 3 * Pi / 4},
        {"north", {50, 60}, Pi},
        {"west", {30, 40}, 3 * Pi / 2},
        {"east", {60, 40}, Pi / 2},
        {"south", {50, 30}, 0},
    };
    for (const Case& c : cases) {
        auto* camera = new ZELCamera({50, 40}, c.b, nullptr);
        EXPECT_EQ(TheCamera, camera);
        EXPECT_NEAR(camera->GetRotation(), c.rotation, 1e-6) << c.name;
        EXPECT_NEAR(ToFloat((camera->GetStop() - camera->GetStart()).Length()), 2.15f, 1e-5) << c.name;
        EXPECT_FLOAT_EQ(ToFloat(camera->GetHeightOffGround()), 6.0f);
        EXPECT_EQ(camera->GetTilt(), 0.0f);
        EXPECT_EQ(camera->GetMask(), 256u);
        EXPECT_EQ(camera->BoundsPolygon().Count(), 16u);
        delete camera;
        EXPECT_EQ(TheCamera, nullptr);
    }
    auto* camera = new ZELCamera({50, 40}, {50, 40}, nullptr);
    camera->SetRotation(0.0f);
    EXPECT_NEAR(ToFloat(camera->GetStop().x), 50.0f, 1e-5);
    EXPECT_NEAR(ToFloat(camera->GetStop().y), 42.15f, 1e-5);
    EXPECT_NEAR(camera->GetRotation(), Pi, 1e-6);
    camera->SetRotation(float(Pi / 2));
    EXPECT_NEAR(ToFloat(camera->GetStop().x), 47.85f, 1e-5) << "a quarter turn from north is west";
    EXPECT_NEAR(ToFloat(camera->GetStop().y), 40.0f, 1e-5);
    // The outline follows the turn.
    EXPECT_NEAR(ToFloat(camera->BoundsPolygon().Bounds().x0), 50.0f - 2.17576f, 1e-4);
}

// fails if turning or moving the camera asks the save question, or a drop on the eye loses its
// direction
TEST_F(Annotations, CameraTurnsByItsHandleWithoutMarkingTheDesign)
{
    auto* camera = new ZELCamera({50, 40}, {60, 40}, nullptr);
    view.modified.clear();
    camera->ResizeHandle(ZELCamera::TurnHandle, camera->GetStop(), {50, 70}, &view);
    EXPECT_NEAR(camera->GetRotation(), Pi, 1e-5);
    EXPECT_NEAR(ToFloat((camera->GetStop() - camera->GetStart()).Length()), 2.15f, 1e-5);
    camera->ResizeHandle(ZELCamera::TurnHandle, camera->GetStop(), {50.05f, 40}, &view);
    EXPECT_NEAR(camera->GetRotation(), 3 * Pi / 4, 1e-5) << "dropped on the eye: north-east";
    camera->MoveBy({0, 0}, {5, 5}, &view);
    EXPECT_EQ(camera->GetStart(), ZELVector2(55, 45));
    EXPECT_TRUE(view.modified.empty());
    EXPECT_EQ(camera->HandleHit(WorldToDevice(camera->GetStop())), ZELCamera::TurnHandle);
    EXPECT_EQ(camera->HandleHit(WorldToDevice(camera->GetStart())), -1);
}

// fails if the handles of the rose or the camera do not erase themselves when drawn again
TEST_F(Annotations, HandlesAndDragOutlinesEraseThemselves)
{
    PatternWindow window;
    view.window = &window;
    view.scale = {4, -4};
    view.offset = {20, 160};
    auto* rose = new ZELCompassRose({15, 20}, {15, 20}, nullptr);
    auto* camera = new ZELCamera({40, 20}, {40, 20}, nullptr);
    const Bitmap before = window.GetBackingBitmap();
    for (ZELGrobj* object : {static_cast<ZELGrobj*>(rose), static_cast<ZELGrobj*>(camera)}) {
        object->DrawHandles(&window);
        EXPECT_NE(window.GetBackingBitmap(), before) << object->TypeName();
        object->DrawHandles(&window);
        EXPECT_EQ(window.GetBackingBitmap(), before) << object->TypeName();
        object->DrawDragOutline({0, 0}, {3, 2}, &window);
        object->DrawDragOutline({0, 0}, {3, 2}, &window);
        EXPECT_EQ(window.GetBackingBitmap(), before) << object->TypeName();
    }
    view.window = nullptr;
}

// fails if a second rose or camera of a file takes the design's away when deleted, or cannot be
// deleted at all
TEST_F(Annotations, SecondRoseAndCameraOfAFileAreOrdinaryObjects)
{
    new ZELCompassRose({0, 0}, {0, 0}, nullptr);
    new ZELCompassRose({20, 0}, {20, 0}, nullptr);
    new ZELCamera({50, 40}, {50, 40}, nullptr);
    new ZELCamera({60, 40}, {60, 40}, nullptr);
    ASSERT_TRUE(Read(Records()));
    ZELCompassRose* designRose = TheCompassRose;
    ZELCamera* designCamera = TheCamera;
    ASSERT_NE(designRose, nullptr);
    EXPECT_EQ(designRose->GetStart(), ZELVector2(20, 0)) << "the last read is the design's";
    EXPECT_EQ(designCamera->GetStart(), ZELVector2(60, 40));
    EXPECT_FALSE(designRose->AllowsCopyAndDelete());
    EXPECT_FALSE(designCamera->AllowsCopyAndDelete());
    for (ZELGrobj* object : TheObjectList.Snapshot())
        object->Select(nullptr);
    DeleteSelectedObjects(&view);
    EXPECT_EQ(TheObjectList.Count(), 2u);
    EXPECT_EQ(TheCompassRose, designRose);
    EXPECT_EQ(TheCamera, designCamera);
    EXPECT_TRUE(designRose->IsSelected()) << "the design's stay, still selected";
}

// fails if the inspector of an annotation changes anything or shows the wrong message
TEST_F(Annotations, InspectorHasNothingToSay)
{
    ZELGrobj* objects[] = {new ZELBubble({1, 1}, {5, 5}, nullptr), new ZELArrow({1, 1}, {9, 9}, nullptr),
                           new ZELCompassRose({0, 0}, {0, 0}, nullptr), new ZELCamera({9, 9}, {9, 9}, nullptr)};
    view.modified.clear();
    for (ZELGrobj* object : objects) {
        GuiScript::Reset();
        GuiScript::AnswerMessageBox(RET_OK);
        object->Inspect();
        ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u) << object->TypeName();
        EXPECT_EQ(GuiScript::MessageBoxes()[0].title, "No Inspector Available");
        EXPECT_EQ(GuiScript::MessageBoxes()[0].text,
                  "Thanks for trying to inspect this object, but there is really nothing interesting to say "
                  "about this item.");
    }
    EXPECT_TRUE(view.modified.empty());
    EXPECT_TRUE(inspectors.items.empty());
}

} // namespace

namespace {

// fails if the spin pointer does not show over the tip of the rose or the handle of the camera, or
// shows while several objects are selected
TEST_F(Annotations, SpinPointerShowsOverTheTurningHandle)
{
    ScopedEnv tree("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR);
    ResourceRegistry::Clear();
    RegisterProgramResources();
    auto* rose = new ZELCompassRose({20, 20}, {20, 20}, nullptr);
    auto* camera = new ZELCamera({60, 40}, {60, 40}, nullptr);
    for (ZELLineGrobj* object : {static_cast<ZELLineGrobj*>(rose), static_cast<ZELLineGrobj*>(camera)}) {
        const Point handle = WorldToDevice(object->GetStop());
        EXPECT_EQ(object->UpdatePointer(handle).GetStyle(), PointerStyle::Custom) << object->TypeName();
        EXPECT_EQ(object->UpdatePointer(handle).GetPicture(), Pointer::FromResource(269).GetPicture());
        EXPECT_EQ(object->UpdatePointer(WorldToDevice(object->GetStart())).GetStyle(), PointerStyle::Arrow);
    }
    rose->Select(nullptr);
    camera->Select(nullptr);
    EXPECT_EQ(rose->UpdatePointer(WorldToDevice(rose->GetStop())).GetStyle(), PointerStyle::Arrow)
        << "two selected";
    ResourceRegistry::Clear();
}

} // namespace
