// The inspector of the windows, doors, garage doors, drainpipes and steps: what it shows, what its
// OK writes, its notes, and the house inspector it opens on the attachment's own house.
#include "AttachmentInspectorDialog.h"
#include "InspectorSupport.h"
#include "NoteDialog.h"
#include "ZELDoor.h"
#include "ZELDrainpipe.h"
#include "ZELGarageDoor.h"
#include "ZELHouse.h"
#include "ZELSteps.h"
#include "ZELWindow.h"

#include <functional>
#include <memory>

using namespace inspector_test;

namespace {

class AttachmentInspector : public InspectorTest
{
protected:
    AttachmentInspector() : house(new ZELHouse({0, 0}, {40, 25}, nullptr, 1874)) {}
    ~AttachmentInspector() override { delete house; }

    // The attachment's record, as its house writes it.
    static std::string RecordOf(ZELHouseAttachment& a)
    {
        TheRecordCounter = 0;
        std::ostringstream out;
        a.WriteAttachment(out);
        return out.str();
    }

    ZELHouse* house;
};

// fails if a kind opens another inspector, or the inspector shows a price or a shopping-list box,
// which attachments do not have
TEST_F(AttachmentInspector, EveryKindOpensItWithoutPriceOrShoppingList)
{
    const std::function<ZELHouseAttachment*()> kinds[] = {
        [&] { return new ZELWindow(house, 1, 0.5f, nullptr, true); },
        [&] { return new ZELDoor(house, 1, 0.5f, nullptr); },
        [&] { return new ZELGarageDoor(house, 1, 0.5f, nullptr, 1); },
        [&] { return new ZELDrainpipe(house, 1, 0.5f, nullptr); },
        [&] { return new ZELSteps(house, 1, 0.5f, nullptr); },
    };
    for (const auto& make : kinds) {
        std::unique_ptr<ZELHouseAttachment> attachment(make());
        SCOPED_TRACE(attachment->TypeName());
        // Even a price of its own, from a design file, is not shown.
        attachment->SetPrice(40);
        attachment->SetMoveable(false);
        double raised = -1;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<AttachmentInspectorDialog&>(d);
            EXPECT_FALSE(inspector.priceLabel.IsVisible());
            EXPECT_FALSE(inspector.priceField.IsVisible());
            EXPECT_FALSE(inspector.shoppingListBox.IsVisible());
            EXPECT_TRUE(inspector.heightAboveGroundField.IsVisible());
            EXPECT_TRUE(inspector.houseButton.IsVisible());
            EXPECT_TRUE(inspector.lockBox.IsChecked());
            raised = inspector.heightAboveGroundField.GetFeet();
        });
        attachment->Inspect();
        ASSERT_EQ(GuiScript::Dialogs().size(), 1u);
        EXPECT_EQ(GuiScript::Dialogs()[0].resourceId, 1033u);
        EXPECT_EQ(GuiScript::Dialogs()[0].title, std::string(attachment->TypeName()) + " Inspector");
        EXPECT_FLOAT_EQ(float(raised), attachment->GetHeightOffGround().ToFloat());
        GuiScript::Reset();
    }
}

// fails if OK writes what did not change, misses what did, converts metres otherwise than at 3.279
// feet each, or touches the flags and prices the inspector does not show
TEST_F(AttachmentInspector, OkWritesTheHeightAndTheLockThatChanged)
{
    struct Case
    {
        const char* name;
        int metric;
        const char* typed; // null: the field left as it was
        bool lock;
        float raised;
        bool moveable;
        int marks;
    } cases[] = {
        {"nothing changed", 0, nullptr, false, 11.66f, true, 0},
        {"nothing changed, metric", 1, nullptr, false, 11.66f, true, 0},
        {"raised", 0, "2.5", false, 2.5f, true, 1},
        {"raised in metres", 1, "0.5", false, 1.6395f, true, 1},
        {"locked", 0, nullptr, true, 11.66f, false, 1},
        {"both", 0, "0", true, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheMetricFlag = c.metric;
        ZELWindow window(house, 2, 0.4f, nullptr, true);
        window.SetExisting(true);
        window.SetPrice(12.345);
        const std::string before = RecordOf(window);
        view.marks = 0;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<AttachmentInspectorDialog&>(d);
            if (c.typed != nullptr)
                inspector.heightAboveGroundField.SetText(c.typed);
            inspector.lockBox.Check(c.lock);
            inspector.okButton.Click();
        });
        window.Inspect();
        EXPECT_EQ(GuiScript::Dialogs().back().result, 1);
        EXPECT_FLOAT_EQ(window.GetHeightOffGround().ToFloat(), c.raised);
        EXPECT_EQ(window.IsMoveable(), c.moveable);
        EXPECT_TRUE(window.IsExisting()) << "the hidden box writes nothing";
        EXPECT_EQ(window.GetOurPrice(), 12.345);
        EXPECT_EQ(view.marks, c.marks);
        if (c.marks == 0) {
            EXPECT_EQ(RecordOf(window), before);
        }
        GuiScript::Reset();
    }
}

// fails if "House Inspector..." opens an inspector on anything but the attachment's own house, or
// the attachment inspector does not go on as it was afterwards
TEST_F(AttachmentInspector, TheHouseButtonInspectsTheOwnHouse)
{
    ZELHouse other({100, 0}, {140, 25}, nullptr, 1874);
    ZELDoor door(house, 1, 0.5f, nullptr);
    ZELGrobj* inspected = nullptr;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& inspector = static_cast<AttachmentInspectorDialog&>(d);
        inspector.heightAboveGroundField.SetText("3");
        inspector.houseButton.Click();
        EXPECT_EQ(inspector.heightAboveGroundField.GetFeet(), 3.0);
        inspector.okButton.Click();
    });
    GuiScript::AnswerDialog(
        0, [&](ModalDialog& d) { inspected = static_cast<HowToDialog&>(d).GetInspectedObject(); });
    door.Inspect();
    EXPECT_EQ(inspected, house);
    // Each dialog is recorded as it ends: the house's first.
    ASSERT_EQ(GuiScript::Dialogs().size(), 2u);
    EXPECT_EQ(GuiScript::Dialogs()[0].title, "House Inspector");
    EXPECT_EQ(GuiScript::Dialogs()[1].resourceId, 1033u);
    EXPECT_EQ(GuiScript::Dialogs()[1].result, 1);
    EXPECT_FLOAT_EQ(door.GetHeightOffGround().ToFloat(), 3.0f);
}

// fails if notes confirmed in their dialog are lost when the inspector is cancelled
TEST_F(AttachmentInspector, NotesAreKeptWhenTheInspectorIsCancelled)
{
    ZELSteps steps(house, 3, 0.5f, nullptr);
    view.marks = 0;
    GuiScript::AnswerDialog(0, [](ModalDialog& d) {
        auto& inspector = static_cast<AttachmentInspectorDialog&>(d);
        inspector.heightAboveGroundField.SetText("4");
        inspector.notesButton.Click();
        inspector.cancelButton.Click();
    });
    GuiScript::AnswerDialog(0, [](ModalDialog& d) {
        auto& notes = static_cast<NoteDialog&>(d);
        notes.noteEdit.SetText("brick treads next spring");
        notes.okButton.Click();
    });
    steps.Inspect();
    EXPECT_EQ(steps.GetNotes(), "brick treads next spring");
    EXPECT_EQ(view.marks, 1);
    EXPECT_FLOAT_EQ(steps.GetHeightOffGround().ToFloat(), 0.0f) << "cancelled";
}

} // namespace
