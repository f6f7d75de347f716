// The kinds of the design reader's table, registered by their libraries: every name builds its
// kind, older names write themselves back under the new ones, and a design body of every base
// reads and writes back unchanged.
#include "TreeFolders.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "UnitText.h"
#include "ZELAreaGrobj.h"
#include "ZELCamera.h"
#include "ZELCompassRose.h"
#include "ZELDebugPolygon.h"
#include "ZELEstimateSink.h"
#include "ZELHouseWalls.h"
#include "ZELLandscape.h"
#include "ZELMaterial.h"
#include "ZELObjectFactory.h"
#include "ZELObjectList.h"
#include "ZELRecordWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

namespace {

std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(VERDALIS_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ObjectKinds : public ::testing::Test
{
protected:
    // The plan symbols and brushes the objects draw, as the program finds them.
    TreeFolders folders;

    static void SetUpTestSuite()
    {
        RegisterPlanViewKinds();
        RegisterPlantKinds();
        RegisterItemKinds();
    }
    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        SetTheLandscape(&landscape);
        BuildMaterialCatalogue();
    }
    void TearDown() override
    {
        DeleteAllObjects();
        DeleteAllMaterials();
        SetTheLandscape(nullptr);
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler(nullptr);
    }

    // The landscape record, the object records and the changed materials, as a save writes them.
    std::string Design()
    {
        std::ostringstream out;
        EXPECT_TRUE(landscape.WriteRecord(out));
        EXPECT_TRUE(WriteObjectRecords(out));
        EXPECT_TRUE(WriteAllMaterials(out));
        return out.str();
    }
    bool Open(const std::string& text)
    {
        std::istringstream in(text);
        return landscape.ReadRecord(in) && ReadObjectRecords(in, true);
    }
    static std::size_t Messages() { return GuiScript::MessageBoxes().size(); }
    // The first object record of a design, for records made by hand from it.
    static std::string RecordOf(const std::string& design, const std::string& firstLine)
    {
        const std::size_t start = design.find(firstLine);
        return design.substr(start, design.find("\n>\n", start) + 3 - start);
    }

    ZELLandscape landscape;
};

// fails if a name of the table builds nothing, the wrong kind, or a kind that enters the design
// before its record is read
TEST_F(ObjectKinds, EveryNameBuildsItsKind)
{
    const std::map<std::string, std::string> writtenAs = {
        {"Sidewalk", "Pavement"},     {"Walkway", "Path"},          {"Doghouse", "Kennel"},
        {"FurnitureSet", "Metal Table"}, {"WaterMeter", "Water Meter"}, {"FloodLight", "Path Light"},
        {"Flood Light", "Path Light"}, {"Boulder", "Medium Round Boulder"}, {"Hot Tub", "Spa"},
        {"Birdfeeder", "Bird Table"},  {"Garbage Can", "Dustbin"},
    };
    for (const std::string& name : ZELObjectFactory::TypeNames()) {
        std::unique_ptr<ZELGrobj> object(ZELObjectFactory::Create(name));
        ASSERT_NE(object, nullptr) << name;
        const auto alias = writtenAs.find(name);
        const std::string expected = alias != writtenAs.end() ? alias->second : name;
        EXPECT_EQ(object->TypeName(), expected) << name;
        EXPECT_EQ(object->DisplayName(), expected) << name;
        EXPECT_FALSE(TheObjectList.Contains(object.get())) << name;
        std::unique_ptr<ZELGrobj> copy(object->Clone());
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(copy->TypeName(), expected) << name;
        EXPECT_FALSE(TheObjectList.Contains(copy.get())) << name;
        // fails if a pond or pool opened from a file loses the fill it shows in the slope view
        // when drawn: the flag is not in the record, so the reader's kind must carry it
        if (const auto* area = dynamic_cast<const ZELAreaGrobj*>(object.get())) {
            const bool water = expected == "Pond" || expected == "Pool";
            EXPECT_EQ(area->FillsInSlopeView(), water) << name;
            EXPECT_EQ(dynamic_cast<const ZELAreaGrobj&>(*copy).FillsInSlopeView(), water) << name;
        }
    }
    EXPECT_EQ(TheCompassRose, nullptr) << "the reader's compass rose leaves with its object";
}

// fails if any record of a lawn, a run, a line, a picture or a changed material comes back
// different from what was read
TEST_F(ObjectKinds, DesignOfEveryBaseReadsAndWritesBackByteForByte)
{
    const std::string design = Fixture("design-body-of-every-base.yrd");
    ASSERT_FALSE(design.empty());
    ASSERT_TRUE(Open(design));
    EXPECT_EQ(Messages(), 0u);
    ASSERT_EQ(TheObjectList.Count(), 5u);
    EXPECT_EQ(FindMaterial(12)->GetYourPrice(), 3.75);
    EXPECT_EQ(Design(), design);
}

// fails if an older name is written back, or its record's fields are lost on the way
TEST_F(ObjectKinds, OlderNamesAreWrittenUnderTheirNewNames)
{
    const std::string design = Fixture("design-body-of-every-base.yrd");
    const std::string header = design.substr(0, design.find("0\tLawn"));
    const std::string spa = RecordOf(design, "3\tSpa");
    std::string hotTub = spa;
    hotTub.replace(0, 5, "3\tHot Tub");
    ASSERT_TRUE(Open(header + hotTub));
    std::string expected = spa;
    expected.replace(0, 1, "0");
    EXPECT_EQ(Design(), header + expected);
}

class EstimateLines : public ZELEstimateSink
{
public:
    void BeginItem(const std::string&, ZELGrobj*) override {}
    void AddNote(const std::string&) override {}
    void AddMaterial(int, double, const char*) override {}
    void AddItemLine(const std::string& text, const std::string& units, double quantity, ZELGrobj*) override
    {
        lines.push_back(text + "|" + units + "|" + std::to_string(quantity));
    }
    void EndItem() override {}
    std::vector<std::string> lines;
};

// fails if the lawn's line does not show its area and name, or shows it in the other units
TEST_F(ObjectKinds, LawnReportsOneLineWithItsArea)
{
    ASSERT_TRUE(Open(Fixture("design-body-of-every-base.yrd")));
    ZELGrobj* lawn = TheObjectList.First();
    ASSERT_STREQ(lawn->TypeName(), "Lawn");
    for (int metric : {0, 1}) {
        TheMetricFlag = metric;
        EstimateLines sink;
        lawn->AddMaterials(&sink);
        EXPECT_EQ(sink.lines, std::vector<std::string>{FormatArea(120.0f) + " Lawn||1.000000"});
    }
    TheMetricFlag = 0;
    EXPECT_EQ(FormatArea(120.0f), "120 sq.ft");
}

// fails if a shed takes the attachments, or the nearest wall is not the house's nearest side
TEST_F(ObjectKinds, NearestHouseWallOfTheHousesAndNotOfSheds)
{
    const std::string design = Fixture("design-body-of-every-base.yrd");
    const std::string header = design.substr(0, design.find("0\tLawn"));
    // The lawn's outline, 12 by 10 ft from (10, 10), as a house and as a shed farther east.
    std::string house = RecordOf(design, "0\tLawn");
    house.erase(house.find("\tHEIGHT:"), house.find("\n>\n") + 1 - house.find("\tHEIGHT:"));
    house.replace(0, 6, "0\tHouse");
    std::string shed = house;
    shed.replace(0, 7, "1\tShed");
    ASSERT_TRUE(Open(header + shed));
    float distance = 0;
    int side = -1;
    float location = -1;
    ZELGrobj* found = nullptr;
    NearestHouseWall(&distance, {16, 25}, &side, &location, &found);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(distance, 9999.0f);

    ASSERT_TRUE(Open(header + house));
    NearestHouseWall(&distance, {16, 25}, &side, &location, &found);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->TypeName(), "House");
    // 5 ft north of the north wall, which runs from corner (10, 20) to (22, 20): side 1, halfway.
    EXPECT_FLOAT_EQ(distance, 5.0f);
    EXPECT_EQ(side, 1);
    EXPECT_FLOAT_EQ(location, 0.5f);
}

