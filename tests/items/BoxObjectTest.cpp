// The furniture box: its footprint and handle turned to its facing, the kinds' sizes, the estimate
// line, and records that read back unchanged (older names included) or, damaged, still give an
// item of the kind's size.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "PlanCoordinates.h"
#include "ZELBoxGrobj.h"
#include "ZELEstimateSink.h"
#include "ZELObjectFactory.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "VirtualDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 10 pixels a foot, the plan origin at (300, 300).
class TenPixelsAFoot : public ZELPlanView
{
public:
    Window* PlanWindow() override { return nullptr; }
    void SetModified(bool) override {}
    void InvalidateRect(const Rectangle&) override {}
    void RedrawAll() override {}
    ZELVector2 GetOffset() const override { return {300, 300}; }
    ZELVector2 GetScale() const override { return {10, -10}; }
};

class BoxObject : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterItemKinds(); }
    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        ThePlanView = &plan;
    }
    void TearDown() override
    {
        DeleteAllObjects();
        ThePlanView = nullptr;
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler(nullptr);
    }
    // A kind as its tool places it: pressed at centre, released at release.
    static std::unique_ptr<ZELBoxGrobj> Place(const char* className, ZELVector2 centre, ZELVector2 release)
    {
        ZELGrobj* made = ZELObjectFactory::Place(className, ZELPlacement{centre, release, nullptr, 0});
        auto* box = dynamic_cast<ZELBoxGrobj*>(made);
        if (box != nullptr)
            box->RemoveFromList();
        return std::unique_ptr<ZELBoxGrobj>(box);
    }
    static bool Near(ZELVector2 a, ZELVector2 b)
    {
        return std::fabs(ToFloat(a.x - b.x)) < 1e-4f && std::fabs(ToFloat(a.y - b.y)) < 1e-4f;
    }

    TenPixelsAFoot plan;
};

// fails if the footprint, the handle or the hit test does not turn with the item
TEST_F(BoxObject, OutlineAndHandleTurnWithTheFacing)
{
    // A picnic table, 4.5 ft across and 5 ft along, its handle 5.5 ft in front of its centre.
    const ZELVector2 c(10, 20);
    struct Case
    {
        ZELVector2 towards;
        float rotation;
        ZELVector2 frontLeft;
    } cases[] = {
        {{0, 9}, 3.14159265f, {-2.25f, 2.5f}},
        {{9, 0}, 1.57079633f, {2.5f, 2.25f}},
        {{0, -9}, 0.0f, {2.25f, -2.5f}},
        {{-9, 0}, 4.71238898f, {-2.5f, -2.25f}},
    };
    for (const Case& k : cases) {
        auto box = Place("ZELPicnicTable", c, c + k.towards);
        ASSERT_NE(box, nullptr);
        const ZELVector2 f = Unit(k.towards);
        EXPECT_TRUE(Near(box->GetStop(), c + f * 5.5f));
        EXPECT_NEAR(box->GetRotation(), k.rotation, 1e-5);
        const ZELPolygon2 outline = box->BoundsPolygon();
        ASSERT_EQ(outline.Count(), 4u);
        EXPECT_TRUE(Near(outline[1], c + k.frontLeft)) << "front left corner";
        EXPECT_TRUE(Near(outline[3], c - k.frontLeft)) << "back right corner";
        // Only the handle in front is offered; the centre is not a handle.
        EXPECT_EQ(box->HandleHit(WorldToDevice(box->GetStop())), ZELLineGrobj::StopHandle);
        EXPECT_EQ(box->HandleHit(WorldToDevice(c)), -1);
        // 2.4 ft ahead lies inside the 5 ft length; 2.4 ft to the side inside the 4.5 ft width
        // only by 2.25 ft, so outside.
        const ZELVector2 right(f.y, -f.x);
        EXPECT_TRUE(box->IsHit(WorldToDevice(c + f * 2.4f)));
        EXPECT_FALSE(box->IsHit(WorldToDevice(c + right * 2.4f)));
        EXPECT_FALSE(box->IsHit(WorldToDevice(box->GetStop())));
    }
}

