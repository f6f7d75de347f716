// The utility lines and the property line on the plan: each kind's colour and dash, the white
// line down the utilities' middle, the property line's unfilled outline, the Hide/Show bits that
// hide them, their records read back, and their How-To topics.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "VirtualDevice.h"
#include "ZELHowToSink.h"
#include "ZELObjectList.h"
#include "ZELOverheadUtility.h"
#include "ZELPropertyLine.h"
#include "ZELUndergroundUtility.h"

#include <functional>
#include <memory>

using namespace inspector_test;

namespace {

class UtilityLines : public InspectorTest
{
protected:
    static void SetUpTestSuite() { RegisterItemKinds(); }
    UtilityLines()
    {
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        // Five pixels a foot; the plan point (x, -y) is the device point (5x, 5y).
        view.scale = {5, -5};
        SetPaintMask(InitialPaintMask);
    }
    ~UtilityLines() override
    {
        SetPaintMask(InitialPaintMask);
        DeleteAllObjects();
        GuiScript::SetUnscriptedHandler(nullptr);
    }
};

// The colours found along a device row from x0 to x1, counted.
struct UtilityRow
{
    int line = 0;  // pixels of the kind's colour
    int white = 0; // pixels of the centre line
    int ground = 0;
};

UtilityRow UtilityRowOf(VirtualDevice& device, int y, int x0, int x1, const Color& line)
{
    UtilityRow row;
    for (int x = x0; x <= x1; ++x) {
        const Color c = device.GetPixel(Point(x, y));
        row.line += c == line ? 1 : 0;
        row.white += c == Color(ColorName::White) ? 1 : 0;
        row.ground += c == Color(ColorName::Black) ? 1 : 0;
    }
    return row;
}

} // namespace

