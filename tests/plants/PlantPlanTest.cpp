// A plant in the plan: its trunk-and-crown figure, its shadow and extent, its label, the readouts
// while resizing, its shopping-list line, its names and its How-To topics.
#include "ModelTestDoubles.h"
#include "PlanCoordinates.h"
#include "PlantKindRules.h"
#include "PlantKinds.h"
#include "PlantTestRecords.h"
#include "PlantTestSinks.h"
#include "UnitText.h"
#include "VirtualDevice.h"
#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"
#include "ZELLandscape.h"
#include "ZELPlantGrobj.h"

#include <gtest/gtest.h>

namespace {

using planttest::PlantLine;
using planttest::TestDatabase;

const Color White(ColorName::White);
const Color Brown(ColorName::Brown);
const Color Green(ColorName::Green);

class PlantPlan : public modeltest::ModelTest
{
protected:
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
    // A plant of the line's record centred at (25, 25) ft, device (100, 100).
    ZELPlantGrobj* Plant(const PlantLine& line)
    {
        return new ZELPlantGrobj(TestDatabase::Record(line.index), ZELVector2(25, 25), nullptr);
    }
    // Shadows pointing south, down the screen, for a sun at an elevation.
    void Sun(float elevation)
    {
        landscape.SetSunDirection(ZELVector2(0, -1));
        landscape.SetSunElevation(elevation);
    }
    static int Painted(const VirtualDevice& device, const Rectangle& r)
    {
        int n = 0;
        for (int y = r.Top(); y <= r.Bottom(); ++y)
            for (int x = r.Left(); x <= r.Right(); ++x)
                n += device.GetPixel(Point(x, y)) != White ? 1 : 0;
        return n;
    }