// fails if a click leaves the item without a facing, or turning it changes its handle's distance
TEST_F(BoxObject, ClickFacesNorthAndTheHandleOnlyTurnsIt)
{
    const ZELVector2 c(0, 0);
    auto board = Place("ZELDivingBoard", c, c + ZELVector2(0.05f, 0));
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Near(board->GetStop(), {0, 8}));
    EXPECT_NEAR(board->GetRotation(), 3.14159265, 1e-5);
    // The 13 ft square around the centre does not hold the handle 8 ft out; the extent does.
    EXPECT_TRUE(board->ScreenExtent().IsInside(board->HandleRect(ZELLineGrobj::StopHandle).Center()));

    board->ResizeHandle(ZELLineGrobj::StopHandle, board->GetStop(), {-20, 0}, &plan);
    EXPECT_TRUE(Near(board->GetStop(), {-8, 0})) << "dragged far west, it stays 8 ft out";
    EXPECT_NEAR(board->GetRotation(), 4.71238898, 1e-5);
    board->ResizeHandle(ZELLineGrobj::StopHandle, board->GetStop(), {0.05f, 0.05f}, &plan);
    EXPECT_TRUE(Near(board->GetStop(), {8, 0})) << "dropped on the centre, it faces east";
    EXPECT_TRUE(Near(board->BoundsPolygon()[1], {5, 1})) << "the outline follows";
}

struct FurnitureCase
{
    const char* className;
    const char* typeName;
    const char* tag;
    std::int32_t layer;
    double width, length, height;
    std::int32_t brush;
};

const FurnitureCase FurnitureCases[] = {
    {"ZELPrefabShed", "Pre-fab Shed", "shed1_d", 24, 7, 7, 6, 54},
    {"ZELDivingBoard", "Diving Board", "dvngbd_d", 15, 2, 10, 1, 47},
    {"ZELPlanter", "Planter", "plantr", 35, 1.3, 3.5, 1, 53},
    {"ZELStoneBench", "Stone Bench", "benchs_d", 40, 5, 1.5, 1.5, 40},
    {"ZELParkBench", "Park Bench", "benchp_d", 40, 6, 2, 2.5, 39},
    {"ZELArchingBridge", "Arching Bridge", "bridge1", 35, 9, 3, 3.6, 41},
    {"ZELFlatBridge", "Flat Bridge", "bridge2d", 35, 9, 3, 3, 42},
    {"ZELPicnicTable", "Picnic Table", "picnic_d", 40, 4.5, 5, 2.4, 52},
    {"ZELMetalChair", "Metal Chair", "chairm_d", 40, 1.5, 1.42, 3, 43},
    {"ZELPlasticChair", "Plastic Chair", "chairp_d", 40, 1.5, 1.42, 3, 44},
    {"ZELGasBBQ", "Gas BBQ", "bbqgas_d", 42, 3, 1.5, 4, 38},
    {"ZELJungleGym", "Jungle Gym", "gymset_d", 35, 10, 10, 8, 49},
    {"ZELSwings", "Swings", "swings_d", 35, 12, 6, 8, 55},
    {"ZELKennel", "Kennel", "dhouse_d", 27, 2.65, 4.5, 3.1, 46},
    {"ZELMailbox", "Mailbox", "mailbx_d", 35, 0.5, 1.5, 3, 51},
    {"ZELCompost", "Compost", "compst_d", 26, 3, 3, 3, 45},
    {"ZELGreenhouse", "Greenhouse", "grnhse_d", 25, 12, 8, 6, 48},
    {"ZELArchway", "Archway", "archwy_d", 35, 5, 2, 8, 37},
    {"ZELHose", "Hose", "hose_1d", 35, 2.1, 0.85, 2.33, 50},
    {"ZELVaseShapedTrellis", "Vase-shaped Trellis", "trellv_d", 39, 3, 0.17, 4.5, 45},
};

