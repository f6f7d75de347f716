// Every dialog field with limits, in feet and in metres, as the user meets it: the least and the
// greatest value it takes, typed in and pressed through OK, reach the object or setting as that
// length; one step beyond either is refused and holds OK up. A limit in metres is the limit in feet
// rounded inward to the field's step, so that no length it takes lies beyond what the object takes.
#include "RunningProgram.h"

#include "GridSpacingDialog.h"
#include "HedgeInspectorDialog.h"
#include "KeyCode.h"
#include "LandscapeSizeDialog.h"
#include "PlantInspectorDialog.h"
#include "RecordingSoundSink.h"
#include "ShadowCasterDialog.h"
#include "SoundService.h"
#include "SprinklerInspectorDialog.h"
#include "ZELGroundGrid.h"
#include "ZELHedgeGrobj.h"
#include "ZELLandscape.h"
#include "ZELPlantGrobj.h"
#include "ZELSprinklerHead.h"

#include <functional>
#include <string>

namespace {

class FieldLimitsRoad : public programtest::RunningProgram
{
protected:
    FieldLimitsRoad() { SoundService::SetBeepSink(&sounds); }
    ~FieldLimitsRoad() override { SoundService::SetBeepSink(nullptr); }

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
    // The one object of the design the test placed (selected by its tool).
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
D& LimitDialog(ModalDialog& d)
{
    return dynamic_cast<D&>(d);
}

} // namespace

// fails if a limit converted to metres is rounded outward (the sprinkler's least range of 1 ft shown
// and taken as 0 m, its coverage gone and RADIUS 0 saved) or to whole units that leave the greatest
// lengths out of reach (99 and 100 ft of range in metres), or if a field takes a value beyond its limits
TEST_F(FieldLimitsRoad, EachFieldTakesItsLimitsAndRefusesAStepBeyondInFeetAndMetres)
{
    const auto nothing = [] {};
    const auto sprinkler = [] { Drag(1758, {30, 30}, {30, 30}); };
    const auto tree = [] { Drag(1705, {30, 40}, {30, 40}); };
    const auto hedge = [] { Drag(1717, {12, 40}, {32, 40}); };
    const auto landscape = [] { return TheLandscape->GetBounds().Size(); };
    const LimitCase cases[] = {
        {"Landscape Size's length", nothing, 1404,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<LandscapeSizeDialog>(d).lengthField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<LandscapeSizeDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<LandscapeSizeDialog>(d).cancelButton; },
         [&] { return double(landscape().y.ToFloat()); }, {"5", "500", "4", "501", 5, 500},
         {"2", "152", "1", "153", 2 * 3.279, 152 * 3.279}, 1},
        {"Landscape Size's width", nothing, 1404,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<LandscapeSizeDialog>(d).widthField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<LandscapeSizeDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<LandscapeSizeDialog>(d).cancelButton; },
         [&] { return double(landscape().x.ToFloat()); }, {"5", "500", "4", "501", 5, 500},
         {"2", "152", "1", "153", 2 * 3.279, 152 * 3.279}, 1},
        {"Grid Spacing's top view grid", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<GridSpacingDialog>(d).gridSpacingField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<GridSpacingDialog>(d).cancelButton; },
         [] { return double(View().GetGridSpacing().ToFloat()); }, {"0.1", "10.0", "0.0", "10.1", 0.1, 10},
         {"0.04", "3.04", "0.03", "3.05", 0.04 * 3.279, 3.04 * 3.279}},
        {"Grid Spacing's snap-to grid", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<GridSpacingDialog>(d).snapSpacingField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<GridSpacingDialog>(d).cancelButton; },
         [] { return double(View().GetSnapSpacing().ToFloat()); }, {"5", "100", "4", "101", 5, 100},
         {"1.53", "30.49", "1.52", "30.50", 1.53 * 3.279, 30.49 * 3.279}},
        {"Grid Spacing's ground quality", nothing, 1406,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<GridSpacingDialog>(d).groundQualityField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<GridSpacingDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<GridSpacingDialog>(d).cancelButton; },
         [] { return double(TheLandscape->Grid().Resolution()); }, {"20", "100", "19", "101", 20, 100},
         {"20", "100", "19", "101", 20, 100}},
        {"Shadow Caster's latitude", nothing, 2001,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<ShadowCasterDialog>(d).latitudeField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<ShadowCasterDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<ShadowCasterDialog>(d).cancelButton; },
         [] { return double(TheLandscape->GetLatitude()); }, {"-90", "90", "-91", "91", -90, 90},
         {"-90", "90", "-91", "91", -90, 90}},
        {"a sprinkler's Range", sprinkler, 1208,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<SprinklerInspectorDialog>(d).rangeField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<SprinklerInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<SprinklerInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELSprinklerHead>()->GetRadius()); }, {"1", "100", "0", "101", 1, 100},
         {"0.31", "30.80", "0.30", "30.81", 1, 100}},
        {"a sprinkler's X", sprinkler, 1208,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<SprinklerInspectorDialog>(d).xField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<SprinklerInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<SprinklerInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELSprinklerHead>()->GetPosition().x.ToFloat()); },
         {"0.00", "99999.99", "-0.01", "100000.00", 0, 99999.99},
         {"0.00", "30497.09", "-0.01", "30497.10", 0, 30497.09 * 3.279}},
        {"a tree's age", tree, 1208,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<PlantInspectorDialog>(d).ageField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<PlantInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<PlantInspectorDialog>(d).cancelButton; },
         [] { return double(Placed<ZELPlantGrobj>()->GetAge()); }, {"0", "1000", "-1", "1001", 0, 1000},
         {"0", "1000", "-1", "1001", 0, 1000}},
        {"a hedge's spacing", hedge, 1208,
         [](ModalDialog& d) -> SpinField& { return LimitDialog<HedgeInspectorDialog>(d).spacingField; },
         [](ModalDialog& d) -> Button& { return LimitDialog<HedgeInspectorDialog>(d).okButton; },
         [](ModalDialog& d) -> Button& { return LimitDialog<HedgeInspectorDialog>(d).cancelButton; },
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
