// A ground cover: the plant it takes from the default ground cover, the number of plants its area
// holds, its design record, its shopping-list line and its names.
#include "DesignRecords.h"
#include "ModelTestDoubles.h"
#include "PlanCoordinates.h"
#include "PlantKinds.h"
#include "PlantTestRecords.h"
#include "PlantTestSinks.h"
#include "UnitText.h"
#include "ZELEstimateSink.h"
#include "ZELGroundCover.h"
#include "ZELHowToSink.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace {

using planttest::PlantLine;
using planttest::TestDatabase;

class GroundCover : public modeltest::ModelTest
{
protected:
    static void SetUpTestSuite() { RegisterPlantKinds(); }
    void SetUp() override
    {
        ModelTest::SetUp();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
    }
    void TearDown() override
    {
        TheMetricFlag = 0;
        GuiScript::SetUnscriptedHandler(nullptr);
        ModelTest::TearDown();
    }
    static PlantLine Ivy()
    {
        PlantLine p;
        p.index = 7;
        p.kind = 4;
        p.common = "Ivy, English";
        p.genus = "Hedera";
        p.defaultHeight = 0.5f;
        p.defaultWidth = 1.5f;
        p.spacing = 1;
        p.colours = 0x41;
        return p;
    }
    // A 10 x 10 ft area of the database's default ground cover.
    static ZELGroundCover* Area() { return new ZELGroundCover(ZELVector2(0, 0), ZELVector2(10, 10), nullptr); }
};

// fails if the count divides by the square of the spacing, counts the width, rounds the wrong way,
// or divides by a spacing of 0.001 ft or less
TEST_F(GroundCover, PlantCountIsTheAreaOverTheSpacing)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    ASSERT_FLOAT_EQ(area->GetArea().ToFloat(), 100.0f);
    struct Case
    {
        float spacing;
        int plants;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{1, 100}, {2, 50}, {0.5f, 200}, {3, 33}, {8, 13}, {0.0011f, 90909},
                          {0.001f, 0}, {0, 0},  {-2, 0},  {nan, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(area->PlantCountFor(c.spacing, 1.0f), c.plants) << c.spacing;
        EXPECT_EQ(area->PlantCountFor(c.spacing, 25.0f), c.plants) << c.spacing << " with another width";
        area->SetSpacing(c.spacing);
        EXPECT_EQ(area->PlantCount(), c.plants) << c.spacing;
    }
}

// fails if a new area does not take the default ground cover's sizes, first colour and price, keeps
// a spacing of 0, or gets the area's own height for its plants
TEST_F(GroundCover, NewAreaTakesTheDefaultGroundCover)
{
    struct Case
    {
        float spacing;
        unsigned colours;
        float wantSpacing;
        std::int32_t wantColour;
    };
    const Case cases[] = {{1, 0x41, 1, 0x1}, {0.75f, 0x80, 0.75f, 0x80}, {0, 0x20, 1, 0}, {0.0005f, 0, 1, 0}};
    for (const Case& c : cases) {
        PlantLine p = Ivy();
        p.spacing = c.spacing;
        p.colours = c.colours;
        TestDatabase db({p});
        ZELGroundCover* area = Area();
        EXPECT_EQ(area->GetPlantIndex(), 7) << c.spacing;
        EXPECT_EQ(area->GetPlantRecord(), TestDatabase::Record(7)) << c.spacing;
        EXPECT_FLOAT_EQ(area->GetHeight().ToFloat(), 0.5f) << c.spacing;
        EXPECT_FLOAT_EQ(area->GetWidth().ToFloat(), 1.5f) << c.spacing;
        EXPECT_FLOAT_EQ(area->GetSpacing(), c.wantSpacing) << c.spacing;
        EXPECT_EQ(area->GetFlowerColor(), c.wantColour) << c.spacing;
        EXPECT_EQ(area->GetAge(), 0.0f) << c.spacing;
        EXPECT_EQ(area->GetOurPrice(), 3.0) << c.spacing;
        EXPECT_EQ(area->GetYourPrice(), 3.0) << c.spacing;
        EXPECT_EQ(area->GetLayer(), 1) << c.spacing;
        delete area;
    }
}

