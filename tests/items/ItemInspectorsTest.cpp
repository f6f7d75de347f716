// The inspectors the program installs for the object bases: what Inspect opens, and the common fill
// and OK of flags and prices.
#include "InspectorSupport.h"
#include "ItemInspectorDialogBase.h"
#include "ItemInspectors.h"
#include "ZELGrobj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Sundial : public ZELGrobj
{
public:
    Sundial(double ours, double yours)
    {
        SetPrice(ours);
        mYourPrice = yours;
    }
    const char* TypeName() const override { return "Sundial"; }
    ZELGrobj* Clone() const override { return new Sundial(*this); }
    void DrawPlan(const Rectangle&, OutputDevice*) override {}
    void AddToScene(r3d::Scene*) override {}
    void AddMaterials(ZELEstimateSink*) override {}
    void SetYourPrice(double price) override
    {
        writes.push_back(price);
        ZELGrobj::SetYourPrice(price);
    }
    std::vector<double> writes;
};

using ItemInspectorsTest = inspector_test::InspectorTest;

} // namespace

// Inspect of an object without an inspector of its own reaches the item inspector; fails while no
// inspectors are installed, when Inspect does nothing.
TEST_F(ItemInspectorsTest, InspectOpensTheItemInspectorUnderTheTypeName)
{
    EXPECT_EQ(TheInspectors, &TheItemInspectors);
    Sundial dial(0, 0);
    GuiScript::AnswerDialog(0);
    dial.Inspect();
    ASSERT_EQ(GuiScript::Dialogs().size(), 1u);
    EXPECT_EQ(GuiScript::Dialogs()[0].resourceId, 1000u);
    EXPECT_EQ(GuiScript::Dialogs()[0].title, "Sundial Inspector");
}

// The price the field shows and what OK writes: the user's price when set, else the estimate; a field
// still on the estimate writes nothing, and 0 gives the estimate back.
TEST_F(ItemInspectorsTest, PriceShownAndWrittenByTheCommonRule)
{
    struct Case
    {
        double ours, yours;
        bool shown;
        std::int64_t showsCents;
        std::int64_t entersCents; // -1: left as shown
        std::vector<double> writes;
    };
    const Case cases[] = {
        {0, 0, false, 0, -1, {}},      {120, 0, true, 12000, -1, {}}, {120, 0, true, 12000, 9500, {95}},
        {120, 80, true, 8000, 0, {0}}, {120, 80, true, 8000, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ours) + " / " + std::to_string(c.yours));
        Sundial dial(c.ours, c.yours);
        view.marks = 0;
        bool shown = !c.shown;
        std::int64_t shows = -1;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<ItemInspectorDialogBase&>(d);
            shown = inspector.priceField.IsVisible();
            shows = inspector.priceField.GetValue();
            if (c.entersCents >= 0)
                inspector.priceField.SetValue(c.entersCents);
            inspector.okButton.Click();
        });
        dial.Inspect();
        EXPECT_EQ(shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(shows, c.showsCents);
        }
        EXPECT_EQ(dial.writes, c.writes);
        EXPECT_EQ(view.marks, c.writes.empty() ? 0 : 1) << "a change marks the design modified once";
    }
}

// The boxes show the opposite of the flags; OK writes a changed flag and Cancel nothing.
TEST_F(ItemInspectorsTest, ShoppingListAndLockBoxesWriteTheFlagsOnOkOnly)
{
    for (short button : {1, 0}) {
        Sundial dial(0, 0);
        dial.SetExisting(true);
        bool shopping = true, locked = true;
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& inspector = static_cast<ItemInspectorDialogBase&>(d);
            shopping = inspector.shoppingListBox.IsChecked();
            locked = inspector.lockBox.IsChecked();
            inspector.shoppingListBox.Check(true);
            inspector.lockBox.Check(true);
            if (button == 1)
                inspector.okButton.Click();
            else
                inspector.cancelButton.Click();
        });
        dial.Inspect();
        EXPECT_FALSE(shopping) << "an existing item is not on the shopping list";
        EXPECT_FALSE(locked);
        EXPECT_EQ(dial.IsExisting(), button == 0) << button;
        EXPECT_EQ(dial.IsMoveable(), button == 0) << button;
    }
}