// fails if the debug polygon writes lines that stop the design from reading back
TEST_F(ObjectKinds, DebugPolygonWritesNoRecord)
{
    ASSERT_TRUE(Open(Fixture("design-body-of-every-base.yrd")));
    const std::string before = Design();
    auto* debug = new ZELDebugPolygon;
    debug->AddToDesign();
    EXPECT_EQ(Design(), before);
    EXPECT_TRUE(Open(before));
    EXPECT_EQ(Messages(), 0u);
    EXPECT_EQ(ZELDebugPolygon().DebugText(), "++Debug Polygon\npolygon = ZELPolygon2(0);\n--Debug Polygon\n");
}

TEST_F(ObjectKinds, CompassRoseAndCameraAreTheDesignsOwn)
{
    ZELGrobj* rose = ZELObjectFactory::Create("Compass Rose");
    ZELGrobj* camera = ZELObjectFactory::Create("Camera");
    EXPECT_EQ(TheCompassRose, rose);
    EXPECT_EQ(TheCamera, camera);
    EXPECT_FALSE(rose->AllowsCopyAndDelete());
    EXPECT_FALSE(camera->AllowsCopyAndDelete());
    EXPECT_FALSE(camera->MarksModified());
    delete rose;
    delete camera;
    EXPECT_EQ(TheCompassRose, nullptr);
    EXPECT_EQ(TheCamera, nullptr);
}

// fails if the sample design the program opens at its first start does not read whole
TEST_F(ObjectKinds, SampleDesignReadsWhole)
{
    std::ifstream in(std::string(VERDALIS_TREE_DIR) + "/binCD/Samples/sample.yr1", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(text.rfind("Verdalis 2.0\n<\n", 0), 0u);
    // The landscape record follows the key block, which the plan view reads.
    const std::size_t body = text.find("\n>\n") + 3;
    ASSERT_TRUE(Open(text.substr(body)));
    EXPECT_EQ(Messages(), 0u);
    ASSERT_NE(TheCompassRose, nullptr);
    ASSERT_NE(TheCamera, nullptr);
    EXPECT_GE(TheObjectList.Count(), 8u);
}

} // namespace
