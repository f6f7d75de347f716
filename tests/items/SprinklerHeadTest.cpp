// The sprinkler head: its sweep, the sector drawn and hit only while coverage is shown, the two
// sector handles and their drags with the status fields, its record and priced line, and its
// inspector.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "ScopedEnv.h"
#include "SprinklerInspectorDialog.h"
#include "SymbolMetafile.h"
#include "VirtualDevice.h"
#include "Window.h"
#include "ZELHowToSink.h"
#include "ZELObjectList.h"
#include "ZELSprinklerHead.h"
#include "ZELStatusDisplay.h"

#include "Bitmap.h"

#include <cmath>
#include <map>
#include <memory>

using namespace inspector_test;

namespace {

// The status bar's optional fields as the head leaves them.
class SprinklerStatusFields : public ZELStatusDisplay
{
public:
    bool InsertField(std::uint16_t id, const std::string& templateText, std::uint16_t) override
    {
        if (!fields.count(id))
            fields[id] = "<" + templateText + ">";
        return true;
    }
    bool HasField(std::uint16_t id) const override { return fields.count(id) != 0; }
    void RemoveField(std::uint16_t id) override { fields.erase(id); }
    void SetFieldText(std::uint16_t id, const std::string& text) override { fields[id] = text; }
    Bitmap SizeTipPicture(const std::string&, const Size&) override { return Bitmap(); }
    std::map<std::uint16_t, std::string> fields;
};

class SprinklerWindow : public Window
{
public:
    SprinklerWindow() : Window(nullptr)
    {
        SetOutputSizePixel(Size(240, 240));
        SetBackground();
        Invalidate();
        Update();
    }
    void Paint(const Rectangle&) override {}
};

// How many pixels two pictures of one size differ in.
int SprinklerPixelsChanged(const Bitmap& a, const Bitmap& b)
{
    int changed = 0;
    const Size size = a.GetSizePixel();
    for (int y = 0; y < size.Height(); ++y)
        for (int x = 0; x < size.Width(); ++x)
            changed += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
    return changed;
}

class SprinklerHead : public InspectorTest
{
protected:
    static void SetUpTestSuite() { RegisterItemKinds(); }
    SprinklerHead()
    {
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        FreeSymbolMetafiles();
        // Five pixels a foot; the head's centre at (20, -20) is the device point (100, 100).
        view.scale = {5, -5};
        TheStatusDisplay = &status;
        SetPaintMask(InitialPaintMask);
    }
    ~SprinklerHead() override
    {
        SetPaintMask(InitialPaintMask);
        TheStatusDisplay = nullptr;
        DeleteAllObjects();
        FreeSymbolMetafiles();
        GuiScript::SetUnscriptedHandler(nullptr);
    }
    static void ShowCoverage(bool on) { SetPaintMaskBits(SprinklerCoverageBit, on); }
    // A new head at the centre, out of the design.
    static std::unique_ptr<ZELSprinklerHead> Head()
    {
        auto head = std::make_unique<ZELSprinklerHead>(ZELVector2(20, -20), nullptr);
        head->RemoveFromList();
        return head;
    }
    static void Drag(ZELSprinklerHead& head, int handle, const ZELVector2& by, ModifiedFlag& view)
    {
        const ZELVector2 from = head.GetCenter() + (handle == 8 ? head.GetStartSweep() : head.GetStopSweep());
        head.ResizeHandle(handle, from, from + by, &view);
    }
    // Start due east, stop the given degrees counterclockwise from it, by the handles.
    void TurnStop(ZELSprinklerHead& head, double degrees)
    {
        Drag(head, 8, {9, -9}, view);
        const double a = degrees / 57.29577950560105;
        const ZELVector2 to(float(9 * std::cos(a)), float(9 * std::sin(a)));
        Drag(head, 9, to - head.GetStopSweep(), view);
    }