class EachLines : public ZELEstimateSink
{
public:
    void BeginItem(const std::string&, ZELGrobj*) override { lines.push_back("heading"); }
    void AddNote(const std::string&) override { lines.push_back("note"); }
    void AddMaterial(int, double, const char*) override { lines.push_back("material"); }
    void AddItemLine(const std::string& text, const std::string& units, double quantity, ZELGrobj*) override
    {
        lines.push_back(text + "|" + units + "|" + std::to_string(quantity));
    }
    void EndItem() override { lines.push_back("end"); }
    std::vector<std::string> lines;
};

// fails if a kind is placed with another kind's size, layer, brush or model, or is priced other
// than as one item each
TEST_F(BoxObject, EveryKindPlacesWithItsSizesAndIsOneItemEach)
{
    for (const FurnitureCase& k : FurnitureCases) {
        // Dragged towards the east: the length runs east-west.
        auto box = Place(k.className, {0, 0}, {30, 0});
        ASSERT_NE(box, nullptr) << k.className;
        EXPECT_STREQ(box->TypeName(), k.typeName);
        EXPECT_STREQ(box->ModelTag(), k.tag) << k.typeName;
        EXPECT_EQ(box->GetLayer(), k.layer) << k.typeName;
        EXPECT_EQ(box->GetMask(), 1u) << k.typeName;
        EXPECT_EQ(box->GetBoxWidth(), k.width) << k.typeName;
        EXPECT_EQ(box->GetBoxLength(), k.length) << k.typeName;
        EXPECT_EQ(box->GetBoxHeight(), k.height) << k.typeName;
        EXPECT_EQ(box->GetBrush(), k.brush) << k.typeName;
        EXPECT_EQ(box->GetSize().z, float(k.height)) << k.typeName;
        const ZELRect2 b = box->BoundsPolygon().Bounds();
        EXPECT_NEAR(ToFloat(b.x1 - b.x0), k.length, 1e-4) << k.typeName;
        EXPECT_NEAR(std::fabs(ToFloat(b.y1 - b.y0)), k.width, 1e-4) << k.typeName;
        EXPECT_TRUE(Near(box->GetStop(), {float(k.length * 0.5 + 3.0), 0})) << k.typeName;
        EachLines sink;
        box->AddMaterials(&sink);
        EXPECT_EQ(sink.lines, std::vector<std::string>{std::string(k.typeName) + "|each|1.000000"});
        // The reader's empty kind has the kind's size before any record.
        std::unique_ptr<ZELGrobj> empty(ZELObjectFactory::Create(k.typeName));
        auto* reader = dynamic_cast<ZELBoxGrobj*>(empty.get());
        ASSERT_NE(reader, nullptr) << k.typeName;
        EXPECT_EQ(reader->GetBoxLength(), k.length) << k.typeName;
    }
}

std::string Written()
{
    std::ostringstream out;
    EXPECT_TRUE(WriteObjectRecords(out));
    return out.str();
}

bool Read(const std::string& text)
{
    std::istringstream in(text);
    return ReadObjectRecords(in, true);
}

