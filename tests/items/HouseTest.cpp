// The house: its footprint templates, its walls and the attachments on them (their places, their
// re-mapping when a corner comes or goes, copy and delete), its record with the attachments inside,
// and its estimate line.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "PlanCoordinates.h"
#include "UnitText.h"
#include "ZELDoor.h"
#include "ZELDrainpipe.h"
#include "ZELEstimateSink.h"
#include "ZELGarageDoor.h"
#include "ZELHouse.h"
#include "ZELHouseAttachment.h"
#include "ZELHowToSink.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "ZELSteps.h"
#include "ZELWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 10 pixels a foot, the plan origin at (300, 300).
class HousePlan : public ZELPlanView
{
public:
    Window* PlanWindow() override { return nullptr; }
    void SetModified(bool on) override { modified = modified || on; }
    void InvalidateRect(const Rectangle&) override {}
    void RedrawAll() override {}
    ZELVector2 GetOffset() const override { return {300, 300}; }
    ZELVector2 GetScale() const override { return {10, -10}; }
    bool modified = false;
};

class HouseLines : public ZELEstimateSink
{
public:
    void BeginItem(const std::string&, ZELGrobj*) override {}
    void AddNote(const std::string&) override {}
    void AddMaterial(int, double, const char*) override {}
    void AddItemLine(const std::string& text, const std::string& units, double quantity, ZELGrobj* item) override
    {
        lines.push_back(text + "|" + units + "|" + std::to_string(quantity));
        items.push_back(item);
    }
    void EndItem() override {}
    std::vector<std::string> lines;
    std::vector<ZELGrobj*> items;
};

bool HouseNear(ZELVector2 a, ZELVector2 b, float tolerance = 1e-4f)
{
    return std::fabs(ToFloat(a.x - b.x)) < tolerance && std::fabs(ToFloat(a.y - b.y)) < tolerance;
}

class HouseTopics : public ZELHowToSink
{
public:
    void AddGuideTopic(const char* title, const char*) override { topics.push_back(std::string("guide ") + title); }
    void AddHelpTopic(const char* title, int id) override
    {
        topics.push_back(std::string(title) + " " + std::to_string(id));
    }
    void AddPlainTopic(const char* title) override { topics.push_back(title); }
    std::vector<std::string> topics;
};

class House : public ::testing::Test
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

    // A drag-box house from (0, 0) to (40, 25): walls west, north, east, south.
    static ZELHouse* BoxHouse(ZELVector2 from = {0, 0}, ZELVector2 to = {40, 25})
    {
        return new ZELHouse(from, to, nullptr, 1874);
    }
    static std::string Design()
    {
        std::ostringstream out;
        EXPECT_TRUE(WriteObjectRecords(out));
        return out.str();
    }
    static bool Open(const std::string& text)
    {
        std::istringstream in(text);
        return ReadObjectRecords(in, true);
    }
    static ZELHouse* FirstHouse()
    {
        for (ZELGrobj* object : TheObjectList)
            if (auto* house = dynamic_cast<ZELHouse*>(object))
                return house;
        return nullptr;
    }
    static std::size_t Messages() { return GuiScript::MessageBoxes().size(); }

    HousePlan plan;
};

