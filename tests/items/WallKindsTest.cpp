// The construction kinds beside the fence: retaining and garden walls, edgings, gates, railings and
// trellises. Their constructions with plan colours and 3D looks, every estimate of the examples line
// by line, the trellis's priced line, the How-To topics, the inspector's rows, and the solid walls
// standing in their surface looks.
#include "ConstructionInspectorDialog.h"
#include "EditCommands.h"
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "ModelOwner.h"
#include "RecordingSoundSink.h"
#include "SoundService.h"
#include "ZELEdging.h"
#include "ZELGardenWall.h"
#include "ZELGate.h"
#include "ZELHowToSink.h"
#include "ZELLandscape.h"
#include "ZELObjectList.h"
#include "ZELRailing.h"
#include "ZELRetainingWall.h"
#include "ZELSurfaceMaterialTable.h"
#include "ZELTrellis.h"

#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"
#include "Scene.h"
#include "Texture.h"

#include <filesystem>
#include <functional>
#include <memory>

using namespace inspector_test;

namespace {

// One line of an entry: a note, or a material with its quantity and qualifier.
struct WallKindLine
{
    // WN and WM fill these four fields by position, so their order matters as much as their names.
    // A note carries material -1 and quantity 0, and a material carries an empty note, which lets
    // ExpectWallEntry compare all four fields of either sort alike.
    std::string note; // empty for a material
    int material = -1;
    double quantity = 0;
    std::string qualifier;
};

// Records what AddMaterials sends, in the order it arrives, without judging it. An entry arrives
// as BeginItem, then notes and materials, then EndItem; a priced line arrives through AddItemLine
// alone. The two ways land in separate lists, so a test can also prove that the other way was not
// taken.
class WallKindEntry : public ZELEstimateSink
{
public:
    void BeginItem(const std::string& heading, ZELGrobj* object) override
    {
        // Headings are collected rather than overwritten, so a kind that opens two entries by
        // mistake shows up as a list of two.
        headings.push_back(heading);
        owners.push_back(object);
    }
    void AddNote(const std::string& text) override { lines.push_back({text, -1, 0, ""}); }
    void AddMaterial(int id, double quantity, const char* qualifier) override
    {
        // A qualifier may arrive as nullptr, and building a std::string from a null pointer is
        // undefined. It is stored as empty text, so it compares equal to a WM written without a
        // qualifier.
        lines.push_back({"", id, quantity, qualifier ? qualifier : ""});
    }
    void AddItemLine(const std::string& text, const std::string& unit, double quantity, ZELGrobj* object) override
    {
        // The three values are joined into one string to be compared at once. std::to_string
        // prints six decimals, so one trellis ends in "|each|1.000000".
        items.push_back(text + "|" + unit + "|" + std::to_string(quantity));
        owners.push_back(object);
    }
    void EndItem() override { ++ends; }
    std::vector<std::string> headings;
    std::vector<WallKindLine> lines;
    std::vector<std::string> items;
    // Filled by both BeginItem and AddItemLine, so one entry or one priced line each leaves
    // exactly one owner here.
    std::vector<ZELGrobj*> owners;
    // Counts the closing calls: an entry must bring it to 1, while a priced line opens no entry
    // and leaves it at 0.
    int ends = 0;
};

// Spells an expected note with the same -1, 0 and empty qualifier that AddNote records; changing
// one of the two means changing the other.
WallKindLine WN(const std::string& text)
{
    return {text, -1, 0, ""};
}
// Spells an expected material. The qualifier is compared to the letter, including the leading
// space in texts such as " (cap)".
WallKindLine WM(int id, double quantity, const char* qualifier = "")
{
    return {"", id, quantity, qualifier};
}

// A run of the kind through the given corners, a midpoint between each two, with its TYPE, HEIGHT
// and WIDTH.
template <typename Kind>
class WallRunOf : public Kind
{
public:
    // Sets the run's points directly instead of going through the two-point constructors that
    // ToolsMakeTheirDefaults tries, so a run can have several corners and a TYPE no tool would
    // give. The outline is recalculated after the points are in place, since it is derived from
    // them.
    WallRunOf(const std::vector<ZELVector2>& corners, int type, float height, float width)
    {
        // The base class depends on the template parameter, so its members are found only through
        // this->; a bare mPolyline would not compile.
        this->mPolyline = RunThroughCorners(corners);
        this->RecalcOutline();
        this->SetType(type);
        this->SetHeight(height);
        this->SetWidth(width);
    }
};

using WallMaker = std::function<std::unique_ptr<ZELWallGrobj>(const std::vector<ZELVector2>&, int, float, float)>;

// Hides the kind behind one function type, so a single table can mix retaining walls, gates and
// trellises. Each call builds a fresh wall that the caller owns.
template <typename Kind>
WallMaker WallKindMaker()
{
    // The lambda captures nothing, so a maker can be copied into many cases and called long after
    // WallKindMaker has returned.
    return [](const std::vector<ZELVector2>& corners, int type, float height, float width) {
        return std::unique_ptr<ZELWallGrobj>(new WallRunOf<Kind>(corners, type, height, width));
    };
}

// Gives each test its own landscape and beep recorder and installs them as the global ones. The
// globals hold plain pointers to members of this fixture, so the destructor must take them back
// before those members die.
class WallKinds : public InspectorTest
{
protected:
    // Runs once per suite rather than once per test. WallKindScene inherits it, so a run of both
    // suites calls RegisterItemKinds twice in one process.
    static void SetUpTestSuite() { RegisterItemKinds(); }
    WallKinds()
    {
        // The installed handler does nothing with the text it is given; the destructor removes it
        // again, so it does not outlast the test.
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        SetTheLandscape(&landscape);
        SoundService::SetBeepSink(&beeps);
    }
    ~WallKinds() override
    {
        // The objects go first, while the landscape and the beep sink are still installed.
        // Clearing the globals earlier would make the objects disappear without the surroundings
        // they lived in.
        DeleteAllObjects();
        SoundService::SetBeepSink(nullptr);
        SetTheLandscape(nullptr);
        GuiScript::SetUnscriptedHandler(nullptr);
    }
    // Members are destroyed after the destructor's body has run, so both are still alive while the
    // body deletes the objects and resets the pointers to them.
    ZELLandscape landscape;
    RecordingSoundSink beeps;
};

// The notes the walls share, spelled once.
const std::string WallKindAssumes3High = "Note: List below assumes a 3' high wall even though you specified a different height.";
// Expected at 10 ft, which rounds up to two sections of 8 ft, but not at 24 ft, which is exactly
// three. The wood retaining wall words the same idea differently and spells its notes out in its
// own case.
const std::string WallKindMultiples8 = "Note: Program uses multiples of 8' in estimate and rounds up to the next multiple.";
// The counterpart for kinds counted in sections of 10 ft: the brick garden wall of 25 ft and the
// wood edging of 14 ft expect it.
const std::string WallKindMultiples10 = "Note: Program uses multiples of 10' in estimate and rounds up to the next multiple.";
// Comes directly after the rounding note and only together with it in these cases: a run whose
// length needs no rounding has neither.
const std::string WallKindEachSegment = "Note: This approximation is used separately for each segment of the object.";
const std::string WallKindAllenBlock = "Note: The estimated price is based upon the Allen Block system.";
const std::string WallKindForms = "Note: The materials used for forms may vary depending on layout.";
const std::string WallKindFootings = "Note: Footings may need to be deeper in different conditions.";
const std::string WallKindStoneVaries = "Note: The cost of stone may vary widely.";
// Shared by the stone retaining wall and the stone garden wall. Both leave it out when the width
// is 16 inches, which the cases write as 16.0f / 12.0f feet.
const std::string WallKindStone16 = "Note: List below assumes a 16'' wide wall at base even though you specified a different width.";

// The materials for n sections of 8 ft. Most grow with n, material 118 stays at 12, and 61 and 62
// have a fixed part on top. For 24 ft, n is 3: 72 of 116, 12 of 118, 8 * 3 + 2 = 26 of 61 and 96 *
// 3 + 24 = 312 of 62.
std::vector<WallKindLine> WallKindGravityStack(int n)
{
    return {WM(100, 0.15 * n), WM(116, 24 * n), WM(118, 12), WM(117, 6 * n), WM(76, 3 * n, " (fasten cap)"),
            WM(61, 8 * n + 2), WM(104, n, " (backfill at wall & at drain pipe)"), WM(62, 96 * n + 24)};
}

// Puts the notes of a case in front of a shared list. The first list is taken by value, so it can
// be extended and returned while the caller's own stays as it was.
std::vector<WallKindLine> WallKindJoin(std::vector<WallKindLine> a, const std::vector<WallKindLine>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One wall to build and the complete entry expected of it. The lines are a full list in order, so
// a note or material too many fails just as a missing one does.
struct WallEstimateCase
{
    // Names the case in a failure message; nothing is compared with it.
    const char* what;
    WallMaker make;
    // Two corners make one segment and three make two. That matters because some kinds round each
    // segment up by itself.
    std::vector<ZELVector2> corners;
    int type;
    float height;
    float width;
    const char* heading;
    std::vector<WallKindLine> lines;
};

// Builds the wall, lets it write its entry into a recorder and compares the whole of it. A failed
// ASSERT here leaves this function only, so the calling loop still goes on to the next case.
void ExpectWallEntry(const WallEstimateCase& c)
{
    SCOPED_TRACE(c.what);
    std::unique_ptr<ZELWallGrobj> wall = c.make(c.corners, c.type, c.height, c.width);
    WallKindEntry entry;
    wall->AddMaterials(&entry);
    ASSERT_EQ(entry.headings, std::vector<std::string>{c.heading});
    // The entry must name the wall itself as its owner, not a null pointer or another object.
    EXPECT_EQ(entry.owners, std::vector<ZELGrobj*>{wall.get()});
    EXPECT_EQ(entry.ends, 1);
    EXPECT_TRUE(entry.items.empty());
    // This has to be an ASSERT: the loop below reads both lists by the same index, and a shorter
    // recorded list would be read past its end.
    ASSERT_EQ(entry.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        // Shows the note's text, or the id for a material, so a failure tells which expected line
        // was meant without counting.
        SCOPED_TRACE(testing::Message() << "line " << i << ": " << c.lines[i].note << c.lines[i].material);
        EXPECT_EQ(entry.lines[i].note, c.lines[i].note);
        EXPECT_EQ(entry.lines[i].material, c.lines[i].material);
        // Allows for the last few bits of a double, because the expected products, such as 40 *
        // 0.125 * 0.2051851851851852, may be multiplied in another order than the wall does it.
        EXPECT_DOUBLE_EQ(entry.lines[i].quantity, c.lines[i].quantity);
        EXPECT_EQ(entry.lines[i].qualifier, c.lines[i].qualifier);
    }
}

} // namespace

// Every construction's name, plan pen and 3D surface, and the fallbacks of a TYPE outside the
// list: fails on a row of a kind's table shifted, a colour swapped or a fallback not the kind's.
TEST_F(WallKinds, ConstructionsNameColourAndLook)
{
    // What a kind must answer for one TYPE. The count belongs to the kind, so it is the same in
    // each row of that kind, including rows whose TYPE is outside the list.
    struct Case
    {
        WallMaker make;
        int type;
        const char* name;
        ColorName colour;
        int surface;
        int count;
    };
    // A TYPE outside the list gives surface 0 in each kind tried, but the plan colour is the
    // kind's own: light gray for a retaining wall, light red for a garden wall, cyan for an
    // edging, green for a gate. The gate's type 4 is green as well, so there only the name tells
    // the two apart.
    const Case cases[] = {
        {WallKindMaker<ZELRetainingWall>(), 0, "Wood", ColorName::Brown, 88, 4},
        {WallKindMaker<ZELRetainingWall>(), 1, "Brick Veneer", ColorName::Red, 38, 4},
        {WallKindMaker<ZELRetainingWall>(), 2, "Gravity-Stack Concrete", ColorName::LightGray, 23, 4},
        {WallKindMaker<ZELRetainingWall>(), 3, "Stone", ColorName::Gray, 72, 4},
        {WallKindMaker<ZELRetainingWall>(), 4, "*Bad Type*", ColorName::LightGray, 0, 4},
        {WallKindMaker<ZELGardenWall>(), 0, "Brick", ColorName::Red, 38, 3},
        {WallKindMaker<ZELGardenWall>(), 1, "Stone", ColorName::Gray, 72, 3},
        {WallKindMaker<ZELGardenWall>(), 2, "Concrete Block", ColorName::LightGray, 23, 3},
        {WallKindMaker<ZELGardenWall>(), 3, "*Bad Type*", ColorName::LightRed, 0, 3},
        {WallKindMaker<ZELEdging>(), 0, "Wood", ColorName::Brown, 88, 4},
        {WallKindMaker<ZELEdging>(), 1, "Concrete", ColorName::LightGray, 2, 4},
        {WallKindMaker<ZELEdging>(), 2, "Brick", ColorName::Red, 38, 4},
        {WallKindMaker<ZELEdging>(), 3, "Stone", ColorName::Gray, 15, 4},
        {WallKindMaker<ZELEdging>(), -1, "*Bad Type*", ColorName::Cyan, 0, 4},
        {WallKindMaker<ZELGate>(), 0, "Wood", ColorName::Yellow, 0, 5},
        {WallKindMaker<ZELGate>(), 4, "White Picket", ColorName::Green, 0, 5},
        {WallKindMaker<ZELGate>(), 5, "*Bad Type*", ColorName::Green, 0, 5},
        {WallKindMaker<ZELRailing>(), 1, "Wrought Iron", ColorName::Brown, 0, 2},
        {WallKindMaker<ZELTrellis>(), 0, "Wooden", ColorName::Brown, 0, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZELWallGrobj> wall = c.make({{0, 0}, {10, 0}}, c.type, 3, 1);
        SCOPED_TRACE(testing::Message() << wall->TypeName() << " type " << c.type);
        // The name is asked for by number, while the pen and the surface below are taken from the
        // TYPE stored in the wall. A row therefore also fails when SetType does not keep an odd
        // value such as -1.
        EXPECT_EQ(wall->GetTypeName(c.type), c.name);
        EXPECT_EQ(wall->PlanColor(), c.colour);
        EXPECT_EQ(int(wall->SurfaceMaterialId()), c.surface);
        EXPECT_EQ(wall->GetTypeCount(), c.count);
        // A wall that was given no name of its own shows the name of its kind.
        EXPECT_EQ(wall->DisplayName(), wall->TypeName());
    }
}

// The tools' values: fails when a kind is made with another layer, size or construction.
TEST_F(WallKinds, ToolsMakeTheirDefaults)
{
    struct Case
    {
        // A function rather than a finished wall, so each wall is built inside the loop, one at a
        // time, with the fixture's landscape already installed.
        std::function<ZELWallGrobj*()> make;
        const char* typeName;
        int layer;
        float height, width;
        int type;
    };
    // Only the two end points are handed over; layer, sizes and construction must all come from
    // the kind's own constructor.
    const Case cases[] = {
        {[] { return new ZELRetainingWall({10, 10}, {30, 10}, nullptr); }, "Retaining Wall", 30, 3, 1, 2},
        {[] { return new ZELGardenWall({10, 10}, {30, 10}, nullptr); }, "Garden Wall", 31, 3, 1, 0},
        {[] { return new ZELEdging({10, 10}, {30, 10}, nullptr); }, "Edging", 5, 0.25f, 0.6666667f, 2},
        {[] { return new ZELGate({10, 10}, {30, 10}, nullptr); }, "Gate", 38, 4, 0.33f, 3},
        {[] { return new ZELRailing({10, 10}, {30, 10}, nullptr); }, "Railing", 37, 4, 0.33f, 0},
        {[] { return new ZELTrellis({10, 10}, {30, 10}, nullptr); }, "Trellis", 39, 7, 0.33f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        std::unique_ptr<ZELWallGrobj> wall(c.make());
        EXPECT_EQ(std::string(wall->TypeName()), c.typeName);
        EXPECT_EQ(wall->GetLayer(), c.layer);
        EXPECT_EQ(wall->GetMask(), 1u);
        // Compared exactly, without tolerance, so the kind has to hold the very float written in
        // the table. For an edging's width that is 0.6666667f, the float nearest to 8 inches.
        EXPECT_EQ(wall->GetHeight().ToFloat(), c.height);
        EXPECT_EQ(wall->GetWidth().ToFloat(), c.width);
        EXPECT_EQ(wall->GetType(), c.type);
        EXPECT_EQ(wall->GetThickness(), 8);
        // Nothing in this test adds the wall to the list, so finding it there proves that the
        // constructor did.
        EXPECT_TRUE(TheObjectList.Contains(wall.get()));
    }
}

// The retaining wall's examples: the default wall of 24 ft, the same at 10 ft with the rounding
// notes and the fixed corner blocks, the stone wall proportional to its length, the wood wall's own
// wording and its width note, the brick veneer's list, a file's TYPE outside the list.
TEST_F(WallKinds, RetainingWallEstimates)
{
    const WallMaker wall = WallKindMaker<ZELRetainingWall>();
    // Retaining walls are counted in sections of 8 ft. The wood list of 12 ft is for two sections:
    // 2 * 2 + 1 = 5 posts and 6 * 2 = 12 sides, against 3 and 6 for one. The gravity-stack wall 4
    // ft high keeps the quantities of one 3 ft section and only gains notes, the height note
    // before the width note.
    const WallEstimateCase cases[] = {
        {"default of 24 ft", wall, {{0, 0}, {24, 0}}, 2, 3, 1, "24'x3' Gravity-Stack Concrete Retaining Wall",
         WallKindJoin({WN(WallKindAllenBlock)}, WallKindGravityStack(3))},
        {"default of 10 ft", wall, {{0, 0}, {10, 0}}, 2, 3, 1, "10'x3' Gravity-Stack Concrete Retaining Wall",
         WallKindJoin({WN(WallKindMultiples8), WN(WallKindEachSegment), WN(WallKindAllenBlock)}, WallKindGravityStack(2))},
        {"gravity-stack 4 ft high and 2 ft wide", wall, {{0, 0}, {8, 0}}, 2, 4, 2,
         "8'x4' Gravity-Stack Concrete Retaining Wall",
         WallKindJoin({WN(WallKindAssumes3High), WN("Note: List below assumes 12'' wide blocks even though you specified a different width."),
               WN(WallKindAllenBlock)},
              WallKindGravityStack(1))},
        {"stone of 40 ft", wall, {{0, 0}, {40, 0}}, 3, 3, 16.0f / 12.0f, "40'x3' Stone Retaining Wall",
         {WN(WallKindStoneVaries), WM(131, 10), WM(110, 40 * 0.125 * 0.2051851851851852, " (4\" layer)")}},
        {"stone of the default width", wall, {{0, 0}, {8, 0}, {8, 8}}, 3, 3, 1, "16'x3' Stone Retaining Wall",
         {WN(WallKindStone16), WN(WallKindStoneVaries), WM(131, 4), WM(110, 2 * 0.2051851851851852, " (4\" layer)")}},
        {"wood of the default width", wall, {{0, 0}, {12, 0}}, 0, 3, 1, "12'x3' Wood Retaining Wall",
         {WN("Note: Program uses multiples of 8' in calculation and rounds up to next multiple."),
          WN("Note: This is approximation is used separately for each segment of the object."),
          WN("Note: List below assumes a 7.25'' wide capped wall even though you specified a different width."),
          WM(18, 10), WM(0, 5, " (post)"), WM(13, 2, " (cap)"), WM(9, 12, " (side)"), WM(67, 4), WM(61, 18),
          WM(104, 1, " (at drain pipe)"), WM(62, 108), WM(105, 16, " (post anchor)")}},
        {"wood capped 7.25 inches", wall, {{0, 0}, {8, 0}}, 0, 3, 7.25f / 12.0f, "8'x3' Wood Retaining Wall",
         {WM(18, 5), WM(0, 3, " (post)"), WM(13, 1, " (cap)"), WM(9, 6, " (side)"), WM(67, 2), WM(61, 10),
          WM(104, 0.5, " (at drain pipe)"), WM(62, 60), WM(105, 8, " (post anchor)")}},
        {"brick veneer of 16 ft", wall, {{0, 0}, {16, 0}}, 1, 3, 1, "16'x3' Brick Veneer Retaining Wall",
         {WN("Note: Consider using ready mixed concrete for larger projects."), WN(WallKindFootings), WN(WallKindForms),
          WM(105, 6, " (footing)"), WM(99, 2, " (footing)"), WM(59, 4, " (forms)"), WM(18, 24), WM(68, 2, " (forms)"),
          WM(69, 2, " (forms)"), WM(115, 420), WM(111, 12), WM(112, 24), WM(121, 84), WM(122, 12), WM(120, 8),
          WM(82, 8), WM(113, 24, " (fill cores)"), WM(63, 72, " (waterproof membrane)"), WM(61, 18),
          WM(104, 1, " (at drain pipe)"), WM(79, 72), WM(62, 108)}},
        {"a file's type 4", wall, {{0, 0}, {8, 0}}, 4, 3.5f, 1, "8'x3' 6\" *Bad Type* Retaining Wall",
         {WN(WallKindAssumes3High)}},
    };
    // A failing case does not hide the ones after it, since each is checked in its own call.
    for (const WallEstimateCase& c : cases)
        ExpectWallEntry(c);
}

// The garden wall's examples: the default brick wall of 20 ft with its width note, the same at
// 25 ft with the rounding notes, the concrete block wall with and without its width note, the stone
// wall proportional to its length, a file's TYPE outside the list.
TEST_F(WallKinds, GardenWallEstimates)
{
    const WallMaker wall = WallKindMaker<ZELGardenWall>();
    // The double space before "even" is part of the expected text. Notes are compared letter by
    // letter, so tidying it here alone would fail the test.
    const std::string brickWidth =
        "Note: List below assumes a 4'' wide wall with 12'' pilasters  even though you specified a different width.";
    // The brick list for n sections of 10 ft, which need n + 1 pilasters because both ends have
    // one. For 20 ft, n is 2: 60 * 3 = 180 bricks for the pilasters, 150 * 2 = 300 for the wall,
    // and 5 * 2 + 1 = 11 of material 111.
    const auto brick = [](int n) {
        return std::vector<WallKindLine>{
            WN("Note: Consider using ready mixed concrete."), WN(WallKindFootings), WN(WallKindForms), WM(115, 60 * (n + 1), " (pilasters)"),
            WM(115, 150 * n, " (wall)"), WM(127, n + 1), WM(111, 5 * n + 1), WM(79, 20 * n), WM(81, n + 1),
            WM(100, 0.15 * n, " (leveling)"), WM(105, 10 * n + 2, " (footing)"), WM(57, 4 * n, " (forms)"),
            WM(18, 25 * n), WM(68, n)};
    };
    // The block list for n sections of 10 ft. Material 108 is ordered once for the whole wall: the
    // case with two segments of 10 ft expects 56 of 123 but still a single 108.
    const auto block = [](int n) {
        return std::vector<WallKindLine>{WN(WallKindAllenBlock), WN(WallKindForms), WN(WallKindFootings), WM(123, 28 * n), WM(125, 4 * n),
                                         WM(126, 8 * n), WM(111, 2 * n), WM(107, n), WM(108, 1), WM(81, 4 * n),
                                         WM(100, 0.5 * n), WM(59, n, " (footing form)"),
                                         WM(113, 12 * n, " (fill cores)"), WM(18, 25 * n), WM(68, n)};
    };
    // Stone is scaled by a tenth of the length, here 3, giving 4.5 of material 131 and 12 each of
    // 106 and 114.
    const double a30 = 0.1 * 30.0;
    // The stone wall 2 ft high expects the same quantities as the one 3 ft high, with the height
    // note to say so. A TYPE outside the list leaves the heading standing alone, without even a
    // note.
    const WallEstimateCase cases[] = {
        {"default of 20 ft", wall, {{0, 0}, {20, 0}}, 0, 3, 1, "20'x3' Brick Garden Wall",
         WallKindJoin({WN(brickWidth)}, brick(2))},
        {"default of 25 ft", wall, {{0, 0}, {25, 0}}, 0, 3, 1, "25'x3' Brick Garden Wall",
         WallKindJoin({WN(WallKindMultiples10), WN(WallKindEachSegment), WN(brickWidth)}, brick(3))},
        {"brick 4 inches wide", wall, {{0, 0}, {10, 0}}, 0, 3, 4.0f / 12.0f, "10'x3' Brick Garden Wall", brick(1)},
        {"concrete block 8 inches wide", wall, {{0, 0}, {10, 0}, {10, 10}}, 2, 3, 8.0f / 12.0f,
         "20'x3' Concrete Block Garden Wall", block(2)},
        {"concrete block of the default width", wall, {{0, 0}, {10, 0}}, 2, 3, 1, "10'x3' Concrete Block Garden Wall",
         WallKindJoin({WN("Note: List below assumes a 8'' wide wall even though you specified a different width.")}, block(1))},
        {"stone of 30 ft", wall, {{0, 0}, {30, 0}}, 1, 3, 16.0f / 12.0f, "30'x3' Stone Garden Wall",
         {WN(WallKindStoneVaries), WM(131, 1.5 * a30), WM(110, 1.385 * a30, " (mortar & levelling)"), WM(106, 4 * a30),
          WM(114, 4 * a30)}},
        {"stone 2 ft high", wall, {{0, 0}, {30, 0}}, 1, 2, 1, "30'x2' Stone Garden Wall",
         {WN(WallKindAssumes3High), WN(WallKindStone16), WN(WallKindStoneVaries), WM(131, 1.5 * a30),
          WM(110, 1.385 * a30, " (mortar & levelling)"), WM(106, 4 * a30), WM(114, 4 * a30)}},
        {"a file's type 3", wall, {{0, 0}, {10, 0}}, 3, 3, 1, "10'x3' *Bad Type* Garden Wall", {}},
    };
    for (const WallEstimateCase& c : cases)
        ExpectWallEntry(c);
}

// The edging's examples: the default brick edging of 25 ft, the bricks of 23.3 ft rounded up alone,
// the concrete and stone lists, the wood edging in whole timbers of 10 ft per segment with its
// rounding and width notes, a file's TYPE outside the list. The heading has no height.
TEST_F(WallKinds, EdgingEstimates)
{
    const WallMaker edging = WallKindMaker<ZELEdging>();
    const std::string eightInches = "Note: List below assumes a 8'' wide edging even though you specified a different width.";
    // Here t is a tenth of the length and is not rounded. The bricks are passed separately because
    // they alone come whole: 25 ft gives 30 * 2.5 = 75, while 23.3 ft gives about 69.9 and so 70.
    const auto brick = [&](double t, double bricks) {
        return std::vector<WallKindLine>{WN(WallKindForms),
                                         WM(115, bricks),
                                         WM(111, t),
                                         WM(105, 3 * t),
                                         WM(80, t),
                                         WM(78, 3 * t, " (support rebar)"),
                                         WM(110, 0.0512962962962963 * t),
                                         WM(55, 2 * t, " (forms)"),
                                         WM(18, 12 * t),
                                         WM(68, t)};
    };
    // The corner is stored as a float, and 23.3f widened to double is not quite 23.3. Writing 0.1
    // * 23.3 here would miss the wall's own figure by more than EXPECT_DOUBLE_EQ allows.
    const double t233 = 0.1 * double(23.3f);
    // The heading rounds to whole inches, so 23.3 ft reads 23' 4". Concrete expects one of
    // material 84 at both 10 and 20 ft, while the rest of its list doubles. Wood counts timbers
    // per segment: 14 ft needs two and gets the rounding notes, but two segments of exactly 10 ft
    // need two without them.
    const WallEstimateCase cases[] = {
        {"default of 25 ft", edging, {{0, 0}, {25, 0}}, 2, 0.25f, float(2.0 / 3.0), "25' Brick Edging", brick(2.5, 75)},
        {"brick of 23.3 ft", edging, {{0, 0}, {23.3f, 0}}, 2, 0.25f, float(2.0 / 3.0), "23' 4\" Brick Edging",
         brick(t233, 70)},
        {"brick 1 ft wide", edging, {{0, 0}, {10, 0}}, 2, 0.25f, 1, "10' Brick Edging",
         WallKindJoin({WN(eightInches)}, brick(1, 30))},
        {"concrete of 20 ft", edging, {{0, 0}, {20, 0}}, 1, 0.5f, 7.0f / 12.0f, "20' Concrete Edging",
         {WN(WallKindForms), WM(105, 4), WM(80, 2), WM(78, 6, " (support rebar)"), WM(110, 0.0512962962962963 * 2), WM(55, 4),
          WM(18, 24), WM(66, 2), WM(84, 1)}},
        {"concrete 8 inches wide", edging, {{0, 0}, {10, 0}}, 1, 0.5f, float(2.0 / 3.0), "10' Concrete Edging",
         {WN("Note: List below assumes a 7'' wide edging even though you specified a different width."), WN(WallKindForms),
          WM(105, 2), WM(80, 1), WM(78, 3, " (support rebar)"), WM(110, 0.0512962962962963), WM(55, 2), WM(18, 12),
          WM(66, 1), WM(84, 1)}},
        {"stone of 12 ft", edging, {{0, 0}, {12, 0}}, 3, 0.25f, float(2.0 / 3.0), "12' Stone Edging",
         {WN("Note: The cost of stone will vary."), WM(133, 15 * (0.1 * 12.0))}},
        // Timbers come whole: 14 ft is two of 10 ft, and the notes say so.
        {"wood of 14 ft", edging, {{0, 0}, {14, 0}}, 0, 0.25f, float(2.0 / 3.0), "14' Wood Edging",
         {WN(WallKindMultiples10), WN(WallKindEachSegment),
          WN("Note: List below assumes a 4'' wide edging even though you specified a different width."),
          WN("Note: Use of redwood will increase lumber cost by 50%."), WM(1, 2), WM(17, 10), WM(66, 0.5)}},
        {"wood 4 inches wide in two timbers", edging, {{0, 0}, {10, 0}, {10, 10}}, 0, 0.25f, 4.0f / 12.0f,
         "20' Wood Edging", {WN("Note: Use of redwood will increase lumber cost by 50%."), WM(1, 2), WM(17, 10), WM(66, 0.5)}},
        {"wood of 40 ft", edging, {{0, 0}, {40, 0}}, 0, 0.25f, 4.0f / 12.0f, "40' Wood Edging",
         {WN("Note: Use of redwood will increase lumber cost by 50%."), WM(1, 4), WM(17, 20), WM(66, 1)}},
        {"a file's type 4", edging, {{0, 0}, {10, 0}}, 4, 0.25f, 1, "10' *Bad Type* Edging", {}},
    };
    for (const WallEstimateCase& c : cases)
        ExpectWallEntry(c);
}

// The gate's list does not depend on its size; the wrought-iron and picket gates and the railing
// give their heading alone.
TEST_F(WallKinds, GateAndRailingEstimates)
{
    const WallMaker gate = WallKindMaker<ZELGate>();
    // One fixed list used for three gates of different sizes. Its first note names the only size
    // it was reckoned for, and that note stays even on the gate 9 ft wide and 3 ft high.
    const std::vector<WallKindLine> wood = {
        WN("Note: This is only valid for a 4' wide x 6' high gate"),
        WN("Note: Use of pressure treated lumber will decrease lumber cost by 50%."),
        WM(33, 2, " (frame & brace)"),
        WM(32, 2, " (frame)"),
        WM(38, 8, " (boards)"),
        WM(66, 0.5),
        WM(67, 0.5),
        WM(98, 2),
        WM(97, 1)};
    // The wood gate whose two corners coincide has the heading 0'x4' and still expects its full
    // list, unlike the walls and the edging in RunWithoutLengthOrdersNothing. The gate of 9 ft has
    // a middle corner, and its list is not doubled for the second leaf.
    const WallEstimateCase cases[] = {
        {"wood gate of 4 ft", gate, {{0, 0}, {4, 0}}, 0, 6, 0.33f, "4'x6' Wood Gate", wood},
        {"wood gate of 9 ft in two leaves", gate, {{0, 0}, {4.5f, 0}, {9, 0}}, 0, 3, 0.33f, "9'x3' Wood Gate", wood},
        {"wood gate of no length", gate, {{2, 2}, {2, 2}}, 0, 4, 0.33f, "0'x4' Wood Gate", wood},
        {"chain-link gate", gate, {{0, 0}, {4, 0}}, 1, 4, 0.33f, "4'x4' Chain Link Gate", {WM(96, 1)}},
        {"wrought-iron gate", gate, {{0, 0}, {4, 0}}, 2, 4, 0.33f, "4'x4' Wrought Iron Gate", {}},
        {"default picket gate", gate, {{0, 0}, {4, 0}}, 3, 4, 0.33f, "4'x4' Picket Gate", {}},
        {"a file's type 5", gate, {{0, 0}, {4, 0}}, 5, 4, 0.33f, "4'x4' *Bad Type* Gate", {}},
        {"wood railing", WallKindMaker<ZELRailing>(), {{0, 0}, {12, 0}}, 0, 3, 0.33f, "12'x3' Wood Railing", {}},
        {"iron railing", WallKindMaker<ZELRailing>(), {{0, 0}, {12, 0}}, 1, 4, 0.33f, "12'x4' Wrought Iron Railing", {}},
    };
    for (const WallEstimateCase& c : cases)
        ExpectWallEntry(c);
}

// A run too short to build orders nothing, not even the fixed corner blocks or the form release,
// and says why; the height note still stands before it.
TEST_F(WallKinds, RunWithoutLengthOrdersNothing)
{
    // The ends are about 0.005 ft apart rather than equal, so the case also covers a run that is
    // not exactly zero but too short to count. Its heading rounds to 0'.
    const std::vector<ZELVector2> none = {{5, 5}, {5.005f, 5}};
    // The garden wall is 2 ft high to bring out the height note before the refusal. The edging is
    // 1 ft wide, which would normally earn a width note, yet only the refusal is expected.
    const WallEstimateCase cases[] = {
        {"retaining wall", WallKindMaker<ZELRetainingWall>(), none, 2, 3, 1, "0'x3' Gravity-Stack Concrete Retaining Wall",
         {WN("Note: The retaining wall has no length, so no materials are estimated.")}},
        {"garden wall", WallKindMaker<ZELGardenWall>(), none, 2, 2, 1, "0'x2' Concrete Block Garden Wall",
         {WN(WallKindAssumes3High), WN("Note: The garden wall has no length, so no materials are estimated.")}},
        {"edging", WallKindMaker<ZELEdging>(), none, 1, 0.25f, 1, "0' Concrete Edging",
         {WN("Note: The edging has no length, so no materials are estimated.")}},
    };
    for (const WallEstimateCase& c : cases)
        ExpectWallEntry(c);
}

// The trellis is one line "each" priced by its own prices, in no entry; its text names its type
// even when the file's type is outside the list.
TEST_F(WallKinds, TrellisIsOnePricedLine)
{
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        // The segments of 20 and 4 ft are added up, which gives the 24' in the text below. The
        // count stays at one for the whole run, not one per segment.
        WallRunOf<ZELTrellis> trellis({{0, 0}, {20, 0}, {20, 4}}, type, 7, 0.33f);
        WallKindEntry entry;
        trellis.AddMaterials(&entry);
        EXPECT_TRUE(entry.headings.empty());
        EXPECT_TRUE(entry.lines.empty());
        // Together with the empty headings this proves that no entry was opened or closed around
        // the line.
        EXPECT_EQ(entry.ends, 0);
        const std::string name = type == 0 ? "Wooden" : "*Bad Type*";
        EXPECT_EQ(entry.items, std::vector<std::string>{"24'x7' " + name + " Trellis|each|" + std::to_string(1.0)});
        // Only AddItemLine can have filled this list, since no heading was recorded; the line must
        // therefore carry the trellis itself.
        EXPECT_EQ(entry.owners, std::vector<ZELGrobj*>{&trellis});
    }
}

// Each kind's How-To topics in their order, as the inspector's menu lists them.
TEST_F(WallKinds, HowToTopics)
{
    struct Case
    {
        WallMaker make;
        std::vector<std::string> topics;
    };
    // In each kind tried, the help page comes after the articles, and a railing has nothing but
    // that page.
    const Case cases[] = {
        {WallKindMaker<ZELRetainingWall>(),
         {"Retaining Walls|retaining_walls", "Landscaping Slopes|landscaping_slopes",
          "Does Your Yard Slope?|does_your_yard_slope", "Improving Drainage|improving_drainage",
          "Working with Pros|working_with_pros", "Rough Grading|rough_grading", "Help#6300"}},
        {WallKindMaker<ZELGardenWall>(), {"Garden Walls|garden_walls", "Buffering Noise|buffering_noise", "Help#6300"}},
        {WallKindMaker<ZELGate>(),
         {"Fences|fences", "How Big to Make It?|how_big_to_make_it", "How to Buy Materials|how_to_buy_materials",
          "Help#6300"}},
        {WallKindMaker<ZELRailing>(), {"Help#6300"}},
        {WallKindMaker<ZELEdging>(), {"Edgings|edgings", "Help#6300"}},
        {WallKindMaker<ZELTrellis>(), {"Buffering Wind|buffering_wind", "Help#6300"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZELWallGrobj> wall = c.make({{0, 0}, {10, 0}}, 0, 3, 1);
        SCOPED_TRACE(wall->TypeName());
        TopicRecorder topics;
        wall->AddHowToTopics(&topics);
        // Comparing whole lists also checks the order, which is the order of the menu.
        EXPECT_EQ(topics.topics, c.topics);
    }
}

// The walls and the edging show their width row in the inspector, the gate, railing and trellis
// not; each lists its own constructions with its TYPE chosen, and OK writes a new choice and width.
TEST_F(WallKinds, InspectorRows)
{
    struct Case
    {
        WallMaker make;
        int type;
        // Whether the kind shows its width row. It decides both what the dialog must look like and
        // whether the wall's width may change on OK.
        bool width;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {WallKindMaker<ZELRetainingWall>(), 2, true, {"Wood", "Brick Veneer", "Gravity-Stack Concrete", "Stone"}},
        {WallKindMaker<ZELGardenWall>(), 0, true, {"Brick", "Stone", "Concrete Block"}},
        {WallKindMaker<ZELEdging>(), 2, true, {"Wood", "Concrete", "Brick", "Stone"}},
        {WallKindMaker<ZELGate>(), 3, false, {"Wood", "Chain Link", "Wrought Iron", "Picket", "White Picket"}},
        {WallKindMaker<ZELRailing>(), 0, false, {"Wood", "Wrought Iron"}},
        {WallKindMaker<ZELTrellis>(), 0, false, {"Wooden"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZELWallGrobj> wall = c.make({{0, 0}, {10, 0}}, c.type, 3, 1);
        SCOPED_TRACE(wall->TypeName());
        // Both flags start with the wrong answer, and chosen starts at -1. If the dialog never
        // opened, the checks after Inspect would fail instead of passing on leftover values.
        bool width = !c.width, height = false;
        std::string title, length;
        std::vector<std::string> types;
        int chosen = -1;
        // The answer has to be registered before Inspect is called, because the dialog is modal
        // and is worked from inside that call. The lambda writes into this iteration's locals by
        // reference, so it must run while they exist.
        GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
            // The cast is not checked at run time; it relies on the wall's Inspect opening a
            // ConstructionInspectorDialog.
            auto& inspector = static_cast<ConstructionInspectorDialog&>(d);
            title = inspector.GetText();
            width = inspector.widthField.IsVisible();
            height = inspector.heightField.IsVisible();
            length = inspector.areaLabel.GetText() + " " + inspector.areaText.GetText();
            for (std::uint16_t i = 0; i < inspector.typeList.GetEntryCount(); ++i)
                types.push_back(inspector.typeList.GetEntry(i));
            // Read before the next line selects another entry, otherwise it would show the test's
            // own choice and not the wall's TYPE.
            chosen = inspector.typeList.GetSelectEntryPos();
            // Picks the last construction, which differs from the wall's TYPE in each case except
            // the trellis. The list must have at least one entry, or the position would wrap round
            // to 65535.
            inspector.typeList.SelectEntryPos(std::uint16_t(types.size() - 1));
            // Each wall starts 1 ft wide, so 0.5 is a real change wherever the row is shown.
            if (inspector.widthField.IsVisible())
                inspector.widthField.SetFeet(0.5);
            inspector.okButton.Click();
        });
        // The marks are set back for each kind, so only those made by the coming Inspect are
        // counted.
        view.marks = 0;
        wall->Inspect();
        EXPECT_EQ(title, std::string(wall->TypeName()) + " Inspector");
        EXPECT_EQ(width, c.width);
        EXPECT_TRUE(height);
        EXPECT_EQ(length, "Length: 10'");
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(chosen, c.type);
        // The last entry's position is the new TYPE: a gate goes from 3 to 4, while a trellis
        // stays at 0.
        EXPECT_EQ(wall->GetType(), int(c.types.size()) - 1);
        // A hidden width row keeps the width; a shown one writes the width typed.
        EXPECT_EQ(wall->GetWidth().ToFloat(), c.width ? 0.5f : 1.0f);
        // The trellis's one construction is chosen already: OK then writes and marks nothing.
        EXPECT_EQ(view.marks > 0, int(c.types.size()) - 1 != c.type || c.width);
    }
}

namespace {

// The solid walls in 3D: the surface looks' textures on the search path, the table filled.
class WallKindScene : public WallKinds
{
protected:
    WallKindScene()
    {
        // The library is opened before textures are created, and the search path is added before
        // the table is filled, so that the looks can find their texture files.
        r3d::RenderLibrary::Open();
        folder = std::filesystem::temp_directory_path() / "verdalis-wall-kind-looks";
        // An existing folder is no error, so later tests and runs use the same one and write the
        // same files again.
        std::filesystem::create_directories(folder);
        // These are the texture names that SolidWallsWearTheirConstruction expects. A new case
        // there with another texture needs its tag added here.
        for (const char* tag : {"defgrndt", "cement_t", "stonel1t", "concrtbt", "brickr2t", "stonew1t", "woodsm_t"})
            WriteTexture(tag);
        r3d::RenderLibrary::AddSearchPath(folder.string());
        FillMaterialTable();
        scene = r3d::Scene::Create();
    }
    ~WallKindScene() override
    {
        // Taken down in the reverse order of the constructor: the scene first, then the surface
        // materials, and the library they depend on last.
        r3d::Scene::Destroy(scene);
        DeleteSurfaceMaterials();
        r3d::RenderLibrary::Close();
    }
    // A separate void function because a fatal googletest assertion returns from where it stands,
    // which does not compile in a constructor.
    void WriteTexture(const std::string& tag)
    {
        // A tiny picture of 2 by 2 with all bits set is enough, since the test looks only at the
        // texture's name. The copy in memory is destroyed after writing, so only the file remains
        // for the library to load.
        r3d::Texture* t = r3d::Texture::Create(tag, 2, 2, {~0u, ~0u, ~0u, ~0u});
        ASSERT_TRUE(t->WriteImageFile((folder / (tag + ".tex")).string()));
        r3d::Texture::Destroy(t);
    }
    std::filesystem::path folder;
    r3d::Scene* scene = nullptr;
};

} // namespace

// The retaining wall, garden wall and edging stand as solid walls as high as HEIGHT in the texture
// of their construction, tagged with the wall; a TYPE outside the list wears the default look.
// Fails on a surface id of the wrong row or a wall built at another height.
TEST_F(WallKindScene, SolidWallsWearTheirConstruction)
{
    struct Case
    {
        WallMaker make;
        int type;
        float height;
        const char* texture;
    };
    // Together with the surface ids in ConstructionsNameColourAndLook this ties each number to a
    // picture: a wood retaining wall has surface 88 there and wears woodsm_t here. TYPE 9 and TYPE
    // -3 try both sides of the list, and both fall back to defgrndt.
    const Case cases[] = {
        {WallKindMaker<ZELRetainingWall>(), 0, 3, "woodsm_t"},   {WallKindMaker<ZELRetainingWall>(), 2, 3, "concrtbt"},
        {WallKindMaker<ZELRetainingWall>(), 3, 3, "stonew1t"},   {WallKindMaker<ZELRetainingWall>(), 9, 3, "defgrndt"},
        {WallKindMaker<ZELGardenWall>(), 0, 2.5f, "brickr2t"},   {WallKindMaker<ZELGardenWall>(), 2, 2.5f, "concrtbt"},
        {WallKindMaker<ZELEdging>(), 1, 0.25f, "cement_t"},      {WallKindMaker<ZELEdging>(), 3, 0.25f, "stonel1t"},
        {WallKindMaker<ZELEdging>(), -3, 0.25f, "defgrndt"},
    };
    for (const Case& c : cases) {
        // The run turns a corner, so pieces in two directions have to carry the right texture and
        // height.
        std::unique_ptr<ZELWallGrobj> wall = c.make({{0, 0}, {12, 0}, {12, 6}}, c.type, c.height, 0.5f);
        SCOPED_TRACE(testing::Message() << wall->TypeName() << " type " << c.type);
        const std::size_t before = scene->Clumps().size();
        wall->AddToScene(scene);
        // A wall adds exactly one clump to the scene, however many segments it has. The lines
        // below take the last clump as the wall's, which holds only if this is true.
        ASSERT_EQ(scene->Clumps().size(), before + 1);
        // The pieces are child clumps placed along the run.
        int polygons = 0;
        // Starting far beyond any real height lets the first vertex replace both. If no vertex
        // were visited, the height checks would fail on these values.
        float low = 1e9f, high = -1e9f;
        // A std::function, because the lambda must call itself for the child clumps and a lambda
        // declared with auto could not name itself. A failed ASSERT inside leaves only the clump
        // being visited.
        std::function<void(const r3d::Clump&)> visit = [&](const r3d::Clump& clump) {
            // Vertices are held in the clump's own coordinates. Without the world matrix, a piece
            // shifted by its parent would be measured at the wrong height.
            const r3d::AffineMatrix world = clump.WorldMatrix();
            for (int i = 0; i < clump.PolygonCount(); ++i) {
                ++polygons;
                const r3d::Material* material = clump.GetPolygon(i).material.get();
                ASSERT_NE(material, nullptr);
                ASSERT_NE(material->GetTexture(), nullptr);
                EXPECT_EQ(material->GetTexture()->Name(), c.texture);
                // Only vertices used by a polygon count, so a stray unused one cannot stretch the
                // measured height.
                for (int v : clump.GetPolygon(i).vertices) {
                    const float y = world.Apply(clump.GetVertex(v).position).y;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
            for (const r3d::Clump* child : clump.Children())
                visit(*child);
        };
        visit(*scene->Clumps().back());
        // A wall with no polygons would never reach the texture checks in the visit, so their
        // silence proves nothing without this line.
        EXPECT_GT(polygons, 0);
        EXPECT_EQ(ModelOwner(scene->Clumps().back()), wall.get()) << "a pick in 3D finds the wall";
        // The wall must stand on the ground at 0 and reach up to HEIGHT, so a wall that is centred
        // on the ground fails here even though its size is right.
        EXPECT_NEAR(low, 0.0f, 1e-4);
        EXPECT_NEAR(high, c.height, 1e-4);
    }
}