// fails if a field is lost through a save and an open or a paste, the area's HEIGHT line is written
// among the plant's fields, or an older record without the colour line loses its age
TEST_F(GroundCover, DesignRecordKeepsThePlantFields)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    area->SetHeight(0.75f);
    area->SetWidth(2.5f);
    area->SetSpacing(1.25f);
    area->SetFlowerColorByName("Pink");
    area->SetAge(3.5f);
    std::ostringstream out;
    ASSERT_TRUE(WriteObjectRecords(out));
    const std::string design = out.str();
    const std::string fields =
        "\tPLANTINDEX:\t7\n\tHEIGHT:\t0.75\n\tWIDTH:\t2.5\n\tSPACING:\t1.25\n\tFLOWERCOLOR:\t128\n\tAGE:\t3.5\n>\n";
    EXPECT_NE(design.find("]\n" + fields), std::string::npos) << design;
    EXPECT_EQ(design.find("\tHEIGHT:"), design.find(fields) + fields.find("\tHEIGHT:")) << "only the plant's height";

    std::string older = design;
    older.erase(older.find("\tFLOWERCOLOR:"), std::string("\tFLOWERCOLOR:\t128\n").size());
    struct Case
    {
        const char* name;
        std::string text;
        std::int32_t colour;
    };
    const Case cases[] = {{"current", design, 0x80}, {"without flower colour", older, 0x1}};
    for (const Case& c : cases) {
        DeleteAllObjects();
        std::istringstream in(c.text);
        ASSERT_TRUE(ReadObjectRecords(in, true)) << c.name;
        ASSERT_EQ(TheObjectList.Count(), 1u) << c.name;
        auto* read = dynamic_cast<ZELGroundCover*>(TheObjectList.First());
        ASSERT_NE(read, nullptr) << c.name;
        std::unique_ptr<ZELGroundCover> copy(static_cast<ZELGroundCover*>(read->Clone()));
        for (const ZELGroundCover* g : {static_cast<const ZELGroundCover*>(read), static_cast<const ZELGroundCover*>(copy.get())}) {
            EXPECT_EQ(g->GetPlantIndex(), 7) << c.name;
            EXPECT_FLOAT_EQ(g->GetHeight().ToFloat(), 0.75f) << c.name;
            EXPECT_FLOAT_EQ(g->GetWidth().ToFloat(), 2.5f) << c.name;
            EXPECT_FLOAT_EQ(g->GetSpacing(), 1.25f) << c.name;
            EXPECT_EQ(g->GetFlowerColor(), c.colour) << c.name;
            EXPECT_FLOAT_EQ(g->GetAge(), 3.5f) << c.name;
            EXPECT_FLOAT_EQ(g->GetArea().ToFloat(), 100.0f) << c.name;
            EXPECT_EQ(g->PlantCount(), 80) << c.name;
        }
        EXPECT_TRUE(GuiScript::MessageBoxes().empty()) << c.name;
    }
}

// fails if an older record's age that no float holds is taken as infinity, which the next save
// writes as "inf" and no open reads back
TEST_F(GroundCover, OlderRecordWithAnAgeBeyondReachIsRefused)
{
    TestDatabase db({Ivy()});
    Area();
    std::ostringstream out;
    ASSERT_TRUE(WriteObjectRecords(out));
    std::string older = out.str();
    older.erase(older.find("\tFLOWERCOLOR:"), older.find("\tAGE:") - older.find("\tFLOWERCOLOR:"));
    older.replace(older.find("\tAGE:\t0"), std::string("\tAGE:\t0").size(), "\tAGE:\t5e117");
    DeleteAllObjects();
    std::istringstream in(older);
    EXPECT_FALSE(ReadObjectRecords(in, true)) << older;
    for (ZELGrobj* o = TheObjectList.First(); o != nullptr; o = TheObjectList.Next(o)) {
        if (auto* g = dynamic_cast<ZELGroundCover*>(o)) {
            EXPECT_LT(g->GetAge(), 1.0e8f);
        }
    }
}

// fails if the line's parts are joined in another order, the count is not the quantity, or the line
// is sent as an item with a beginning and an end
TEST_F(GroundCover, ShoppingLineCountsThePlants)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    for (int metric : {0, 1}) {
        TheMetricFlag = metric;
        planttest::RecordingLines sink;
        area->AddMaterials(&sink);
        const std::string text = "Ground Cover: " + FormatArea(100) + " " + FormatLength(1) + " avg. spaced Ivy, English";
        EXPECT_EQ(sink.lines, std::vector<std::string>{text + "|each|100.000000|3.000000"}) << metric;
    }
}

// fails if the selection bar shows the name reordered or not at all, or the topics are not the
// planting chapters and the help page
TEST_F(GroundCover, NamesAndTopics)
{
    TestDatabase db({Ivy()});
    ZELGroundCover* area = Area();
    selectionBar.descriptionShown = false;
    EXPECT_EQ(area->DisplayName(), "Ground Cover");
    EXPECT_EQ(selectionBar.description, "Ivy, English");
    EXPECT_TRUE(selectionBar.descriptionShown);
    EXPECT_FALSE(area->IsPlant());
    EXPECT_EQ(area->BrushIndex(), 7);
    planttest::RecordingTopics sink;
    area->AddHowToTopics(&sink);
    EXPECT_EQ(sink.topics, (std::vector<std::string>{"Selecting Plants|selecting_plants",
                                                     "Planting Techniques|planting_techniques", "Help|5200"}));
}

} // namespace