    ZELLandscape landscape;
};

// fails if hidden foliage or the slope view does not show the brown trunk 1 ft across and the green
// outline of the crown, or fills the crown
TEST_F(PlantPlan, TrunkAndCrownWhenFoliageIsHiddenOrInTheSlopeView)
{
    PlantLine line;
    line.defaultWidth = 10;
    TestDatabase db({line});
    ZELPlantGrobj* plant = Plant(line);
    struct Case
    {
        const char* name;
        bool foliage;
        int mode;
        bool figure;
    };
    const Case cases[] = {
        {"foliage hidden", false, ZELViewMode::PlanView, true},
        {"slope view", true, ZELViewMode::SlopeView, true},
        {"both", false, ZELViewMode::SlopeView, true},
        {"plan with foliage", true, ZELViewMode::PlanView, false},
    };
    for (const Case& c : cases) {
        ThePaintMask = c.foliage ? InitialPaintMask : InitialPaintMask & ~std::uint32_t(FoliageBit);
        viewMode.mode = c.mode;
        VirtualDevice device(Size(200, 200));
        // Drawn whatever part of the plan is being painted.
        plant->DrawPlan(Rectangle(0, 0, 5, 5), &device);
        // The plant is 40 pixels across at (80..120, 80..120); its trunk 4.
        EXPECT_EQ(device.GetPixel(Point(100, 100)) == Brown, c.figure) << c.name;
        EXPECT_EQ(device.GetPixel(Point(80, 100)) == Green, c.figure) << c.name;
        EXPECT_EQ(device.GetPixel(Point(100, 119)) == Green, c.figure) << c.name;
        EXPECT_EQ(device.GetPixel(Point(110, 100)), White) << c.name;
        EXPECT_EQ(device.GetPixel(Point(95, 100)), White) << c.name;
        EXPECT_EQ(device.GetPen(), Pen()) << c.name;
    }
}

// fails if a plant of 1.5 ft casts a shadow, a taller one none, the band is drawn under a high sun
// or missing under a low one, or hidden foliage still casts one
TEST_F(PlantPlan, ShadowByHeightAndSun)
{
    PlantLine line;
    line.defaultWidth = 4;
    TestDatabase db({line});
    ZELPlantGrobj* plant = Plant(line);
    struct Case
    {
        const char* name;
        float height;
        float elevation;
        bool foliage;
        bool shadow;
        bool band;
    };
    const Case cases[] = {
        {"1.5 ft", 1.5f, 20, true, false, false},
        {"1.6 ft, low sun", 1.6f, 5, true, true, true},
        {"tall, high sun", 10, 80, true, true, false},
        {"tall, low sun", 10, 20, true, true, true},
        {"foliage hidden", 10, 20, false, false, false},
    };
    for (const Case& c : cases) {
        ThePaintMask = c.foliage ? InitialPaintMask : InitialPaintMask & ~std::uint32_t(FoliageBit);
        Sun(c.elevation);
        plant->SetSize(ZELVector3(4, 4, c.height));
        plant->SetCenter(ZELVector2(25, 25));
        VirtualDevice device(Size(200, 400), White);
        plant->DrawShadow(Rectangle(0, 0, 199, 399), &device);
        const ZELVector2 off = landscape.ShadowOffset(c.height);
        const Point s = WorldToDevice(ZELVector2(25, 25) + off);
        EXPECT_EQ(device.GetPixel(s) != White, c.shadow) << c.name;
        // Halfway between the plant's foot and a shadow that left it.
        const Point mid = WorldToDevice(ZELVector2(25, 25) + off * 0.5f);
        if (!plant->ScreenRect().IsInside(s) && !plant->ScreenRect().IsInside(mid)) {
            EXPECT_EQ(device.GetPixel(mid) != White, c.band) << c.name;
        }
        if (c.elevation == 80) {
            // Inside where a band would run, outside the plant's shadow: the shadow has not left the
            // plant's foot.
            EXPECT_TRUE(plant->ScreenRect().IsInside(s)) << c.name;
            EXPECT_EQ(device.GetPixel(Point(93, 101)), White) << c.name;
        }
        EXPECT_EQ(device.GetPen(), Pen()) << c.name;
    }
}

// fails if a repaint of a plant leaves its shadow behind, or the extent grows with shadows not shown
TEST_F(PlantPlan, ExtentCoversTheShadowWhenShown)
{
    PlantLine line;
    line.defaultWidth = 4;
    line.defaultHeight = 10;
    TestDatabase db({line});
    ZELPlantGrobj* plant = Plant(line);
    Sun(20);
    const Rectangle own = plant->ZELGrobj::ScreenExtent();
    const Rectangle shadow(WorldToDevice(plant->GetPosition() + landscape.ShadowOffset(10)),
                           WorldToDeviceSize(ZELVector2(4, 4)));
    ThePaintMask = InitialPaintMask;
    EXPECT_EQ(plant->ScreenExtent(), own.GetUnion(shadow));
    ThePaintMask = InitialPaintMask & ~std::uint32_t(ShadowsBit);
    EXPECT_EQ(plant->ScreenExtent(), own);
    ThePaintMask = InitialPaintMask & ~std::uint32_t(FoliageBit);
    EXPECT_EQ(plant->ScreenExtent(), own);
}

// fails if a label that does not fit is drawn anyway, or a tree does not fall back to its kind word
TEST_F(PlantPlan, LabelIsTheNameOrTheKindWordOrNothing)
{
    const std::string longName = "A Very Long Common Name For A Small Plant";
    auto line = [&](int index, unsigned kind, const std::string& common, float width) {
        PlantLine p;
        p.index = index;
        p.kind = kind;
        p.common = common;
        p.defaultWidth = width;
        return p;
    };
    struct Case
    {
        const char* name;
        PlantLine line;
        const char* shown; // null: nothing
    };
    const Case cases[] = {
        {"fits", line(1, 1, "Oak", 30), "Oak"},
        {"tree", line(2, 1, longName, 12), "Tree"},
        {"shrub", line(3, 2, longName, 12), "Shrub"},
        {"garden plant", line(4, 32, longName, 30), "Garden Plant"},
        {"cactus", line(5, 16, longName, 12), "Cactus"},
        {"ground cover", line(6, 4, longName, 12), nullptr},
        {"too small for a word", line(7, 1, longName, 2), nullptr},
    };
    ThePaintMask = InitialPaintMask & ~std::uint32_t(ShadowsBit);
    for (const Case& c : cases) {
        TestDatabase db({c.line});
        ZELPlantGrobj* plant = Plant(c.line);
        VirtualDevice drawn(Size(200, 200));
        plant->DrawLabel(Rectangle(0, 0, 199, 199), &drawn);
        VirtualDevice expected(Size(200, 200));
        if (c.shown) {
            const Size size = expected.GetTextSize(c.shown);
            expected.DrawText(Point(100 - size.Width() / 2, 100), c.shown);
        }
        int differ = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                differ += drawn.GetPixel(Point(x, y)) != expected.GetPixel(Point(x, y)) ? 1 : 0;
        EXPECT_EQ(differ, 0) << c.name;
        EXPECT_EQ(Painted(drawn, Rectangle(0, 0, 199, 199)) > 0, c.shown != nullptr) << c.name;
        delete plant;
    }
}

// fails if the readouts are not the width and the rounded share of the mature width, divide by a
// mature width of 0, or are left behind
TEST_F(PlantPlan, ResizeReadoutsShowWidthAndMaturity)
{
    PlantLine line;
    line.matureWidth = 10;
    PlantLine flat;
    flat.index = 2;
    flat.matureWidth = 0;
    TestDatabase db({line, flat});
    ZELPlantGrobj* plant = Plant(line);
    plant->AddStatusFields();
    EXPECT_EQ(status.templates[4], LengthReadoutTemplate("Width: "));
    EXPECT_EQ(status.templates[5], "Maturity:  888%");
    struct Case
    {
        double width;
        const char* maturity;
    };
    const Case cases[] = {{10, "Maturity:100%"}, {4.96, "Maturity:50%"}, {4.94, "Maturity:49%"}, {0, "Maturity:0%"}, {20, "Maturity:200%"}};
    for (const Case& c : cases) {
        plant->ShowStatusSize(0, c.width, c.width);
        EXPECT_EQ(status.fields[4], "Width: " + FormatLength(ZELScalar(c.width))) << c.width;
        EXPECT_EQ(status.fields[5], c.maturity) << c.width;
    }
    ZELPlantGrobj* unsized = Plant(flat);
    unsized->ShowStatusSize(0, 5, 5);
    EXPECT_EQ(status.fields[5], "Maturity:0%");
    plant->RemoveStatusFields();
    EXPECT_FALSE(status.HasField(4));
    EXPECT_FALSE(status.HasField(5));
    plant->RemoveStatusFields();
    EXPECT_EQ(status.removes, 2);
}

// fails if a plant's line names the wrong kind, takes the wrong unit for the units in use, or is sent
// as an item with a beginning and an end
TEST_F(PlantPlan, ShoppingLineByKindAndUnits)
{
    auto line = [](unsigned kind, const char* common, const char* genus) {
        PlantLine p;
        p.kind = kind;
        p.common = common;
        p.genus = genus;
        p.foliage = 1;
        return p;
    };
    struct Case
    {
        PlantLine line;
        int metric;
        const char* expected;
    };
    const Case cases[] = {
        {line(2, "Box", "Buxus"), 0, "Shrub: Box|1.5' high|1.000000|10.000000"},
        {line(2, "Box", "Buxus"), 1, "Shrub: Box|0.5m high|1.000000|10.000000"},
        {line(1, "Oak", "Quercus"), 0, "Tree: Oak|3' high|1.000000|20.000000"},
        {line(1, "Oak", "Quercus"), 1, "Tree: Oak|1m high|1.000000|20.000000"},
        {line(1, "", "Quercus"), 0, "Tree: Quercus|3' high|1.000000|20.000000"},
        {line(4, "Ivy", "Hedera"), 0, "Plant: Ivy|each|1.000000|3.000000"},
        {line(8, "Hop", "Humulus"), 1, "Plant: Hop|each|1.000000|3.000000"},
        {line(32, "Aster", "Aster"), 0, "Plant: Aster||1.000000|0.000000"},
        {line(16, "Agave", "Agave"), 0, "Plant: Agave||1.000000|0.000000"},
    };
    for (const Case& c : cases) {
        TestDatabase db({c.line});
        TheMetricFlag = c.metric;
        ZELPlantGrobj* plant = Plant(c.line);
        planttest::RecordingLines sink;
        plant->AddMaterials(&sink);
        EXPECT_EQ(sink.lines, std::vector<std::string>{c.expected}) << c.expected;
        delete plant;
    }
}

// fails if a shape word is given for several shape bits, a kind word is missing, a garden type does
// not replace the text, or the selection bar does not show the plant's name
TEST_F(PlantPlan, DisplayNameFromShapeKindAndGardenType)
{
    auto line = [](unsigned kind, unsigned shape, unsigned garden) {
        PlantLine p;
        p.kind = kind;
        p.shape = shape;
        p.gardenType = garden;
        p.common = "Maple, Red";
        return p;
    };
    struct Case
    {
        PlantLine line;
        const char* name;
    };
    const Case cases[] = {
        {line(1, 0x20, 0), "Rounded Tree"},      {line(1, 0x21, 0), "Tree"},
        {line(1, 0x4000, 0), "Palm Tree"},       {line(2, 0x100, 0), "Arching Spreading Shrub"},
        {line(2, 0x2000, 0), "Trailing Shrub"},  {line(8, 0x200, 0), "Horizontal Spreading Vine"},
        {line(16, 0x10, 0), "Pyramidal Cactus"}, {line(4, 0x1000, 0), "Prostrate "},
        {line(0, 0x800, 0), "Mounded "},         {line(32, 0x20, 0x4), "Perennial"},
        {line(32, 0x20, 0x100), "Ornamental Grass"}, {line(32, 0x20, 0x200), "Rounded "},
        {line(32, 0, 0x5), ""},
    };
    for (const Case& c : cases) {
        TestDatabase db({c.line});
        ZELPlantGrobj* plant = Plant(c.line);
        selectionBar.description.clear();
        selectionBar.descriptionShown = false;
        EXPECT_EQ(plant->DisplayName(), c.name) << c.name;
        EXPECT_EQ(selectionBar.description, "Red Maple") << c.name;
        EXPECT_TRUE(selectionBar.descriptionShown) << c.name;
        delete plant;
    }
}

// fails if the plant's How-To topics are not the planting chapters and its help page, in order
TEST_F(PlantPlan, HowToTopics)
{
    ZELPlantGrobj plant;
    planttest::RecordingTopics sink;
    plant.AddHowToTopics(&sink);
    EXPECT_EQ(sink.topics, (std::vector<std::string>{"Selecting Plants|selecting_plants",
                                                     "Planting Techniques|planting_techniques",
                                                     "Planting Trees and Shrubs|planting_trees_and_shrubs", "Help|5230"}));
}

} // namespace
