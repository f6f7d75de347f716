// The house attachment tools, driven by real presses on a plan view at 10 pixels a foot: each puts
// its kind on the nearest wall of the nearest house or garage within 50 ft, with its sound.
#include "MouseToolFixture.h"

#include "ItemKinds.h"
#include "PlanViewKinds.h"
#include "ZELGarage.h"
#include "ZELHouse.h"
#include "ZELHouseAttachment.h"

#include <vector>

namespace {

using plantest::MouseToolFixture;

constexpr const char* NoHouseMessage = "No house is close enough to attach this item to.";

class AttachmentTools : public MouseToolFixture
{
protected:
    static void SetUpTestSuite()
    {
        RegisterPlanViewKinds();
        RegisterItemKinds();
    }

    static ZELHouse* HouseBetween(ZELVector2 from, ZELVector2 to)
    {
        auto* house = new ZELHouse(from, to, nullptr, 1874);
        house->ComputeScreenBounds();
        return house;
    }
    static std::vector<ZELHouseAttachment*> Attachments()
    {
        std::vector<ZELHouseAttachment*> found;
        for (ZELGrobj* object : TheObjectList)
            if (auto* a = dynamic_cast<ZELHouseAttachment*>(object))
                found.push_back(a);
        return found;
    }
    static std::size_t NoHouseMessages()
    {
        std::size_t count = 0;
        for (const GuiScript::MessageBoxRecord& box : GuiScript::MessageBoxes())
            count += box.kind == "InfoBox" && box.text == NoHouseMessage;
        return count;
    }
    void PressWith(std::uint16_t tool, float x, float y)
    {
        view->setacttool(tool);
        Click(At(x, y));
    }
};

// fails if a tool makes another kind, plays another sound, or puts it on another wall
TEST_F(AttachmentTools, EachToolPutsItsKindOnTheNearestWall)
{
    ZELHouse* house = HouseBetween({0, 0}, {30, 20});
    struct Case
    {
        std::uint16_t tool;
        const char* type;
        const char* sound;
        float width;
        float raised;
    } cases[] = {
        {1738, "Window", "window.wav", 3, 0},   {1877, "Window", "window.wav", 3, 11.66f},
        {1739, "Door", "door.wav", 3, 0},       {1768, "Steps", "stairs.wav", 3, 0},
        {1740, "Drainpipe", "build.wav", 0.5f, 0}, {1878, "Garage Door", "garagedr.wav", 16, 0},
        {1766, "Garage Door", "garagedr.wav", 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        sounds.played.clear();
        view->SetModified(false);
        // 2 ft north of the north wall, a quarter of the way along it.
        PressWith(c.tool, 7.5f, 22);
        const std::vector<ZELHouseAttachment*> made = Attachments();
        ASSERT_EQ(made.size(), 1u);
        ZELHouseAttachment* a = made[0];
        EXPECT_STREQ(a->TypeName(), c.type);
        EXPECT_EQ(a->GetHouse(), house);
        EXPECT_EQ(a->GetSide(), 1u);
        EXPECT_FLOAT_EQ(ToFloat(a->GetLocation()), 0.25f);
        EXPECT_FLOAT_EQ(ToFloat(a->GetAttachmentWidth()), c.width);
        EXPECT_FLOAT_EQ(ToFloat(a->GetHeightOffGround()), c.raised);
        EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
        EXPECT_TRUE(a->IsSelected());
        EXPECT_TRUE(view->IsModified());
        EXPECT_EQ(house->Attachments(), made);
        delete a;
    }
    EXPECT_EQ(NoHouseMessages(), 0u);
}

// fails if the 50 ft rule lets 50 ft itself pass, or a refused press makes or sounds anything
TEST_F(AttachmentTools, OnlyAHouseCloserThanFiftyFeetTakesTheAttachment)
{
    view->setacttool(1739);
    GuiScript::AnswerMessageBox(RET_OK);
    Click(At(0, 10));
    EXPECT_EQ(NoHouseMessages(), 1u) << "no house at all";

    struct Case
    {
        float eastWall;
        bool attached;
    } cases[] = {{-49.9f, true}, {-50.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eastWall);
        DeleteAllObjects();
        GuiScript::Reset();
        sounds.played.clear();
        HouseBetween({c.eastWall - 30, 0}, {c.eastWall, 20});
        if (!c.attached)
            GuiScript::AnswerMessageBox(RET_OK);
        PressWith(1739, 0, 10);
        EXPECT_EQ(Attachments().size(), c.attached ? 1u : 0u);
        EXPECT_EQ(NoHouseMessages(), c.attached ? 0u : 1u);
        EXPECT_EQ(sounds.played.empty(), !c.attached);
    }
}

// fails if a tie goes to the later house, a press inside misses the walls, a garage is passed over,
// a house without walls is a candidate, or a double click makes a second attachment
TEST_F(AttachmentTools, TheNearestWallOfTheEarlierHouseOrGarage)
{
    ZELHouse* west = HouseBetween({0, 0}, {10, 20});
    HouseBetween({20, 0}, {30, 20});
    PressWith(1738, 15, 10);
    ASSERT_EQ(Attachments().size(), 1u);
    EXPECT_EQ(Attachments()[0]->GetHouse(), west);
    EXPECT_EQ(Attachments()[0]->GetSide(), 2u);

    // Inside the west house, nearest its south wall.
    PressWith(1739, 5, 1);
    ASSERT_EQ(west->Attachments().size(), 2u);
    EXPECT_EQ(west->Attachments().back()->GetSide(), 3u);

    DeleteAllObjects();
    auto* empty = new ZELHouse;
    empty->AddToDesign();
    auto* garage = new ZELGarage({0, 0}, {12, 10}, nullptr);
    view->setacttool(1878);
    DoubleClick(At(6, 11));
    ASSERT_EQ(Attachments().size(), 1u);
    EXPECT_EQ(Attachments()[0]->GetHouse(), garage);
    EXPECT_EQ(NoHouseMessages(), 0u);
}

// fails if an attachment draws nothing on the plan, or its selection mark does not come off again
TEST_F(AttachmentTools, AnAttachmentShowsOnItsWallAndItsSelectionInverts)
{
    WriteBrush("door.bmp", RasterColor{200, 40, 40});
    HouseBetween({0, 0}, {30, 20});
    const Point mark = At(15, 20.2f);
    const Color before = Painted().GetPixel(mark.X(), mark.Y());
    PressWith(1739, 15, 22);
    ASSERT_EQ(Attachments().size(), 1u);
    ZELHouseAttachment* door = Attachments()[0];
    ASSERT_TRUE(door->IsSelected());
    const Color selected = Painted().GetPixel(mark.X(), mark.Y());
    door->Deselect(view.get());
    const Color shown = Shown().GetPixel(mark.X(), mark.Y());
    EXPECT_NE(shown, before) << "the door's mark on the wall";
    EXPECT_NE(selected, shown) << "selected, the mark is inverted";
    EXPECT_EQ(Painted().GetPixel(mark.X(), mark.Y()), shown);
}

} // namespace
