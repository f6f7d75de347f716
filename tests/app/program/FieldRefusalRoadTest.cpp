// The dialogs' number, money, date and time fields as the user meets them: a value a field cannot
// take, typed in and left by Tab or pressed through OK, is told (the beep and, in the status line,
// what the field takes), the field keeps the focus, and the dialog stays open until Cancel. Every field
// with limits, in feet and in metres, takes its least and its greatest value through OK and refuses a
// step beyond either; a limit in metres is the limit in feet rounded inward to the field's step, so
// that no length it takes lies beyond what the object takes.
#include "RunningProgram.h"

#include "GridSpacingDialog.h"
#include "GrowthOverTimeDialog.h"
#include "HedgeInspectorDialog.h"
#include "HouseInspectorDialog.h"
#include "KeyCode.h"
#include "LandscapeSizeDialog.h"
#include "PlantInspectorDialog.h"
#include "RecordingSoundSink.h"
#include "ShadowCasterDialog.h"
#include "ShoppingListItemRow.h"
#include "ShoppingListWindow.h"
#include "SoundService.h"
#include "SprinklerInspectorDialog.h"
#include "StatusLine.h"
#include "ZELGroundGrid.h"
#include "ZELHedgeGrobj.h"
#include "ZELLandscape.h"
#include "ZELPlantGrobj.h"
#include "ZELSprinklerHead.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class FieldRefusalRoad : public programtest::RunningProgram
{
protected:
    FieldRefusalRoad() { SoundService::SetBeepSink(&sounds); }
    ~FieldRefusalRoad() override { SoundService::SetBeepSink(nullptr); }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            TheApp.Reschedule(true);
    }
    // Clicked into, the whole text selected and the text typed over it.
    static void Type(SpinField& field, const std::string& text)
    {
        field.GrabFocus();
        GuiScript::SendKey(field, KeyCode(KEY_A, KEY_MOD1));
        GuiScript::SendText(field, text);
    }
    static void Click(Window& button)
    {
        GuiScript::SendClick(button);
        Settle();
    }
    static std::string StatusText() { return TheStatusLine != nullptr ? TheStatusLine->GetStatusText() : ""; }
    // Clicks a row of the list: its editors open on it.
    static void ClickRow(ShoppingListWindow& list, const ShoppingListRow& row)
    {
        ShoppingListBox& box = list.GetListBox();
        GuiScript::SendMouse(box, GuiScript::MouseAction::Press, box.LogicToPixel(Point(5, row.GetTop() + 2)));
        GuiScript::SendMouse(box, GuiScript::MouseAction::Release, box.LogicToPixel(Point(5, row.GetTop() + 2)));
    }
    // The list with each entry's lines shown, as the user shows them.
    static void ShowDetail(ShoppingListWindow& list)
    {
        if (!list.showDetailBox.IsChecked())
            Click(list.showDetailBox);
    }
    // The price editor, opened on the first priced line of the list.
    static SpinField& OpenFirstItemRow(ShoppingListWindow& list)
    {
        ShowDetail(list);
        for (const ShoppingListRow* row : list.GetListBox().GetShownRows())
            if (dynamic_cast<const ShoppingListItemRow*>(row) != nullptr) {
                ClickRow(list, *row);
                break;
            }
        return list.GetListBox().GetPriceEditor();
    }

    // The one object of its kind in the design, placed by the test.
    template <class T>
    static T* Placed()
    {
        for (ZELGrobj* o : Objects())
            if (auto* found = dynamic_cast<T*>(o))
                return found;
        return nullptr;
    }

    RecordingSoundSink sounds;
};

struct Case
{
    const char* name;
    std::function<void()> place; // the object the dialog inspects, placed and selected
    std::uint16_t command;
    std::function<SpinField&(ModalDialog&)> field;
    std::function<Window&(ModalDialog&)> ok;
    std::function<Window&(ModalDialog&)> cancel;
    const char* refused;
    const char* told;
};