// fails if a field of a box record is lost, reformatted or rebuilt on the way through a file
TEST_F(BoxObject, EveryKindsRecordReadsBackByteForByte)
{
    for (const FurnitureCase& k : FurnitureCases) {
        DeleteAllObjects();
        ZELGrobj* made = ZELObjectFactory::Place(k.className, ZELPlacement{{12.5f, -3}, {20, 4}, nullptr, 0});
        ASSERT_NE(made, nullptr) << k.className;
        const std::string first = Written();
        ASSERT_NE(first.find(std::string("\tWIDTH:\t")), std::string::npos) << first;
        ASSERT_TRUE(Read(first)) << k.typeName;
        ASSERT_EQ(TheObjectList.Count(), 1u);
        EXPECT_EQ(Written(), first) << k.typeName;
    }
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

// fails if the older name is written back, or its box fields are lost
TEST_F(BoxObject, DoghouseIsReadAsAKennelAndWrittenBackAsOne)
{
    ASSERT_NE(ZELObjectFactory::Place("ZELKennel", ZELPlacement{{1, 2}, {1, 9}, nullptr, 0}), nullptr);
    const std::string kennel = Written();
    std::string doghouse = kennel;
    const std::size_t at = doghouse.find("Kennel");
    ASSERT_NE(at, std::string::npos);
    doghouse.replace(at, 6, "Doghouse");
    ASSERT_TRUE(Read(doghouse));
    EXPECT_STREQ(TheObjectList.First()->TypeName(), "Kennel");
    EXPECT_EQ(Written(), kennel);
}

// fails if a record with a damaged size or no direction gives an item without an outline, or one
// of another size than its kind's
TEST_F(BoxObject, DamagedRecordGivesTheKindsItemFacingNorth)
{
    ASSERT_NE(ZELObjectFactory::Place("ZELSwings", ZELPlacement{{5, 5}, {5, 15}, nullptr, 0}), nullptr);
    const std::string good = Written();
    std::string damaged = good;
    // The handle on the centre and a width no item has. (A value that is no number fails the
    // stream, and the reader drops such a record whole.)
    const std::size_t stop = damaged.find("\tSTOP:\t");
    damaged.replace(stop, damaged.find('\n', stop) - stop, "\tSTOP:\t<5, 5>");
    const std::size_t width = damaged.find("\tWIDTH:\t");
    damaged.replace(width, damaged.find('\n', width) - width, "\tWIDTH:\t-4");
    ASSERT_TRUE(Read(damaged));
    auto* box = dynamic_cast<ZELBoxGrobj*>(TheObjectList.First());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetBoxWidth(), 12.0);
    EXPECT_EQ(box->GetBoxLength(), 6.0);
    EXPECT_TRUE(Near(box->GetStop(), box->GetStart() + ZELVector2(0, 6)));
    const ZELRect2 b = box->BoundsPolygon().Bounds();
    EXPECT_NEAR(ToFloat(b.x1 - b.x0), 12.0, 1e-4);
    // Still movable: it moves whole.
    box->MoveBy({0, 0}, {1, 1}, &plan);
    EXPECT_TRUE(Near(box->GetStart(), {6, 6}));
    EXPECT_TRUE(Near(box->GetStop(), {6, 12}));
}

// fails if a brush the table does not hold leaves the footprint hollow
TEST_F(BoxObject, ABrushOutsideTheTableFillsTheFootprintPlainGrey)
{
    ASSERT_NE(ZELObjectFactory::Place("ZELSwings", ZELPlacement{{5, 5}, {5, 15}, nullptr, 0}), nullptr);
    std::string text = Written();
    const std::size_t at = text.find("\tBRUSH:\t");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('\n', at) - at, "\tBRUSH:\t99");
    DeleteAllObjects();
    ASSERT_TRUE(Read(text));
    auto* box = dynamic_cast<ZELBoxGrobj*>(TheObjectList.First());
    ASSERT_NE(box, nullptr);
    VirtualDevice device(Size(600, 600));
    device.SetFillInBrush(Brush(Color(ColorName::White)));
    device.DrawRect(Rectangle(Point(0, 0), Size(600, 600)));
    box->DrawPlan(Rectangle(Point(0, 0), Size(600, 600)), &device);
    // 4 ft west of the centre: inside the 12 ft wide footprint, away from the arrowhead.
    EXPECT_EQ(device.GetPixel(WorldToDevice(ZELVector2(1, 5))), Color(ColorName::LightGray));
}

} // namespace