    ScopedEnv tree{"VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR};
    SprinklerStatusFields status;
};

} // namespace

// The tool's head: its place, size, symbols and the full circle of 9 ft.
TEST_F(SprinklerHead, ToolMakesAFullCircleOfNineFeet)
{
    ZELSprinklerHead head({20, -20}, nullptr);
    EXPECT_TRUE(TheObjectList.Contains(&head));
    EXPECT_EQ(head.GetLayer(), 44);
    EXPECT_EQ(head.GetMask(), 1u);
    EXPECT_EQ(head.GetPosition(), ZELVector2(19.75f, -19.75f));
    EXPECT_EQ(head.GetSize(), ZELVector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(head.GetCenter(), ZELVector2(20, -20));
    EXPECT_EQ(head.Symbol(), SymbolMetafile(21));
    EXPECT_EQ(head.Symbol2(), SymbolMetafile(62));
    EXPECT_EQ(head.GetRadius(), 9);
    EXPECT_EQ(head.GetStartSweep(), ZELVector2(0, 9));
    EXPECT_EQ(head.GetStopSweep(), ZELVector2(0, 9));
    EXPECT_EQ(head.SweepAngle(), 360.0);
    EXPECT_EQ(std::string(head.TypeName()), "Sprinkler Head");
    EXPECT_EQ(head.DisplayName(), "Sprinkler Head");
    EXPECT_EQ(std::string(head.ModelTag()), "SPRNK1_D");
}

// The sweep counterclockwise from start to stop, above 0 and up to 360; a direction of no length
// waters the full circle rather than giving no number.
TEST_F(SprinklerHead, SweepRunsCounterclockwise)
{
    struct Case
    {
        ZELVector2 start, stop;
        double degrees;
    };
    const Case cases[] = {
        {{0, 9}, {0, 9}, 360},     {{9, 0}, {0, 9}, 90},        {{-9, 0}, {0, 9}, 270},
        {{0, 9}, {9, 0}, 270},     {{9, 0}, {-9, 0}, 180},      {{0, 9}, {0, 4}, 360},
        {{0, 0}, {0, 9}, 360},     {{0, 9}, {0, 0}, 360},       {{1, 0}, {1, 1}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x.ToFloat() << "," << c.start.y.ToFloat() << " to "
                                        << c.stop.x.ToFloat() << "," << c.stop.y.ToFloat());
        EXPECT_NEAR(SprinklerSweepDegrees(c.start, c.stop), c.degrees, 1e-4);
    }
}

// Dragging a sector handle: the dragged direction follows the pointer, the radius becomes its
// length in whole feet but never below 1, and each direction longer than 0.1 ft takes that length.
TEST_F(SprinklerHead, HandleDragsSetSweepAndRadius)
{
    ShowCoverage(true);
    struct Case
    {
        const char* what;
        int handle;
        ZELVector2 by;
        int radius;
        ZELVector2 start, stop;
        double sweep;
    };
    const Case cases[] = {
        {"start to the east", 8, {9, -9}, 9, {9, 0}, {0, 9}, 90},
        {"start to the west", 8, {-9, -9}, 9, {-9, 0}, {0, 9}, 270},
        {"stop out to 12.4 ft", 9, {0, 3.4f}, 12, {0, 12}, {0, 12}, 360},
        {"stop out to 12.6 ft", 9, {0, 3.6f}, 13, {0, 13}, {0, 13}, 360},
        {"stop onto the centre", 9, {0, -9}, 1, {0, 1}, {0, 0}, 360},
        {"start to 0.3 ft", 8, {0.3f, -9}, 1, {1, 0}, {0, 1}, 90},
        {"start to 0.05 ft", 8, {0.05f, -9}, 1, {0.05f, 0}, {0, 1}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ZELSprinklerHead> head = Head();
        view.marks = 0;
        Drag(*head, c.handle, c.by, view);
        EXPECT_EQ(head->GetRadius(), c.radius);
        EXPECT_NEAR(head->GetStartSweep().x.ToFloat(), c.start.x.ToFloat(), 1e-5);
        EXPECT_NEAR(head->GetStartSweep().y.ToFloat(), c.start.y.ToFloat(), 1e-5);
        EXPECT_NEAR(head->GetStopSweep().x.ToFloat(), c.stop.x.ToFloat(), 1e-5);
        EXPECT_NEAR(head->GetStopSweep().y.ToFloat(), c.stop.y.ToFloat(), 1e-5);
        EXPECT_NEAR(head->SweepAngle(), c.sweep, 1e-3);
        EXPECT_EQ(view.marks, 1);
        EXPECT_TRUE(status.fields.empty()) << "the release clears the range and sweep fields";
    }
}

// A release where the drag started, with coverage hidden, on a locked size or on another handle
// changes nothing and marks nothing; the status fields are cleared all the same.
TEST_F(SprinklerHead, DragsThatChangeNothing)
{
    std::unique_ptr<ZELSprinklerHead> head = Head();
    const std::string before = RecordOf(*head);
    ShowCoverage(true);
    status.fields[3] = "Range: 9'";
    Drag(*head, 9, {0, 0}, view);
    EXPECT_TRUE(status.fields.empty());
    ShowCoverage(false);
    Drag(*head, 8, {9, -9}, view);
    ShowCoverage(true);
    head->SetNotResizeable(true);
    Drag(*head, 8, {9, -9}, view);
    head->SetNotResizeable(false);
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
    head->ResizeHandle(3, {0, 0}, {4, 4}, &view);
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Error: Bad HandleLoc passed to ZELSprinklerHead::ResizeHandle");
    VirtualDevice device(Size(240, 240));
    head->ShowResizeHandle(5, {0, 0}, {4, 4}, {0, 0}, &device);
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 2u);
    EXPECT_EQ(GuiScript::MessageBoxes()[1].text, "Error: Bad HandleLoc passed to ZELSprinklerHead::ShowResizeHandle");
    EXPECT_EQ(RecordOf(*head), before);
    EXPECT_EQ(view.marks, 0);
}

// The rubber band of a drag shows the range and the sweep it would give and erases itself when
// drawn again; with coverage hidden it draws nothing.
TEST_F(SprinklerHead, RubberBandShowsRangeAndSweep)
{
    std::unique_ptr<ZELSprinklerHead> head = Head();
    VirtualDevice device(Size(240, 240));
    const ZELVector2 from = head->GetCenter() + head->GetStartSweep();
    const Color before = device.GetPixel(Point(100, 55));
    ShowCoverage(false);
    head->ShowResizeHandle(8, from, from + ZELVector2(9, -9), from, &device);
    EXPECT_TRUE(status.fields.empty());
    ShowCoverage(true);
    head->ShowResizeHandle(8, from, from + ZELVector2(9, -9), from, &device);
    EXPECT_EQ(status.fields, (std::map<std::uint16_t, std::string>{{3, "Range: 9'"}, {4, "Sweep: 90 degrees"}}));
    // The band's arc passes through the top of the quarter circle.
    EXPECT_NE(device.GetPixel(Point(100, 55)), before);
    head->ShowResizeHandle(8, from, from + ZELVector2(9, -9), from, &device);
    EXPECT_EQ(device.GetPixel(Point(100, 55)), before);
    head->ShowResizeHandle(9, head->GetCenter() + head->GetStopSweep(),
                           head->GetCenter() + ZELVector2(0, 14.6f), from, &device);
    EXPECT_EQ(status.fields[3], "Range: 15'");
    EXPECT_EQ(status.fields[4], "Sweep: 360 degrees");
    EXPECT_EQ(head->GetRadius(), 9) << "only the release changes the head";
}

// With coverage shown the head is hit anywhere in the sector's square and on its handles, which
// sit at the ends of the two directions; hidden, it is hit on its symbol alone and has no handles.
TEST_F(SprinklerHead, CoverageDecidesHitsAndHandles)
{
    std::unique_ptr<ZELSprinklerHead> head = Head();
    const Point eightEast = WorldToDevice(head->GetCenter() + ZELVector2(8, 0));
    const Point top = WorldToDevice(head->GetCenter() + ZELVector2(0, 9));
    ShowCoverage(true);
    EXPECT_TRUE(head->IsHit(eightEast));
    EXPECT_EQ(head->HandleHit(top), ZELSprinklerHead::StartSweepHandle);
    EXPECT_EQ(head->ScreenRect(), Rectangle(Point(55, 55), Size(90, 90)));
    EXPECT_TRUE(head->ScreenExtent().IsInside(head->HandleRect(8)));
    EXPECT_EQ(head->HandleRect(8), Rectangle(Point(96, 51), Size(8, 8)));
    Drag(*head, 9, {9, -9}, view);
    EXPECT_EQ(head->HandleHit(eightEast + Point(5, 0)), ZELSprinklerHead::StopSweepHandle);
    ShowCoverage(false);
    EXPECT_FALSE(head->IsHit(eightEast));
    EXPECT_EQ(head->HandleHit(top), -1);
    EXPECT_TRUE(head->IsHit(WorldToDevice(head->GetCenter())));
    EXPECT_EQ(head->ScreenRect(), head->ZELGrobj::ScreenRect());
}

// Two handles on one place show one inverted square, not none; every handle drawing and drag
// outline erases itself when drawn again.
TEST_F(SprinklerHead, HandlesAndOutlinesEraseThemselves)
{
    SprinklerWindow window;
    std::unique_ptr<ZELSprinklerHead> head = Head();
    const Bitmap before = window.GetBackingBitmap();
    ShowCoverage(true);
    head->DrawHandles(&window);
    EXPECT_EQ(SprinklerPixelsChanged(before, window.GetBackingBitmap()), 64);
    head->DrawHandles(&window);
    EXPECT_EQ(window.GetBackingBitmap(), before);
    Drag(*head, 8, {9, -9}, view);
    head->DrawHandles(&window);
    EXPECT_EQ(SprinklerPixelsChanged(before, window.GetBackingBitmap()), 128);
    head->DrawHandles(&window);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        ShowCoverage(shown);
        head->DrawDragOutline({0, 0}, {3, -2}, &window);
        EXPECT_NE(window.GetBackingBitmap(), before);
        head->DrawDragOutline({0, 0}, {3, -2}, &window);
        head->DrawHandles(&window);
        head->DrawHandles(&window);
        EXPECT_EQ(window.GetBackingBitmap(), before);
    }
}

// The plan: the hatched light blue sector in its square while coverage is shown, nothing of it
// while hidden; the inspector's radius draws the circle while the handles stay where they were.
TEST_F(SprinklerHead, PlanDrawsTheSectorWhileCoverageIsShown)
{
    const Color water(ColorName::LightBlue);
    // Light blue pixels in a 9 by 9 box around the device point of centre + offset, in feet.
    auto waterAround = [&](VirtualDevice& device, ZELSprinklerHead& head, ZELVector2 offset) {
        const Point p = WorldToDevice(head.GetCenter() + offset);
        int found = 0;
        for (int y = -4; y <= 4; ++y)
            for (int x = -4; x <= 4; ++x)
                found += device.GetPixel(Point(p.X() + x, p.Y() + y)) == water ? 1 : 0;
        return found;
    };
    std::unique_ptr<ZELSprinklerHead> head = Head();
    struct Case
    {
        const char* what;
        bool shown;
        std::function<void()> change;
        ZELVector2 wet, dry;
    };
    const Case cases[] = {
        {"hidden", false, [] {}, {100, 100}, {5, 5}},
        {"full circle", true, [] {}, {5, 5}, {9, 9}},
        {"quarter to the north-east", true, [&] { Drag(*head, 8, {9, -9}, view); }, {4, 4}, {-4, -4}},
        {"radius 15 from the inspector", true, [&] { head->SetRadius(15); }, {9, 9}, {-9, -9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowCoverage(c.shown);
        c.change();
        VirtualDevice device(Size(240, 240));
        const Pen pen = device.GetPen();
        const Brush brush = device.GetFillInBrush();
        head->DrawPlan(Rectangle(0, 0, 239, 239), &device);
        EXPECT_EQ(device.GetPen(), pen);
        EXPECT_EQ(device.GetFillInBrush(), brush);
        if (c.shown) {
            EXPECT_GT(waterAround(device, *head, c.wet), 0);
        } else {
            EXPECT_EQ(waterAround(device, *head, {0, 0}) + waterAround(device, *head, {5, 5}), 0);
        }
        EXPECT_EQ(waterAround(device, *head, c.dry), 0);
        // The hatch leaves the ground between its lines.
        EXPECT_LT(waterAround(device, *head, c.wet), 81);
    }
    EXPECT_EQ(head->GetStopSweep(), ZELVector2(0, 9)) << "the inspector's radius leaves the handles";
}

// The priced line: the radius, the sweep in whole degrees, the type name; no entry, no material.
TEST_F(SprinklerHead, EstimateIsOnePricedLine)
{
    ShowCoverage(true);
    struct Case
    {
        std::function<void(ZELSprinklerHead&)> shape;
        const char* text;
    };
    const Case cases[] = {
        {[](ZELSprinklerHead&) {}, "9' radius 360 sweep Sprinkler Head"},
        {[&](ZELSprinklerHead& h) { Drag(h, 8, {9, -9}, view); }, "9' radius 90 sweep Sprinkler Head"},
        {[&](ZELSprinklerHead& h) { Drag(h, 8, {-9, -9}, view); }, "9' radius 270 sweep Sprinkler Head"},
        {[](ZELSprinklerHead& h) { h.SetRadius(15); }, "15' radius 360 sweep Sprinkler Head"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<ZELSprinklerHead> head = Head();
        c.shape(*head);
        struct Line : ZELEstimateSink
        {
            void BeginItem(const std::string&, ZELGrobj*) override { ++others; }
            void AddNote(const std::string&) override { ++others; }
            void AddMaterial(int, double, const char*) override { ++others; }
            void AddItemLine(const std::string& t, const std::string& u, double q, ZELGrobj* o) override
            {
                text = t;
                unit = u;
                quantity = q;
                object = o;
                ++lines;
            }
            void EndItem() override { ++others; }
            std::string text, unit;
            double quantity = 0;
            ZELGrobj* object = nullptr;
            int lines = 0, others = 0;
        } line;
        head->AddMaterials(&line);
        EXPECT_EQ(line.lines, 1);
        EXPECT_EQ(line.others, 0);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.unit, "");
        EXPECT_EQ(line.quantity, 1.0);
        EXPECT_EQ(line.object, head.get());
    }
}

// Saved and read back the head keeps its radius and directions and gets its symbols; a copy keeps
// them too. A negative radius fails the record and keeps what was read before it.
TEST_F(SprinklerHead, RecordsAndCopies)
{
    ShowCoverage(true);
    std::unique_ptr<ZELSprinklerHead> head = Head();
    Drag(*head, 8, {9, -9}, view);
    head->SetRadius(15);
    const std::string record = RecordOf(*head);
    EXPECT_TRUE(record.ends_with("\tRADIUS:\t15\n\tSTARTSWEEP:\t<9, 0>\n\tSTOPSWEEP:\t<0, 9>\n>\n")) << record;

    std::istringstream in(record);
    ASSERT_TRUE(ReadObjectRecords(in, true));
    ASSERT_EQ(TheObjectList.Count(), 1u);
    auto* read = dynamic_cast<ZELSprinklerHead*>(*TheObjectList.begin());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRadius(), 15);
    EXPECT_EQ(read->GetStartSweep(), ZELVector2(9, 0));
    EXPECT_EQ(read->GetStopSweep(), ZELVector2(0, 9));
    EXPECT_EQ(read->Symbol(), SymbolMetafile(21));
    EXPECT_EQ(read->Symbol2(), SymbolMetafile(62));
    EXPECT_EQ(RecordOf(*read), record);

    std::unique_ptr<ZELGrobj> copy(read->Clone());
    EXPECT_FALSE(TheObjectList.Contains(copy.get()));
    EXPECT_EQ(RecordOf(*copy), record);
    DeleteAllObjects();

    std::string damaged = record + record;
    damaged.replace(damaged.rfind("RADIUS:\t15"), 10, "RADIUS:\t-4");
    std::istringstream bad(damaged);
    EXPECT_FALSE(ReadObjectRecords(bad, true));
    EXPECT_EQ(TheObjectList.Count(), 1u);
}

// A radius no yard holds, from a damaged file, still reads, draws and is hit without its square's
// sides running past the device range (the sanitizers catch the overflow this guards against).
TEST_F(SprinklerHead, HugeRadiusFromAFileStaysInRange)
{
    ShowCoverage(true);
    std::string record = RecordOf(*Head());
    record.replace(record.find("RADIUS:\t9"), 9, "RADIUS:\t2000000000");
    std::istringstream in(record);
    ASSERT_TRUE(ReadObjectRecords(in, true));
    auto* head = dynamic_cast<ZELSprinklerHead*>(*TheObjectList.begin());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetRadius(), 2000000000);
    const Rectangle square = head->ScreenRect();
    EXPECT_LT(square.Left(), 0);
    EXPECT_GT(square.Right(), 0);
    EXPECT_TRUE(head->IsHit(Point(100, 100)));
    VirtualDevice device(Size(40, 40));
    head->DrawPlan(Rectangle(0, 0, 39, 39), &device);
}

// The head's How-To topics.
TEST_F(SprinklerHead, HowToTopics)
{
    TopicRecorder topics;
    Head()->AddHowToTopics(&topics);
    EXPECT_EQ(topics.topics, (std::vector<std::string>{"Water Needs|water_needs", "Help#6300"}));
}

// The inspector shows the place, the range and the sweep; OK writes a new place and range, marks
// the design and redraws the head, and writes nothing unchanged. The sweep is never written.
TEST_F(SprinklerHead, InspectorShowsAndWritesPlaceAndRange)
{
    ShowCoverage(true);
    struct Case
    {
        const char* what;
        int metric;
        std::function<void(ZELSprinklerHead&)> shape;
        const char* x;
        const char* y;
        const char* range;
        std::string sweepShown;
        ZELVector2 position;
        int radius;
        int marks;
    };
    const Case cases[] = {
        {"new head unchanged", 0, [](ZELSprinklerHead&) {}, nullptr, nullptr, nullptr, "Sweep: 360 deg.",
         {19.75f, -19.75f}, 9, 0},
        {"moved", 0, [](ZELSprinklerHead&) {}, "20.5", "10", nullptr, "Sweep: 360 deg.", {20.5f, 10}, 9, 1},
        {"quarter, range 15", 0, [&](ZELSprinklerHead& h) { Drag(h, 8, {9, -9}, view); }, nullptr, nullptr, "15",
         "Sweep: 90 deg.", {19.75f, -19.75f}, 15, 1},
        {"44.6 degrees shown as 45", 0, [&](ZELSprinklerHead& h) { TurnStop(h, 44.6); }, nullptr, nullptr, nullptr,
         "Sweep: 45 deg.", {19.75f, -19.75f}, 9, 0},
        {"44.4 degrees shown as 44", 0, [&](ZELSprinklerHead& h) { TurnStop(h, 44.4); }, nullptr, nullptr, nullptr,
         "Sweep: 44 deg.", {19.75f, -19.75f}, 9, 0},
        {"range of 3 metres", 1, [](ZELSprinklerHead&) {}, nullptr, nullptr, "3", "Sweep: 360 deg.",
         {19.75f, -19.75f}, 9, 0},
        {"range of 4 metres", 1, [](ZELSprinklerHead&) {}, nullptr, nullptr, "4", "Sweep: 360 deg.",
         {19.75f, -19.75f}, 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheMetricFlag = c.metric;
        std::unique_ptr<ZELSprinklerHead> head = Head();
        c.shape(*head);
        const ZELVector2 stop = head->GetStopSweep();
        std::string title, sweep, range;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<SprinklerInspectorDialog&>(d);
            title = inspector.GetText();
            sweep = inspector.sweepText.GetText();
            range = inspector.rangeField.GetText();
            if (c.x != nullptr)
                inspector.xField.SetText(c.x);
            if (c.y != nullptr)
                inspector.yField.SetText(c.y);
            if (c.range != nullptr)
                inspector.rangeField.SetText(c.range);
            inspector.okButton.Click();
        });
        view.marks = 0;
        head->Inspect();
        EXPECT_EQ(title, "Sprinkler Head Inspector");
        ASSERT_FALSE(GuiScript::Dialogs().empty());
        EXPECT_EQ(GuiScript::Dialogs().back().resourceId, 1017u);
        EXPECT_EQ(sweep, c.sweepShown);
        if (c.metric == 0) {
            EXPECT_EQ(range, "9 ft");
        }
        EXPECT_EQ(head->GetPosition(), c.position);
        EXPECT_EQ(head->GetRadius(), c.radius);
        EXPECT_EQ(head->GetStopSweep(), stop) << "the sweep is the handles' alone";
        EXPECT_EQ(view.marks, c.marks);
    }
    TheMetricFlag = 0;
}