// What a field takes in one unit: the texts typed, and what the object or setting then holds.
struct FieldLimits
{
    const char* least;
    const char* greatest;
    const char* belowLeast;
    const char* aboveGreatest;
    double leastHeld;
    double greatestHeld;
};

struct LimitCase
{
    const char* name;
    std::function<void()> place; // the object the dialog inspects, placed and selected
    std::uint16_t command;
    std::function<SpinField&(ModalDialog&)> field;
    std::function<Button&(ModalDialog&)> ok;
    std::function<Button&(ModalDialog&)> cancel;
    std::function<double()> held; // the value the field writes, as the object or setting holds it
    FieldLimits feet;
    FieldLimits metres;
    int questions = 0; // message boxes an accepted value asks, answered No
};

template <class D>
D& As(ModalDialog& d)
{
    return dynamic_cast<D&>(d);
}

} // namespace

// fails if any of these fields puts the old value back, or clamps, without a beep or a word, or lets
// OK close the dialog over the value
TEST_F(FieldRefusalRoad, EveryDialogFieldTellsWhatItTakesAndKeepsTheFocus)
{
    const auto nothing = [] {};
    const Case cases[] = {
        {"Landscape Size's length", nothing, 1404,
         [](ModalDialog& d) -> SpinField& { return As<LandscapeSizeDialog>(d).lengthField; },
         [](ModalDialog& d) -> Window& { return As<LandscapeSizeDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<LandscapeSizeDialog>(d).cancelButton; }, "501",
         "Enter a value from 5 ft to 500 ft"},
        {"Grid Spacing's ground quality", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return As<GridSpacingDialog>(d).groundQualityField; },
         [](ModalDialog& d) -> Window& { return As<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<GridSpacingDialog>(d).cancelButton; }, "30",
         "Enter 20, 50 or 100"},
        {"Shadow Caster's date", nothing, 2001,
         [](ModalDialog& d) -> SpinField& { return As<ShadowCasterDialog>(d).dateField; },
         [](ModalDialog& d) -> Window& { return As<ShadowCasterDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<ShadowCasterDialog>(d).cancelButton; }, "30/02/1998",
         "Enter a date as day/month/year, such as 21/06/1998"},
        {"Shadow Caster's time", nothing, 2001,
         [](ModalDialog& d) -> SpinField& { return As<ShadowCasterDialog>(d).timeField; },
         [](ModalDialog& d) -> Window& { return As<ShadowCasterDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<ShadowCasterDialog>(d).cancelButton; }, "24:30",
         "Enter a time from 00:00 to 23:59"},
        {"Shadow Caster's latitude", nothing, 2001,
         [](ModalDialog& d) -> SpinField& { return As<ShadowCasterDialog>(d).latitudeField; },
         [](ModalDialog& d) -> Window& { return As<ShadowCasterDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<ShadowCasterDialog>(d).cancelButton; }, "91",
         "Enter a value from -90 to 90"},
        {"Growth Over Time's years", nothing, 2002,
         [](ModalDialog& d) -> SpinField& { return As<GrowthOverTimeDialog>(d).yearsField; },
         [](ModalDialog& d) -> Window& { return As<GrowthOverTimeDialog>(d).updateButton; },
         [](ModalDialog& d) -> Window& { return As<GrowthOverTimeDialog>(d).exitButton; }, "150",
         "Enter a value from 0 to 100"},
        {"a sprinkler's Range", [] { Drag(1758, {30, 30}, {30, 30}); }, 1208,
         [](ModalDialog& d) -> SpinField& { return As<SprinklerInspectorDialog>(d).rangeField; },
         [](ModalDialog& d) -> Window& { return As<SprinklerInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<SprinklerInspectorDialog>(d).cancelButton; }, "0",
         "Enter a value from 1 ft to 100 ft"},
        {"a house's height", [] { Drag(1874, {40, 40}, {70, 60}); }, 1208,
         [](ModalDialog& d) -> SpinField& { return As<HouseInspectorDialog>(d).heightField; },
         [](ModalDialog& d) -> Window& { return As<HouseInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<HouseInspectorDialog>(d).cancelButton; }, "-2",
         "Enter a value from 0.00 ft to 99999.99 ft"},
        {"the shopping list's Your Price", [] { Drag(1728, {10, 10}, {30, 25}); }, 1313,
         [](ModalDialog& d) -> SpinField& { return OpenFirstItemRow(As<ShoppingListWindow>(d)); },
         [](ModalDialog& d) -> Window& { return As<ShoppingListWindow>(d).okButton; },
         [](ModalDialog& d) -> Window& { return As<ShoppingListWindow>(d).cancelButton; }, "-5",
         "Enter a value from \xA3" "0.00 to \xA3" "100000.00"},
    };
    EXPECT_TRUE(Run([&] {
        NewDesign();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.place();
            bool ran = false;
            GuiScript::AnswerDialog(77, [&](ModalDialog& d) {
                ran = true;
                d.Show();
                Settle();
                SpinField& field = c.field(d);
                ASSERT_TRUE(field.IsVisible());
                sounds.beeps = 0;

                Type(field, c.refused);
                GuiScript::SendKey(field, KeyCode(KEY_TAB));
                Settle();
                EXPECT_EQ(sounds.beeps, 1) << "leaving the field";
                EXPECT_EQ(StatusText(), c.told);
                EXPECT_TRUE(field.HasFocus());
                EXPECT_EQ(field.GetText(), c.refused);

                ShowStatusText("");
                Click(c.ok(d));
                EXPECT_EQ(sounds.beeps, 2) << "pressing OK";
                EXPECT_EQ(StatusText(), c.told);
                EXPECT_TRUE(d.IsVisible()) << "OK closed the dialog";
                EXPECT_TRUE(field.HasFocus());
                Click(c.cancel(d));
            });
            ASSERT_TRUE(Choose(c.command));
            EXPECT_TRUE(ran);
            ASSERT_FALSE(GuiScript::Dialogs().empty());
            EXPECT_EQ(GuiScript::Dialogs().back().result, 0) << "ended by Cancel";
        }
    }));
}