// Each utility kind draws its run 3 pixels wide in its colour and dash with a thin white line down
// the middle, and leaves the device's pen as it found it: fails when the two kinds look alike, the
// centre line is missing or the wide pen keeps the colour of the last kind.
TEST_F(UtilityLines, KindsAreToldApartByColourAndDash)
{
    struct Case
    {
        const char* what;
        std::function<ZELGrobj*()> make;
        ColorName colour;
        bool dashed;
    };
    const Case cases[] = {
        {"overhead", [] { return new ZELOverheadUtility({4, -20}, {36, -20}, nullptr); }, ColorName::LightBlue, true},
        {"underground", [] { return new ZELUndergroundUtility({4, -20}, {36, -20}, nullptr); }, ColorName::Green, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ZELGrobj> line(c.make());
        VirtualDevice device(Size(200, 200), Color(ColorName::Black));
        const Pen pen = device.GetPen();
        line->DrawPlan(Rectangle(0, 0, 199, 199), &device);
        EXPECT_EQ(device.GetPen(), pen);
        // The run lies along y = 100 from x = 20 to 180; look inside its ends.
        const UtilityRow middle = UtilityRowOf(device, 100, 30, 170, Color(c.colour));
        EXPECT_EQ(middle.white, 141) << "the white line runs the whole length";
        for (int y : {99, 101}) {
            const UtilityRow side = UtilityRowOf(device, y, 30, 170, Color(c.colour));
            EXPECT_GT(side.line, 40);
            if (c.dashed) {
                EXPECT_GT(side.ground, 10) << "dash-dot leaves gaps";
            } else {
                EXPECT_EQ(side.line, 141) << "solid leaves none";
            }
        }
        EXPECT_EQ(UtilityRowOf(device, 97, 30, 170, Color(c.colour)).line, 0) << "3 pixels wide, no more";
    }
}

// The property line is a grey dash-dot outline; the land inside keeps what was drawn there.
TEST_F(UtilityLines, PropertyLineIsAnUnfilledDashedOutline)
{
    ZELPropertyLine line({4, -36}, {36, -4}, nullptr);
    VirtualDevice device(Size(200, 200), Color(ColorName::LightGreen));
    const Pen pen = device.GetPen();
    const Brush brush = device.GetFillInBrush();
    line.DrawPlan(Rectangle(0, 0, 199, 199), &device);
    EXPECT_EQ(device.GetPen(), pen);
    EXPECT_EQ(device.GetFillInBrush(), brush);
    const UtilityRow top = UtilityRowOf(device, 20, 30, 170, Color(ColorName::Gray));
    EXPECT_GT(top.line, 40);
    EXPECT_LT(top.line, 141) << "dash-dot, not solid";
    EXPECT_EQ(UtilityRowOf(device, 100, 30, 170, Color(ColorName::Gray)).line, 0);
    EXPECT_EQ(device.GetPixel(Point(100, 100)), Color(ColorName::LightGreen));
}

// "Show Utilities" hides both utility kinds, "Show Tools" the property line; other bits do not.
TEST_F(UtilityLines, HideShowBitsHideThem)
{
    ZELOverheadUtility overhead({0, 0}, {10, 0}, nullptr);
    ZELUndergroundUtility underground({0, 0}, {10, 0}, nullptr);
    ZELPropertyLine property({0, 0}, {10, 10}, nullptr);
    struct Case
    {
        std::uint32_t cleared;
        bool utilities, property;
    };
    const Case cases[] = {
        {0, true, true},
        {UtilitiesBit, false, true},
        {ToolsBit, true, false},
        {SprinklerCoverageBit | LabelsBit, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        SetPaintMask(InitialPaintMask & ~c.cleared);
        EXPECT_EQ(IsShown(overhead), c.utilities);
        EXPECT_EQ(IsShown(underground), c.utilities);
        EXPECT_EQ(IsShown(property), c.property);
    }
}

// Saved and read back, each line keeps its kind, its points and its thickness, byte for byte.
TEST_F(UtilityLines, RecordsReadBack)
{
    auto* overhead = new ZELOverheadUtility({4, 20}, {36, 20}, nullptr);
    auto* underground = new ZELUndergroundUtility({4, 30}, {36, 44}, nullptr);
    new ZELPropertyLine({2, 2}, {48, 38}, nullptr);
    (void)overhead;
    (void)underground;
    std::ostringstream out;
    ASSERT_TRUE(WriteObjectRecords(out));
    const std::string saved = out.str();
    EXPECT_NE(saved.find("\tTHICKNESS:\t8\n>\n"), std::string::npos);
    DeleteAllObjects();
    std::istringstream in(saved);
    ASSERT_TRUE(ReadObjectRecords(in, true));
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
    std::vector<std::string> kinds;
    for (ZELGrobj* object : TheObjectList)
        kinds.push_back(object->TypeName());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Property Line", "Overhead Utility", "Underground Utility"}));
    std::ostringstream again;
    ASSERT_TRUE(WriteObjectRecords(again));
    EXPECT_EQ(again.str(), saved);
}

// Each kind's How-To topics in their order.
TEST_F(UtilityLines, HowToTopics)
{
    ZELOverheadUtility overhead;
    ZELUndergroundUtility underground;
    ZELPropertyLine property;
    struct Case
    {
        ZELGrobj* object;
        std::vector<std::string> topics;
    };
    const Case cases[] = {
        {&overhead, {"Marking Easements and Utility Lines|marking_easements_and_utility_lines", "Help#6300"}},
        {&underground,
         {"Recording Underground Utilities|recording_underground_utilities",
          "Marking Easements and Utility Lines|marking_easements_and_utility_lines", "Help#6300"}},
        {&property,
         {"Recording Property Lines|recording_property_lines",
          "Marking Easements and Utility Lines|marking_easements_and_utility_lines", "Help#5230"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->TypeName());
        TopicRecorder topics;
        c.object->AddHowToTopics(&topics);
        EXPECT_EQ(topics.topics, c.topics);
    }
}
