// A hedge or a vine: where the plants of its row stand, how many there are, the row's plant from its
// record, its drawing and shadows in the plan, its growth, its design record and its shopping line.
#include "DesignRecords.h"
#include "ModelTestDoubles.h"
#include "PlanCoordinates.h"
#include "PlantKindRules.h"
#include "PlantKinds.h"
#include "PlantTestRecords.h"
#include "PlantTestSinks.h"
#include "PlantWalks.h"
#include "UnitText.h"
#include "VirtualDevice.h"
#include "ZELEstimateSink.h"
#include "ZELGroundCover.h"
#include "ZELHedgeGrobj.h"
#include "ZELHowToSink.h"
#include "ZELLandscape.h"
#include "ZELVineGrobj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

using planttest::PlantLine;
using planttest::TestDatabase;

// A run of corners with the middle of each segment between them, as the design keeps it.
ZELPolyline2 HedgeRun(std::initializer_list<ZELVector2> corners)
{
    std::vector<ZELVector2> c(corners);
    ZELPointArray points(std::uint32_t(c.size() * 2 - 1));
    for (std::size_t i = 0; i < c.size(); ++i) {
        points[std::uint32_t(2 * i)] = c[i];
        if (i + 1 < c.size())
            points[std::uint32_t(2 * i + 1)] = (c[i] + c[i + 1]) / 2.0f;
    }
    return ZELPolyline2(points);
}

std::vector<float> Along(const std::vector<ZELVector2>& centres)
{
    std::vector<float> x;
    for (const ZELVector2& c : centres)
        x.push_back(c.x.ToFloat());
    return x;
}

// fails if the plants are not spread from touching the start to touching the end, the count rounds
// the wrong way, a corner plant is missing or extra, or a spacing of nothing plants without end
TEST(HedgePositions, PlantsSpreadAlongEachSegment)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        ZELPolyline2 run;
        float w, s, r;
        std::vector<float> x;
    };
    const ZELPolyline2 straight = HedgeRun({{0, 0}, {20, 0}});
    const float step = 18.0f / 7.0f;
    const Case cases[] = {
        {"20 ft at 3 ft", straight, 2, 3, 2, {1, 4, 7, 10, 13, 16, 19}},
        {"20 ft at 2.5 ft", straight, 2, 2.5f, 2,
         {1, 1 + step, 1 + 2 * step, 1 + 3 * step, 1 + 4 * step, 1 + 5 * step, 1 + 6 * step, 19}},
        {"half a foot", HedgeRun({{0, 0}, {0.5f, 0}}), 2, 3, 2, {1}},
        {"no length", HedgeRun({{5, 0}, {5, 0}}), 2, 3, 2, {}},
        {"no length, narrow plants", HedgeRun({{5, 0}, {5, 0}}), 1, 3, 1, {5}},
        {"kept places", straight, 5, 3, 2, {2.5f, 5.5f, 8.5f, 11.5f, 14.5f, 17.5f, 20.5f}},
        {"no spacing", straight, 2, 0, 2, {}},
        {"spacing below 0.001 ft", straight, 2, 0.0005f, 2, {}},
        {"spacing not a number", straight, 2, nan, 2, {}},
        {"no run", ZELPolyline2(), 2, 3, 2, {}},
    };
    for (const Case& c : cases) {
        const std::vector<float> x = Along(HedgePlantPositions(c.run, c.w, c.s, c.r));
        ASSERT_EQ(x.size(), c.x.size()) << c.name;
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-4) << c.name << " plant " << i;
    }
}

// fails if an inner corner gets no plant when the plants touch, or one when they do not
TEST(HedgePositions, CornerPlantOnlyWhenThePlantsTouch)
{
    const ZELPolyline2 l = HedgeRun({{0, 0}, {10, 0}, {10, 6}});
    struct Case
    {
        float s;
        std::size_t plants;
        bool corner;
    };
    // 10 ft: (8 / s + 0.5) intervals; 6 ft: (4 / s + 0.5).
    const Case cases[] = {{2, 5 + 3 + 1, true}, {3, 4 + 2, false}};
    for (const Case& c : cases) {
        const std::vector<ZELVector2> centres = HedgePlantPositions(l, 2, c.s, 2);
        EXPECT_EQ(centres.size(), c.plants) << c.s;
        EXPECT_EQ(std::count(centres.begin(), centres.end(), ZELVector2(10, 0)), c.corner ? 1 : 0) << c.s;
    }
}