// fails if a click on another row ends the edit of a price the editor cannot take, dropping it
TEST_F(FieldRefusalRoad, ShoppingListKeepsARefusedPriceOnItsRow)
{
    EXPECT_TRUE(Run([&] {
        NewDesign();
        Drag(1728, {10, 10}, {30, 25});
        Drag(1728, {40, 10}, {60, 25});
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            auto& list = As<ShoppingListWindow>(d);
            d.Show();
            Settle();
            ShowDetail(list);
            std::vector<const ShoppingListRow*> items;
            for (const ShoppingListRow* row : list.GetListBox().GetShownRows())
                if (dynamic_cast<const ShoppingListItemRow*>(row) != nullptr)
                    items.push_back(row);
            ASSERT_GE(items.size(), 2u);
            ClickRow(list, *items[0]);
            SpinField& price = list.GetListBox().GetPriceEditor();
            ASSERT_EQ(list.GetListBox().GetEditedRow(), items[0]);
            sounds.beeps = 0;
            Type(price, "-5");
            ClickRow(list, *items[1]);
            Settle();
            EXPECT_EQ(sounds.beeps, 1);
            EXPECT_EQ(StatusText(), "Enter a value from \xA3" "0.00 to \xA3" "100000.00");
            EXPECT_EQ(list.GetListBox().GetEditedRow(), items[0]) << "the edit moved on";
            EXPECT_EQ(price.GetText(), "-5");
            Type(price, "12.50");
            ClickRow(list, *items[1]);
            EXPECT_EQ(list.GetListBox().GetEditedRow(), items[1]);
            EXPECT_EQ(sounds.beeps, 1);
            Click(list.cancelButton);
        });
        ASSERT_TRUE(Choose(1313)) << "Features > Shopping List...";
    }));
}