// fails if a template's corners are not laid around the click as the table gives them, or lack
// their midpoints, or run the wrong way
TEST_F(House, TheLShapedTemplatesLieAroundTheClick)
{
    const ZELVector2 click(50, 40);
    std::unique_ptr<ZELHouse> first(new ZELHouse(click, click, nullptr, 1870));
    const ZELVector2 corners[] = {{27.9709f, 19.9919f}, {27.9709f, 60.0129f}, {72.9645f, 60.0129f},
                                  {72.9645f, 40},       {50, 40},             {50.0034f, 19.9919f}};
    for (std::uint32_t i = 0; i < 6; ++i)
        EXPECT_TRUE(HouseNear(first->GetPolygon()[2 * i], corners[i])) << i;

    // The inner corner of each L: its footprint point and where it lies from the click.
    struct Case
    {
        std::uint16_t tool;
        std::uint32_t inner;
        ZELVector2 fromClick;
        float tolerance;
    } cases[] = {
        {1870, 8, {0, 0}, 1e-4f},
        {1871, 2, {0, 0}, 0.01f},
        {1872, 6, {0, 0}, 0.01f},
        {1873, 4, {0.93f, 0}, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        std::unique_ptr<ZELHouse> house(new ZELHouse(click, click, nullptr, c.tool));
        const ZELPolygon2& footprint = house->GetPolygon();
        ASSERT_EQ(footprint.Count(), 12u);
        for (std::int32_t i = 1; i < 12; i += 2)
            EXPECT_TRUE(HouseNear(footprint.vertex(i), (footprint.vertex(i - 1) + footprint.vertex(i + 1)) / 2.0f)) << i;
        EXPECT_TRUE(HouseNear(footprint[c.inner], click + c.fromClick, c.tolerance));
        EXPECT_GT(ToFloat(house->GetArea()), 1300.0f);
        EXPECT_EQ(house->Walls().Count(), 6u);
        EXPECT_FLOAT_EQ(ToFloat(house->GetHeight()), 10.0f);
    }
}

// fails if a drag house loses the drag box, the short drag its default size, or the two-storey
// house its height
TEST_F(House, TheDragHousesKeepTheirBox)
{
    struct Case
    {
        std::uint16_t tool;
        ZELVector2 from;
        ZELVector2 to;
        ZELVector2 lowerLeft;
        ZELVector2 size;
        float height;
    } cases[] = {
        {1876, {0, 0}, {30, 20}, {0, 0}, {30, 20}, 21.0f},
        // 0.5 ft is 5 pixels: the house's default 40 x 25 ft centred between the points.
        {1874, {10, 10}, {10.5f, 10}, {-9.75f, -2.5f}, {40, 25}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        std::unique_ptr<ZELHouse> house(new ZELHouse(c.from, c.to, nullptr, c.tool));
        ASSERT_EQ(house->GetPolygon().Count(), 8u);
        const ZELRect2 box = house->GetPolygon().Bounds();
        EXPECT_TRUE(HouseNear({box.x0, box.y0}, c.lowerLeft));
        EXPECT_TRUE(HouseNear(box.Size(), c.size));
        EXPECT_FLOAT_EQ(ToFloat(house->GetHeight()), c.height);
        EXPECT_EQ(house->Walls().Count(), 4u);
    }
}

// fails if a new house lacks the tool's values, or its bounds are widened past the footprint
TEST_F(House, ANewHouseHasTheToolsValues)
{
    std::unique_ptr<ZELHouse> house(BoxHouse());
    EXPECT_EQ(house->GetLayer(), 18);
    EXPECT_EQ(house->GetMask(), 4u);
    EXPECT_FLOAT_EQ(ToFloat(house->GetPitch()), 0.2f);
    EXPECT_EQ(house->GetRoofTexture(), 27);
    EXPECT_EQ(house->GetWallTexture(), 100);
    EXPECT_EQ(house->GetTrimTexture(), 105);
    EXPECT_STREQ(house->TypeName(), "House");
    HouseTopics topics;
    house->AddHowToTopics(&topics);
    EXPECT_EQ(topics.topics, std::vector<std::string>{"Help 6300"});
    const ZELPolygon2 bounds = house->BoundsPolygon();
    ASSERT_EQ(bounds.Count(), 8u);
    for (std::uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(bounds[i], house->GetPolygon()[i]);
    for (std::uint32_t k = 0; k < 4; ++k)
        EXPECT_EQ(house->Walls()[k], house->GetPolygon()[2 * k]);
}

// fails if the look ids are not written as their own bytes, or the attachments not inside the record
TEST_F(House, TheRecordHoldsTheLooksAsBytesAndTheAttachments)
{
    ZELHouse* house = BoxHouse();
    new ZELDoor(house, 1, 0.25f, nullptr);
    const std::string text = Design();
    EXPECT_NE(text.find("\tHEIGHT:\t10\n\tPITCH:\t0.2\n\tROOFTEXTURE:\t\x1B\n\tWALLTEXTURE:\td\n"
                        "\tTRIMTEXTURE:\ti\n\tNUMATTACHMENTS:\t1\n1\tDoor\n<\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\tSIDE:\t1\n\tLOCATION:\t0.25\n\tWIDTH:\t3\n\tTHICKNESS:\t0.5\n\tBOTTOM:\t0\n"
                        "\tTOP:\t6.667\n\tBRUSHINDEX:\t5\n\tSHADINGINDEX:\t4\n>\n>\n"),
              std::string::npos)
        << text;

    ASSERT_TRUE(Open(text));
    EXPECT_EQ(Messages(), 0u);
    ZELHouse* read = FirstHouse();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(TheObjectList.Count(), 2u);
    ASSERT_EQ(read->Attachments().size(), 1u);
    ZELHouseAttachment* door = read->Attachments()[0];
    EXPECT_STREQ(door->TypeName(), "Door");
    EXPECT_EQ(door->GetHouse(), read);
    EXPECT_EQ(door->GetSide(), 1u);
    EXPECT_FLOAT_EQ(ToFloat(door->GetLocation()), 0.25f);
    EXPECT_TRUE(TheObjectList.Contains(door));
    EXPECT_EQ(read->GetRoofTexture(), 27);
    EXPECT_EQ(read->GetWallTexture(), 100);
    EXPECT_EQ(read->GetTrimTexture(), 105);
    EXPECT_EQ(Design(), text);
}

// fails if a look id that is a blank, a line break, a NUL or the record's end mark breaks the record
TEST_F(House, EveryLookIdReadsBack)
{
    const std::uint8_t ids[] = {0, 9, 10, 13, 32, '>', 255};
    for (std::uint8_t id : ids) {
        SCOPED_TRACE(int(id));
        DeleteAllObjects();
        ZELHouse* house = BoxHouse();
        house->SetRoofTexture(id);
        house->SetWallTexture(id);
        house->SetTrimTexture(std::uint8_t(255 - id));
        new ZELWindow(house, 2, 0.5f, nullptr, false);
        BoxHouse({100, 0}, {120, 20});
        ASSERT_TRUE(Open(Design()));
        EXPECT_EQ(Messages(), 0u);
        ZELHouse* read = FirstHouse();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRoofTexture(), id);
        EXPECT_EQ(read->GetWallTexture(), id);
        EXPECT_EQ(read->GetTrimTexture(), 255 - id);
        ASSERT_EQ(read->Attachments().size(), 1u);
        EXPECT_EQ(read->Attachments()[0]->GetSide(), 2u);
        EXPECT_EQ(TheObjectList.Count(), 3u);
    }
}

// fails if a record of the older forms does not wear the default looks, or one ending early
// leaves the height and pitch undefined
TEST_F(House, OlderAndShorterRecordsTakeTheDefaults)
{
    ZELHouse* house = BoxHouse();
    house->SetHeight(14);
    house->SetPitch(0.5f);
    const std::string text = Design();
    const std::string looks = "\tROOFTEXTURE:\t\x1B\n\tWALLTEXTURE:\td\n\tTRIMTEXTURE:\ti\n";
    const std::size_t at = text.find(looks);
    ASSERT_NE(at, std::string::npos);
    const std::size_t height = text.find("\tHEIGHT:");
    struct Case
    {
        const char* name;
        std::string record;
        float height;
        float pitch;
        std::uint8_t roof;
    } cases[] = {
        {"older looks", text.substr(0, at) + "\tROOFCOLOR:\t1\t0.5\t0\n\tWALLCOLOR:\t1\t1\t1\n" +
                            text.substr(at + looks.size()),
         14, 0.5f, 27},
        {"read roof, older walls", text.substr(0, at) + "\tROOFTEXTURE:\tA\n\tWALLCOLOR:\t1\t1\t1\n" +
                                       text.substr(at + looks.size()),
         14, 0.5f, 'A'},
        {"ends after the footprint", text.substr(0, height) + ">\n", 10, 0.2f, 27},
        {"ends after the height", text.substr(0, text.find("\tPITCH:")) + ">\n", 14, 0.2f, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuiScript::Reset();
        ASSERT_TRUE(Open(c.record));
        EXPECT_EQ(Messages(), 0u);
        ZELHouse* read = FirstHouse();
        ASSERT_NE(read, nullptr);
        EXPECT_FLOAT_EQ(ToFloat(read->GetHeight()), c.height);
        EXPECT_FLOAT_EQ(ToFloat(read->GetPitch()), c.pitch);
        EXPECT_EQ(read->GetRoofTexture(), c.roof);
        EXPECT_EQ(read->GetWallTexture(), 100);
        EXPECT_EQ(read->GetTrimTexture(), 105);
        EXPECT_EQ(read->Walls().Count(), 4u);
    }
}

// fails if a footprint without three corners and their midpoints makes a house, or its failure
// takes the objects read before it
TEST_F(House, AFootprintOfTooFewOrAnOddNumberOfPointsFailsTheRecord)
{
    BoxHouse();
    BoxHouse({100, 0}, {120, 20});
    const std::string text = Design();
    const std::size_t second = text.find("1\tHouse\n");
    const std::size_t polygon = text.find("\tPOLYGON:", second);
    const std::size_t end = text.find('\n', polygon);
    const std::string cases[] = {
        "\tPOLYGON:\t[4: <100, 0>, <100, 10>, <100, 20>, <110, 20>]",
        "\tPOLYGON:\t[7: <100, 0>, <100, 10>, <100, 20>, <110, 20>, <120, 20>, <120, 10>, <120, 0>]",
        "\tPOLYGON:\t[0: ]",
    };
    for (const std::string& footprint : cases) {
        SCOPED_TRACE(footprint);
        EXPECT_FALSE(Open(text.substr(0, polygon) + footprint + text.substr(end)));
        EXPECT_EQ(TheObjectList.Count(), 1u);
        ASSERT_NE(FirstHouse(), nullptr);
        EXPECT_EQ(FirstHouse()->GetPolygon().Count(), 8u);
    }
}

// fails if an attachment record is not read back as its kind, a Downspout not as a drainpipe, or an
// unknown kind stops the house's later attachments
TEST_F(House, AttachmentRecordsReadBackAsTheirKinds)
{
    ZELHouse* house = BoxHouse();
    new ZELWindow(house, 0, 0.5f, nullptr, true);
    new ZELDoor(house, 1, 0.5f, nullptr);
    new ZELGarageDoor(house, 2, 0.5f, nullptr, 1);
    new ZELSteps(house, 3, 0.25f, nullptr);
    new ZELDrainpipe(house, 3, 0.75f, nullptr);
    std::string text = Design();
    ASSERT_TRUE(Open(text));
    ZELHouse* read = FirstHouse();
    ASSERT_NE(read, nullptr);
    const char* names[] = {"Window", "Door", "Garage Door", "Steps", "Drainpipe"};
    ASSERT_EQ(read->Attachments().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_STREQ(read->Attachments()[i]->TypeName(), names[i]);
    EXPECT_FLOAT_EQ(ToFloat(read->Attachments()[0]->GetHeightOffGround()), 11.66f);
    // The file holds no style: the double door comes back as a single one 16 ft wide.
    auto* garageDoor = dynamic_cast<ZELGarageDoor*>(read->Attachments()[2]);
    ASSERT_NE(garageDoor, nullptr);
    EXPECT_STREQ(garageDoor->ModelTag(), "grgdr1_d");
    EXPECT_FLOAT_EQ(ToFloat(garageDoor->GetAttachmentWidth()), 16.0f);
    EXPECT_EQ(TheObjectList.Count(), 6u);

    const auto rename = [&](const std::string& from, const std::string& to) {
        std::string renamed = text;
        renamed.replace(renamed.find(from), from.size(), to);
        return renamed;
    };
    ASSERT_TRUE(Open(rename("\tDrainpipe\n", "\tDownspout\n")));
    EXPECT_STREQ(FirstHouse()->Attachments().back()->TypeName(), "Drainpipe");
    EXPECT_NE(Design().find("\tDrainpipe\n"), std::string::npos);

    GuiScript::Reset();
    ASSERT_TRUE(Open(rename("\tDoor\n", "\tAwning\n")));
    EXPECT_EQ(Messages(), 0u);
    ASSERT_EQ(FirstHouse()->Attachments().size(), 4u);
    EXPECT_STREQ(FirstHouse()->Attachments()[1]->TypeName(), "Garage Door");
    EXPECT_EQ(TheObjectList.Count(), 5u);
}

// fails if a window at a place the file cannot hold to the last digit moves on every save
TEST_F(House, AnAttachmentSavedAndReadBackSavesTheSameBytes)
{
    ZELHouse* house = BoxHouse({0.3f, 0.7f}, {9.1f, 7.3f});
    for (int k = 1; k < 7; ++k) {
        new ZELWindow(house, std::uint32_t(k % 4), float(k) / 7.0f + 0.0123457f, nullptr, false);
        new ZELDoor(house, std::uint32_t((k + 1) % 4), float(k) / 13.0f, nullptr);
    }
    const std::string first = Design();
    ASSERT_TRUE(Open(first));
    const std::string second = Design();
    EXPECT_EQ(second, first);
    ASSERT_TRUE(Open(second));
    EXPECT_EQ(Design(), first);
}

// fails if a kind is not made with its own values
TEST_F(House, EachAttachmentKindHasItsConstructorValues)
{
    ZELHouse* house = BoxHouse();
    struct Case
    {
        ZELHouseAttachment* made;
        const char* type;
        std::int32_t layer;
        float width, thickness, bottom, top;
        std::uint32_t brush, shading;
        const char* tag;
        float raised;
    } cases[] = {
        {new ZELWindow(house, 1, 0.5f, nullptr, false), "Window", 22, 3, 0.3f, 2.667f, 6.667f, 18, 16, "window", 0},
        {new ZELWindow(house, 1, 0.5f, nullptr, true), "Window", 22, 3, 0.3f, 2.667f, 6.667f, 18, 16, "window",
         11.66f},
        {new ZELDoor(house, 1, 0.5f, nullptr), "Door", 21, 3, 0.5f, 0, 6.667f, 5, 4, "door", 0},
        {new ZELGarageDoor(house, 1, 0.5f, nullptr), "Garage Door", 20, 8, 0.5f, 0, 7, 7, 6, "grgdr1_d", 0},
        {new ZELGarageDoor(house, 1, 0.5f, nullptr, 1), "Garage Door", 20, 16, 0.5f, 0, 7, 7, 6, "grgdr2_d", 0},
        {new ZELDrainpipe(house, 1, 0.5f, nullptr), "Drainpipe", 23, 0.5f, 0.5f, 0, 10, 6, 5, "invalid", 0},
        {new ZELSteps(house, 1, 0.5f, nullptr), "Steps", 19, 3, 3, 0, 2, 16, 14, "invalid", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(c.made->TypeName(), c.type);
        EXPECT_EQ(c.made->DisplayName(), c.type);
        EXPECT_EQ(c.made->GetLayer(), c.layer);
        EXPECT_EQ(c.made->GetMask(), 4u);
        EXPECT_TRUE(c.made->IsNotResizeable());
        EXPECT_FLOAT_EQ(ToFloat(c.made->GetAttachmentWidth()), c.width);
        EXPECT_FLOAT_EQ(ToFloat(c.made->GetThickness()), c.thickness);
        EXPECT_FLOAT_EQ(ToFloat(c.made->GetBottom()), c.bottom);
        EXPECT_FLOAT_EQ(ToFloat(c.made->GetTop()), c.top);
        EXPECT_EQ(c.made->GetBrushIndex(), c.brush);
        EXPECT_EQ(c.made->GetShadingIndex(), c.shading);
        EXPECT_STREQ(c.made->ModelTag(), c.tag);
        EXPECT_FLOAT_EQ(ToFloat(c.made->GetHeightOffGround()), c.raised);
        EXPECT_EQ(c.made->Clone(), nullptr);
        EXPECT_TRUE(TheObjectList.Contains(c.made));
    }
    EXPECT_EQ(house->Attachments().size(), std::size(cases));
}

// fails if the outline leaves the wall's ends or lies inside the house
TEST_F(House, TheOutlineLiesOnTheWallOutside)
{
    // The west wall 2 ft long, the north wall 10 ft, running east.
    ZELHouse* house = BoxHouse({0, 0}, {10, 2});
    struct Case
    {
        std::uint32_t side;
        float location;
        ZELVector2 start, end, out;
    } cases[] = {
        {1, 0.5f, {3.5f, 2}, {6.5f, 2}, {0, 0.5f}},
        {1, 0, {0, 2}, {3, 2}, {0, 0.5f}},
        {1, 1, {7, 2}, {10, 2}, {0, 0.5f}},
        {0, 0.5f, {0, 0}, {0, 2}, {-0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " at " << c.location);
        ZELDoor door(house, c.side, c.location, nullptr);
        const ZELPolygon2 outline = door.BoundsPolygon();
        ASSERT_EQ(outline.Count(), 4u);
        EXPECT_TRUE(HouseNear(outline[0], c.start));
        EXPECT_TRUE(HouseNear(outline[1], c.start + c.out));
        EXPECT_TRUE(HouseNear(outline[2], c.end + c.out));
        EXPECT_TRUE(HouseNear(outline[3], c.end));
    }
}

// fails if the distance to a wall is not to its nearer end beyond it and square to it beside it,
// if a tie goes to the later wall, or a house without walls is a candidate
TEST_F(House, TheNearestWallAndTheDistanceToIt)
{
    std::unique_ptr<ZELHouse> house(BoxHouse());
    struct Case
    {
        ZELVector2 p;
        int side;
        float location;
        float distance;
    } walls[] = {
        {{-3, -4}, 1, 0, 29.1548f},   // beyond the start of the north wall: to its corner (0, 25)
        {{43, 29}, 1, 1, 5.0f},       // beyond its end
        {{10, 28}, 1, 0.25f, 3.0f},   // beside it
    };
    for (const Case& c : walls) {
        float location = -1;
        EXPECT_NEAR(ToFloat(house->WallPointAt(c.p, c.side, &location)), c.distance, 1e-3f);
        EXPECT_FLOAT_EQ(location, c.location);
    }
    int side = -5;
    float location = -1;
    EXPECT_FLOAT_EQ(ToFloat(house->NearestWallSide({20, 12.5f}, &side, &location)), 12.5f);
    EXPECT_EQ(side, 1) << "the north and south walls are as near: the lower number";
    EXPECT_FLOAT_EQ(location, 0.5f);

    ZELHouse empty;
    side = 3;
    location = 0.7f;
    EXPECT_FLOAT_EQ(ToFloat(empty.NearestWallSide({0, 0}, &side, &location)), 9999.0f);
    EXPECT_EQ(side, ZELHouseWalls::NoWall);
}

// fails if the attachments do not stay on their walls when a midpoint becomes a corner, move when a
// refused shape is put back, or follow a moved corner
TEST_F(House, AttachmentsFollowTheCornersThatComeAndGo)
{
    ZELHouse* house = BoxHouse();
    ZELDoor* early = new ZELDoor(house, 2, 0.3f, nullptr);
    ZELDoor* late = new ZELDoor(house, 2, 0.75f, nullptr);
    ZELDoor* next = new ZELDoor(house, 3, 0.5f, nullptr);
    ZELDoor* north = new ZELDoor(house, 1, 0.5f, nullptr);
    const auto places = [&] {
        std::ostringstream s;
        for (ZELHouseAttachment* a : {early, late, next, north})
            s << a->GetSide() << "@" << ToFloat(a->GetLocation()) << " ";
        return s.str();
    };

    // The east wall's midpoint dragged across the west wall: refused, nothing moves.
    house->ResizeHandle(5, {40, 12.5f}, {-10, 12.5f}, &plan);
    ASSERT_EQ(Messages(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].title, "Bad Shape");
    EXPECT_EQ(places(), "2@0.3 2@0.75 3@0.5 1@0.5 ");

    // Pulled out east: a new corner in the east wall.
    house->ResizeHandle(5, {40, 12.5f}, {45, 12.5f}, &plan);
    ASSERT_EQ(house->Walls().Count(), 5u);
    EXPECT_EQ(places(), "2@0.6 3@0.5 4@0.5 1@0.5 ");
    EXPECT_TRUE(plan.modified);

    // A corner moved: every place stays and the outline follows the wall.
    const ZELVector2 before = north->BoundsPolygon()[3];
    house->ResizeHandle(4, {40, 25}, {40, 27}, &plan);
    EXPECT_EQ(places(), "2@0.6 3@0.5 4@0.5 1@0.5 ");
    EXPECT_FALSE(HouseNear(north->BoundsPolygon()[3], before));
    EXPECT_TRUE(HouseNear(north->BoundsPolygon()[3], {21.498f, 26.075f}, 0.001f));
}

// fails if a corner straightened out does not merge its two walls' places
TEST_F(House, AStraightenedCornerMergesItsWalls)
{
    const ZELVector2 click(50, 40);
    ZELHouse* house = new ZELHouse(click, click, nullptr, 1870);
    ZELDoor* first = new ZELDoor(house, 3, 0.5f, nullptr);
    ZELDoor* second = new ZELDoor(house, 4, 0.5f, nullptr);
    ZELDoor* last = new ZELDoor(house, 5, 0.5f, nullptr);
    ZELDoor* before = new ZELDoor(house, 2, 0.5f, nullptr);
    const ZELVector2 inLine = (house->Walls()[3] + house->Walls()[5]) / 2.0f;
    house->ResizeHandle(8, house->GetPolygon()[8], inLine, &plan);
    EXPECT_EQ(Messages(), 0u);
    ASSERT_EQ(house->Walls().Count(), 5u);
    EXPECT_EQ(first->GetSide(), 3u);
    EXPECT_FLOAT_EQ(ToFloat(first->GetLocation()), 0.25f);
    EXPECT_EQ(second->GetSide(), 3u);
    EXPECT_FLOAT_EQ(ToFloat(second->GetLocation()), 0.75f);
    EXPECT_EQ(last->GetSide(), 4u);
    EXPECT_EQ(before->GetSide(), 2u);
}

// fails if deleting a house leaves its attachments, or a copy's attachments belong to the original
TEST_F(House, AHouseCopiesAndDeletesItsAttachments)
{
    ZELHouse* house = BoxHouse();
    auto* steps = new ZELSteps(house, 1, 0.5f, nullptr);
    steps->SetLeftRail(false);
    new ZELWindow(house, 2, 0.5f, nullptr, true);
    ASSERT_EQ(TheObjectList.Count(), 3u);

    std::unique_ptr<ZELHouse> copy(dynamic_cast<ZELHouse*>(house->Clone()));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Attachments().size(), 2u);
    EXPECT_EQ(TheObjectList.Count(), 3u) << "a copy waits outside the design";
    for (ZELHouseAttachment* a : copy->Attachments()) {
        EXPECT_EQ(a->GetHouse(), copy.get());
        EXPECT_FALSE(TheObjectList.Contains(a));
    }
    auto* copiedSteps = dynamic_cast<ZELSteps*>(copy->Attachments()[0]);
    ASSERT_NE(copiedSteps, nullptr);
    EXPECT_FALSE(copiedSteps->HasLeftRail());
    EXPECT_FLOAT_EQ(ToFloat(copy->Attachments()[1]->GetHeightOffGround()), 11.66f);
    // Moving the copy carries its attachments, not the original's.
    copy->MoveBy({0, 0}, {100, 0}, &plan);
    EXPECT_TRUE(HouseNear(copy->Attachments()[0]->BoundsPolygon()[0], steps->BoundsPolygon()[0] + ZELVector2(100, 0)));
    copy->AddToDesign();
    EXPECT_EQ(TheObjectList.Count(), 6u);
    copy.release();

    // The house and one of its attachments selected and deleted together.
    house->SelectNoDraw(nullptr);
    steps->SelectNoDraw(nullptr);
    DeleteSelectedObjects(&plan);
    EXPECT_EQ(TheObjectList.Count(), 3u);
    for (ZELGrobj* object : TheObjectList) {
        if (auto* a = dynamic_cast<ZELHouseAttachment*>(object)) {
            EXPECT_NE(a->GetHouse(), house);
        }
    }
}

// fails if an attachment dragged away from its house jumps to another house
TEST_F(House, ADraggedAttachmentStaysOnItsHouse)
{
    ZELHouse* house = BoxHouse();
    BoxHouse({100, 0}, {140, 25});
    auto* door = new ZELDoor(house, 1, 0.5f, nullptr);
    const ZELVector2 centre = door->GetCenter();
    door->MoveBy(centre, {99, 12.5f}, &plan);
    EXPECT_EQ(door->GetHouse(), house);
    EXPECT_EQ(door->GetSide(), 2u);
    EXPECT_FLOAT_EQ(ToFloat(door->GetLocation()), 0.5f);
}

// fails if a wall can be grabbed from outside the house, where its attachments are picked
TEST_F(House, AWallIsGrabbedOnlyFromInside)
{
    std::unique_ptr<ZELHouse> house(BoxHouse());
    EXPECT_EQ(house->HandleHit(WorldToDevice({10, 24.7f})), ZELPolygonGrobj::SegmentHandle(2));
    EXPECT_EQ(house->HandleHit(WorldToDevice({10, 25.3f})), -1);
    EXPECT_EQ(house->HandleHit(WorldToDevice({20, 25})), 3) << "the midpoint's handle, from either side";
}

// fails if the house's line does not give its area and type name, once
TEST_F(House, TheEstimateIsOneLineOfTheArea)
{
    std::unique_ptr<ZELHouse> house(BoxHouse());
    new ZELDoor(house.get(), 1, 0.5f, nullptr);
    HouseLines sink;
    house->AddMaterials(&sink);
    for (ZELHouseAttachment* a : house->Attachments())
        a->AddMaterials(&sink);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0], FormatArea(1000.0f) + " House||1.000000");
    EXPECT_EQ(sink.items[0], house.get());
}

// fails if the steps lack their style's parts, or count their treads other than by 7-inch risers
TEST_F(House, TheStepsHaveTheTraditionalPartsAndCountTheirTreads)
{
    ZELHouse* house = BoxHouse();
    ZELSteps steps(house, 3, 0.5f, nullptr);
    EXPECT_EQ(steps.GetStyle(), ZELSteps::Traditional);
    EXPECT_FLOAT_EQ(ToFloat(steps.GetTreadSize().y), 0.0833333f);
    EXPECT_FLOAT_EQ(ToFloat(steps.GetRailSize().x), 0.2083333f);
    EXPECT_EQ(steps.GetTreadTexture(), 2);
    EXPECT_EQ(steps.GetBalusterTexture(), 119);
    EXPECT_EQ(steps.GetSupportTexture(), 2);
    EXPECT_EQ(steps.GetRailTexture(), 119);
    EXPECT_TRUE(steps.HasLeftBalusters() && steps.HasRightBalusters() && steps.HasLeftRail() && steps.HasRightRail());

    struct Case
    {
        float rise;
        short treads;
    } rises[] = {{1.0f, 0}, {1.125f, 1}, {1.5f, 1}, {2, 2}, {2.5f, 3}, {3, 4}, {3.5f, 5}, {4, 5}, {7, 11}, {10, 16}};
    for (const Case& c : rises) {
        short n = -1;
        float run = -1, riser = -1;
        EXPECT_EQ(steps.StairRiserCount(ZELRect2({0, 0}, {3, c.rise}), &n, &run, &riser), c.treads > 0) << c.rise;
        EXPECT_EQ(n, c.treads) << c.rise;
    }
    short n = 0;
    float run = 0, riser = 0;
    steps.StairRiserCount(ZELRect2({0, 0}, {3, 2}), &n, &run, &riser);
    EXPECT_FLOAT_EQ(run, 1.5f);
    EXPECT_FLOAT_EQ(riser, 1.0f);
    int count = 0;
    float spacing = 0;
    EXPECT_TRUE(steps.BalustersPerTread(ZELRect2({0, 0}, {3, 2}), &count, &spacing));
    EXPECT_EQ(count, 5);
    EXPECT_FLOAT_EQ(spacing, 0.3f);
    EXPECT_TRUE(steps.ModernBalusterSpacing(ZELRect2({0, 0}, {3, 2}), &count, &spacing));
    EXPECT_EQ(count, 8);
    EXPECT_FLOAT_EQ(spacing, 0.28125f);

    EXPECT_TRUE(steps.SetStyle(2));
    EXPECT_EQ(steps.GetStyle(), ZELSteps::Traditional);
    EXPECT_FALSE(steps.SetStyle(4));
    EXPECT_TRUE(steps.SetStyle(ZELSteps::Modern));
    EXPECT_FLOAT_EQ(ToFloat(steps.GetSkirtBoardSize().y), 0.6666667f);
    EXPECT_FLOAT_EQ(ToFloat(steps.GetTreadOverhang().x), 0.0f);
}

} // namespace