// A hedge whose run a test lays out.
class LaidHedge : public ZELHedgeGrobj
{
public:
    using ZELHedgeGrobj::ZELHedgeGrobj;
    void Lay(const ZELPolyline2& run)
    {
        mPolyline = run;
        RecalcOutline();
    }
};

class Hedge : public modeltest::ModelTest
{
protected:
    static void SetUpTestSuite() { RegisterPlantKinds(); }
    void SetUp() override
    {
        ModelTest::SetUp();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        // 4 pixels a foot, the plan origin at (0, 200).
        view.scale = {4, -4};
        view.offset = {0, 200};
        SetTheLandscape(&landscape);
    }
    void TearDown() override
    {
        SetTheLandscape(nullptr);
        TheMetricFlag = 0;
        GuiScript::SetUnscriptedHandler(nullptr);
        ModelTest::TearDown();
    }
    static PlantLine Box()
    {
        PlantLine p;
        p.index = 9;
        p.kind = 2;
        p.common = "Box, Common";
        p.genus = "Buxus";
        p.defaultWidth = 2;
        p.defaultHeight = 4;
        p.matureWidth = 8;
        p.matureHeight = 12;
        p.defaultAge = 10;
        p.spacing = 3;
        p.colours = 0x100;
        p.foliage = 1;
        return p;
    }
    // A row 20 ft long along y = 10, device y 160.
    static LaidHedge* Row(int record)
    {
        auto* hedge = new LaidHedge(record, ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
        hedge->Lay(HedgeRun({{0, 10}, {20, 10}}));
        return hedge;
    }
    void Sun(float elevation)
    {
        landscape.SetSunDirection(ZELVector2(0, -1));
        landscape.SetSunElevation(elevation);
    }

    ZELLandscape landscape;
};

// fails if a new row does not take the record's size, spacing, first colour and price, a record
// without a spacing gives anything but 3 ft for a hedge and 1 ft for a vine, or the row is not on
// the plants' layer with its plants' height
TEST_F(Hedge, NewRowTakesItsRecord)
{
    struct Case
    {
        const char* name;
        bool vine;
        float spacing;
        float want;
    };
    const Case cases[] = {
        {"hedge", false, 2.5f, 2.5f}, {"hedge without spacing", false, 0, 3},
        {"vine", true, 2.5f, 2.5f},   {"vine without spacing", true, 0.0005f, 1},
    };
    for (const Case& c : cases) {
        PlantLine p = Box();
        p.spacing = c.spacing;
        TestDatabase db({p});
        const int record = TestDatabase::Record(9);
        ZELHedgeGrobj* row = c.vine ? new ZELVineGrobj(record, ZELVector2(0, 0), ZELVector2(20, 0), nullptr)
                                    : new ZELHedgeGrobj(record, ZELVector2(0, 0), ZELVector2(20, 0), nullptr);
        EXPECT_STREQ(row->TypeName(), c.vine ? "Vine" : "Hedge") << c.name;
        EXPECT_FLOAT_EQ(row->GetSpacing(), c.want) << c.name;
        EXPECT_FLOAT_EQ(row->GetWidth().ToFloat(), 2) << c.name;
        EXPECT_FLOAT_EQ(row->GetHeight().ToFloat(), 4) << c.name;
        EXPECT_FLOAT_EQ(row->GetSize().z.ToFloat(), 4) << c.name;
        EXPECT_EQ(row->GetThickness(), 8) << c.name;
        EXPECT_EQ(row->GetFlowerColorName(), "Green") << c.name;
        EXPECT_EQ(row->GetPlantRecord(), record) << c.name;
        EXPECT_EQ(row->GetOurPrice(), 10.0) << c.name;
        EXPECT_EQ(row->GetLayer(), PlantLayer) << c.name;
        EXPECT_FALSE(row->IsPlant()) << c.name;
        delete row;
    }
}

// fails if the length is taken through the midpoints' detour or the count is not the row's plants
TEST_F(Hedge, TotalLengthAndCount)
{
    TestDatabase db({Box()});
    LaidHedge* row = Row(TestDatabase::Record(9));
    row->Lay(HedgeRun({{0, 0}, {10, 0}, {10, 6}}));
    EXPECT_FLOAT_EQ(row->TotalLength(), 16.0f);
    EXPECT_EQ(row->PlantCount(), 6);
    EXPECT_EQ(row->PlantCountFor(2, 2), 9);
    EXPECT_EQ(row->PlantCountFor(0, 2), 0);
}

const Color HedgeWhite(ColorName::White);
const Color HedgeBrown(ColorName::Brown);

// fails if a plant of the row is not drawn at its place with its trunk, the run's line is missing,
// or the drawing is not skipped outside the area
TEST_F(Hedge, PlanDrawsEachPlantOfTheRow)
{
    TestDatabase db({Box()});
    LaidHedge* row = Row(TestDatabase::Record(9));
    ThePaintMask = InitialPaintMask & ~std::uint32_t(FoliageBit);
    VirtualDevice device(Size(100, 200));
    row->DrawPlan(Rectangle(0, 0, 99, 199), &device);
    for (float x : {1.0f, 4.0f, 7.0f, 10.0f, 13.0f, 16.0f, 19.0f})
        EXPECT_EQ(device.GetPixel(WorldToDevice(ZELVector2(x, 10))), HedgeBrown) << x;
    // Between two crowns, off the line: nothing.
    EXPECT_EQ(device.GetPixel(Point(10, 157)), HedgeWhite);
    EXPECT_EQ(device.GetPixel(Point(10, 160)), Color(ColorName::Green)) << "the run";
    EXPECT_EQ(device.GetPen(), Pen());

    VirtualDevice untouched(Size(100, 200));
    row->DrawPlan(Rectangle(0, 0, 30, 30), &untouched);
    EXPECT_EQ(untouched.GetPixel(WorldToDevice(ZELVector2(10, 10))), HedgeWhite);
}

// fails if a vine's or a low row's plants cast shadows, a tall row's do not each cast one, or the
// extent leaves the shadows out of a repaint
TEST_F(Hedge, EachPlantCastsItsShadow)
{
    PlantLine vine = Box();
    vine.index = 10;
    vine.kind = 8;
    TestDatabase db({Box(), vine});
    Sun(20);
    struct Case
    {
        const char* name;
        int plantIndex;
        float height;
        bool shadow;
    };
    const Case cases[] = {
        {"4 ft hedge", 9, 4, true}, {"1.5 ft hedge", 9, 1.5f, false}, {"vine plant", 10, 4, false}};
    for (const Case& c : cases) {
        LaidHedge* row = Row(TestDatabase::Record(c.plantIndex));
        row->SetHeight(c.height);
        ThePaintMask = InitialPaintMask;
        VirtualDevice device(Size(100, 400));
        row->DrawShadow(Rectangle(0, 0, 99, 399), &device);
        const ZELVector2 off = landscape.ShadowOffset(c.height);
        for (float x : {1.0f, 10.0f, 19.0f})
            EXPECT_EQ(device.GetPixel(WorldToDevice(ZELVector2(x, 10) + off)) != HedgeWhite, c.shadow) << c.name << x;
        const Rectangle own = row->ZELScalingPolylineGrobj::ScreenExtent();
        Rectangle moved = own;
        const Point d = WorldToDeviceOffset(off);
        moved.Move(d.X(), d.Y());
        EXPECT_EQ(row->ScreenExtent(), own.GetUnion(moved)) << c.name;
        ThePaintMask = InitialPaintMask & ~std::uint32_t(ShadowsBit);
        EXPECT_EQ(row->ScreenExtent(), own) << c.name;
        delete row;
    }
}

// fails if growing moves the plants of the row apart from their places, grows from anything but the
// saved size, or restoring does not bring width and height back
TEST_F(Hedge, GrowingKeepsThePlantsInPlace)
{
    TestDatabase db({Box()});
    LaidHedge* row = Row(TestDatabase::Record(9));
    SaveGrowthOfAll();
    ApplyGrowthToAll(5);
    ApplyGrowthToAll(5);
    // Half way to maturity: 2 + 4 ft wide, 4 + 6 ft high.
    EXPECT_FLOAT_EQ(row->GetWidth().ToFloat(), 6);
    EXPECT_FLOAT_EQ(row->GetHeight().ToFloat(), 10);
    ThePaintMask = InitialPaintMask & ~std::uint32_t(FoliageBit);
    VirtualDevice device(Size(100, 200));
    row->DrawPlan(Rectangle(0, 0, 99, 199), &device);
    // Seven plants as before, each moved by the half of its growth. The crowns overlap so that each
    // neighbour's outline runs through a plant's centre: the trunk is looked at beside it.
    for (int j = 0; j < 7; ++j) {
        const Point c = WorldToDevice(ZELVector2(3.0f + float(j) * 3.0f, 10));
        EXPECT_EQ(device.GetPixel(Point(c.X() - 1, c.Y() - 1)), HedgeBrown) << j;
    }
    EXPECT_EQ(device.GetPixel(WorldToDevice(ZELVector2(1, 10)) + Point(-1, -1)), HedgeWhite) << "no plant at 1 ft";
    RestoreGrowthOfAll();
    EXPECT_FLOAT_EQ(row->GetWidth().ToFloat(), 2);
    EXPECT_FLOAT_EQ(row->GetHeight().ToFloat(), 4);
    EXPECT_EQ(row->PlantCount(), 7);
}

// fails if a field is lost through a save and an open or a paste, a vine comes back as a hedge, or an
// older record without the colour line loses its age
TEST_F(Hedge, DesignRecordKeepsThePlantFields)
{
    TestDatabase db({Box()});
    const int record = TestDatabase::Record(9);
    for (bool vine : {false, true}) {
        DeleteAllObjects();
        ZELHedgeGrobj* row = vine ? new ZELVineGrobj(record, ZELVector2(0, 10), ZELVector2(20, 10), nullptr)
                                  : new ZELHedgeGrobj(record, ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
        row->SetHeight(5.5f);
        row->SetWidth(2.5f);
        row->SetSpacing(1.75f);
        row->SetFlowerColorByName("Red");
        row->SetAge(4);
        row->AddToDesign();
        std::ostringstream out;
        ASSERT_TRUE(WriteObjectRecords(out));
        const std::string design = out.str();
        const std::string fields =
            "\tSCALINGTHICKNESS:\t2.5\n\tPLANTINDEX:\t9\n\tHEIGHT:\t5.5\n\tSPACING:\t1.75\n\tFLOWERCOLOR:\t4\n\tAGE:\t4\n>\n";
        EXPECT_NE(design.find(fields), std::string::npos) << design;
        std::string older = design;
        older.erase(older.find("\tFLOWERCOLOR:"), std::string("\tFLOWERCOLOR:\t4\n").size());
        struct Case
        {
            const char* name;
            std::string text;
            const char* colour;
        };
        const Case cases[] = {{"current", design, "Red"}, {"without flower colour", older, "Green"}};
        for (const Case& c : cases) {
            DeleteAllObjects();
            std::istringstream in(c.text);
            ASSERT_TRUE(ReadObjectRecords(in, true)) << c.name;
            ASSERT_EQ(TheObjectList.Count(), 1u) << c.name;
            auto* read = dynamic_cast<ZELHedgeGrobj*>(TheObjectList.First());
            ASSERT_NE(read, nullptr) << c.name;
            std::unique_ptr<ZELHedgeGrobj> copy(static_cast<ZELHedgeGrobj*>(read->Clone()));
            for (const ZELHedgeGrobj* h : {static_cast<const ZELHedgeGrobj*>(read), static_cast<const ZELHedgeGrobj*>(copy.get())}) {
                EXPECT_STREQ(h->TypeName(), vine ? "Vine" : "Hedge") << c.name;
                EXPECT_EQ(h->GetPlantIndex(), 9) << c.name;
                EXPECT_FLOAT_EQ(h->GetHeight().ToFloat(), 5.5f) << c.name;
                EXPECT_FLOAT_EQ(h->GetWidth().ToFloat(), 2.5f) << c.name;
                EXPECT_FLOAT_EQ(h->GetSpacing(), 1.75f) << c.name;
                EXPECT_EQ(h->GetFlowerColorName(), c.colour) << c.name;
                EXPECT_FLOAT_EQ(h->GetAge(), 4) << c.name;
                EXPECT_NE(h->GetSymbol(), nullptr) << c.name;
            }
            EXPECT_TRUE(GuiScript::MessageBoxes().empty()) << c.name;
        }
    }
}

// fails if the line does not name the kind, the length, the spacing and the plant in that order, or
// does not count the row's plants
TEST_F(Hedge, ShoppingLineCountsThePlants)
{
    PlantLine ivy = Box();
    ivy.index = 11;
    ivy.kind = 8;
    ivy.common = "Ivy";
    TestDatabase db({Box(), ivy});
    LaidHedge* hedge = Row(TestDatabase::Record(9));
    auto* vine = new ZELVineGrobj(TestDatabase::Record(11), ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    for (int metric : {0, 1}) {
        TheMetricFlag = metric;
        planttest::RecordingLines sink;
        hedge->AddMaterials(&sink);
        vine->AddMaterials(&sink);
        const std::string length = FormatLength(20) + " long " + FormatLength(3) + " avg. spaced ";
        EXPECT_EQ(sink.lines, (std::vector<std::string>{
                                  "Hedge: " + length + "Box, Common|" + PlantUnitText(TestDatabase::Record(9)) +
                                      "|7.000000|10.000000",
                                  "Vine: " + length + "Ivy|each|7.000000|3.000000"}))
            << metric;
    }
}

// fails if the selection bar does not show the plant as stored, or the topics are not the hedge's
TEST_F(Hedge, NamesAndTopics)
{
    TestDatabase db({Box()});
    ZELVineGrobj vine(TestDatabase::Record(9), ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    EXPECT_EQ(vine.DisplayName(), "Vine");
    EXPECT_EQ(selectionBar.description, "Box, Common");
    planttest::RecordingTopics sink;
    vine.AddHowToTopics(&sink);
    EXPECT_EQ(sink.topics, (std::vector<std::string>{
                               "Screening for Privacy|screening_for_privacy", "Buffering Wind|buffering_wind",
                               "Buffering Noise|buffering_noise", "Selecting Plants|selecting_plants",
                               "Planting Techniques|planting_techniques", "Help|5200"}));
}

} // namespace

namespace {

// fails if a row or an area whose plant no loaded database holds loses its plant index (and with it
// its plant when the add-on database is back), or is drawn as no plant at all
TEST_F(Hedge, MissingPlantKeepsItsIndex)
{
    TestDatabase db({Box()});
    auto* row = new ZELHedgeGrobj(TestDatabase::Record(9), ZELVector2(0, 10), ZELVector2(20, 10), nullptr);
    row->SetPlantIndex(555);
    auto* area = new ZELGroundCover(ZELVector2(0, 30), ZELVector2(10, 40), nullptr);
    area->SetPlantIndex(555);
    std::ostringstream out;
    ASSERT_TRUE(WriteObjectRecords(out));
    DeleteAllObjects();
    std::istringstream in(out.str());
    ASSERT_TRUE(ReadObjectRecords(in, true));
    ASSERT_EQ(TheObjectList.Count(), 2u);
    const std::size_t told = GuiScript::MessageBoxes().size();
    for (ZELGrobj* object : TheObjectList) {
        auto* planting = dynamic_cast<PlantingFields*>(object);
        ASSERT_NE(planting, nullptr);
        EXPECT_EQ(planting->GetPlantIndex(), 555) << object->TypeName();
        EXPECT_EQ(planting->QuietPlantRecord(), TestDatabase::Record(9)) << "the replacement: the only record";
        VirtualDevice device(Size(100, 200));
        object->DrawShadow(Rectangle(0, 0, 99, 199), &device);
        object->DrawPlan(Rectangle(0, 0, 99, 199), &device);
    }
    EXPECT_EQ(GuiScript::MessageBoxes().size(), told) << "nothing is told while drawing";
    std::ostringstream again;
    ASSERT_TRUE(WriteObjectRecords(again));
    EXPECT_NE(again.str().find("\tPLANTINDEX:\t555\n"), std::string::npos);
}

} // namespace