// fails if a limit converted to metres is rounded outward (the sprinkler's least range of 1 ft shown
// and taken as 0 m, its coverage gone and RADIUS 0 saved) or to whole units that leave the greatest
// lengths out of reach (99 and 100 ft of range in metres), or if a field takes a value beyond its limits
TEST_F(FieldRefusalRoad, EachFieldTakesItsLimitsAndRefusesAStepBeyondInFeetAndMetres)
{
    const auto nothing = [] {};
    const auto sprinkler = [] { Drag(1758, {30, 30}, {30, 30}); };
    const auto tree = [] { Drag(1705, {30, 40}, {30, 40}); };
    const auto hedge = [] { Drag(1717, {12, 40}, {32, 40}); };
    const auto landscape = [] { return TheLandscape->GetBounds().Size(); };
    const LimitCase cases[] = {
        {"Landscape Size's length", nothing, 1404,
         [](ModalDialog& d) -> SpinField& { return As<LandscapeSizeDialog>(d).lengthField; },
         [](ModalDialog& d) -> Button& { return As<LandscapeSizeDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<LandscapeSizeDialog>(d).cancelButton; },
         [&] { return double(landscape().y.ToFloat()); }, {"5", "500", "4", "501", 5, 500},
         {"2", "152", "1", "153", 2 * 3.279, 152 * 3.279}, 1},
        {"Landscape Size's width", nothing, 1404,
         [](ModalDialog& d) -> SpinField& { return As<LandscapeSizeDialog>(d).widthField; },
         [](ModalDialog& d) -> Button& { return As<LandscapeSizeDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<LandscapeSizeDialog>(d).cancelButton; },
         [&] { return double(landscape().x.ToFloat()); }, {"5", "500", "4", "501", 5, 500},
         {"2", "152", "1", "153", 2 * 3.279, 152 * 3.279}, 1},
        {"Grid Spacing's top view grid", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return As<GridSpacingDialog>(d).gridSpacingField; },
         [](ModalDialog& d) -> Button& { return As<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<GridSpacingDialog>(d).cancelButton; },
         [] { return double(View().GetGridSpacing().ToFloat()); }, {"0.1", "10.0", "0.0", "10.1", 0.1, 10},
         {"0.04", "3.04", "0.03", "3.05", 0.04 * 3.279, 3.04 * 3.279}},
        {"Grid Spacing's snap-to grid", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return As<GridSpacingDialog>(d).snapSpacingField; },
         [](ModalDialog& d) -> Button& { return As<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<GridSpacingDialog>(d).cancelButton; },
         [] { return double(View().GetSnapSpacing().ToFloat()); }, {"5", "100", "4", "101", 5, 100},
         {"1.53", "30.49", "1.52", "30.50", 1.53 * 3.279, 30.49 * 3.279}},
        {"Grid Spacing's ground quality", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return As<GridSpacingDialog>(d).groundQualityField; },
         [](ModalDialog& d) -> Button& { return As<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<GridSpacingDialog>(d).cancelButton; },
         [] { return double(TheLandscape->Grid().Resolution()); }, {"20", "100", "19", "101", 20, 100},
         {"20", "100", "19", "101", 20, 100}},
        {"Shadow Caster's latitude", nothing, 2001,
         [](ModalDialog& d) -> SpinField& { return As<ShadowCasterDialog>(d).latitudeField; },
         [](ModalDialog& d) -> Button& { return As<ShadowCasterDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<ShadowCasterDialog>(d).cancelButton; },
         [] { return double(TheLandscape->GetLatitude()); }, {"-90", "90", "-91", "91", -90, 90},
         {"-90", "90", "-91", "91", -90, 90}},
        {"a sprinkler's Range", sprinkler, 1208,
         [](ModalDialog& d) -> SpinField& { return As<SprinklerInspectorDialog>(d).rangeField; },
         [](ModalDialog& d) -> Button& { return As<SprinklerInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<SprinklerInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELSprinklerHead>()->GetRadius()); }, {"1", "100", "0", "101", 1, 100},
         {"0.31", "30.80", "0.30", "30.81", 1, 100}},
        {"a sprinkler's X", sprinkler, 1208,
         [](ModalDialog& d) -> SpinField& { return As<SprinklerInspectorDialog>(d).xField; },
         [](ModalDialog& d) -> Button& { return As<SprinklerInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<SprinklerInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELSprinklerHead>()->GetPosition().x.ToFloat()); },
         {"0.00", "99999.99", "-0.01", "100000.00", 0, 99999.99},
         {"0.00", "30497.09", "-0.01", "30497.10", 0, 30497.09 * 3.279}},
        {"a tree's age", tree, 1208,
         [](ModalDialog& d) -> SpinField& { return As<PlantInspectorDialog>(d).ageField; },
         [](ModalDialog& d) -> Button& { return As<PlantInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<PlantInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELPlantGrobj>()->GetAge()); }, {"0", "1000", "-1", "1001", 0, 1000},
         {"0", "1000", "-1", "1001", 0, 1000}},
        {"a hedge's spacing", hedge, 1208,
         [](ModalDialog& d) -> SpinField& { return As<HedgeInspectorDialog>(d).spacingField; },
         [](ModalDialog& d) -> Button& { return As<HedgeInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return As<HedgeInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELHedgeGrobj>()->GetSpacing()); },
         {"0.01", "99999.99", "0.00", "100000.00", 0.01, 99999.99},
         {"0.01", "30497.09", "0.00", "30497.10", 0.01 * 3.279, 30497.09 * 3.279}},
    };
    EXPECT_TRUE(Run([&] {
        for (const bool metric : {false, true}) {
            UseUnits(metric);
            for (const LimitCase& c : cases) {
                const FieldLimits& limits = metric ? c.metres : c.feet;
                SCOPED_TRACE(std::string(c.name) + (metric ? " in metres" : " in feet"));
                NewDesign();
                c.place();
                // The least and the greatest value: taken, OK closes the dialog.
                for (const auto& [typed, held] : {std::pair{limits.least, limits.leastHeld},
                                                  std::pair{limits.greatest, limits.greatestHeld}}) {
                    SCOPED_TRACE(typed);
                    GuiScript::AnswerDialog(77, [&](ModalDialog& d) {
                        d.Show();
                        Settle();
                        Type(c.field(d), typed);
                        for (int i = 0; i < c.questions; ++i)
                            GuiScript::AnswerMessageBox(RET_NO);
                        GuiScript::SendClick(c.ok(d));
                        Settle();
                    });
                    ASSERT_TRUE(Choose(c.command));
                    ASSERT_FALSE(GuiScript::Dialogs().empty());
                    EXPECT_EQ(GuiScript::Dialogs().back().result, 1) << "OK took the value";
                    EXPECT_NEAR(c.held(), held, 1e-3 * std::max(1.0, std::abs(held)));
                    EXPECT_EQ(GuiScript::PendingAnswers(), 0u);
                }
                // A step beyond either: refused with a beep, the dialog stays open until Cancel.
                for (const char* typed : {limits.belowLeast, limits.aboveGreatest}) {
                    SCOPED_TRACE(typed);
                    sounds.beeps = 0;
                    GuiScript::AnswerDialog(77, [&](ModalDialog& d) {
                        d.Show();
                        Settle();
                        Type(c.field(d), typed);
                        GuiScript::SendClick(c.ok(d));
                        Settle();
                        EXPECT_TRUE(d.IsVisible()) << "OK closed the dialog over the value";
                        GuiScript::SendClick(c.cancel(d));
                        Settle();
                    });
                    ASSERT_TRUE(Choose(c.command));
                    EXPECT_EQ(GuiScript::Dialogs().back().result, 0) << "ended by Cancel";
                    EXPECT_GE(sounds.beeps, 1);
                    EXPECT_NEAR(c.held(), limits.greatestHeld, 1e-3 * std::max(1.0, std::abs(limits.greatestHeld)));
                }
            }
        }
    }));
}
