// The creation step of the plan tools: the kind each tool id makes, from which points, announced by
// exactly one sound, and what short drags, clicks and drops come out as.
#include "CreationTools.h"
#include "ItemKinds.h"
#include "ShellGlobals.h"
#include "MouseEvent.h"
#include "PlanViewFixture.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "PlantTestRecords.h"
#include "PlantWalks.h"
#include "ZELPlantGrobj.h"
#include "ToolGestures.h"
#include "TopView.h"
#include "ZELBoxGrobj.h"
#include "ZELBubble.h"
#include "ZELHouse.h"
#include "ZELLineGrobj.h"
#include "ZELMetafileGrobj.h"
#include "ZELObjectFactory.h"
#include "ZELObjectList.h"
#include "ZELPolygonGrobj.h"
#include "ZELPolylineGrobj.h"
#include "ZELWallGrobj.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class CreationToolsTest : public plantest::PlanViewFixture
{
protected:
    static void SetUpTestSuite()
    {
        RegisterPlanViewKinds();
        RegisterPlantKinds();
        RegisterItemKinds();
    }
    // The other suites of this program see no placing kinds, as the plan view's library alone has none.
    static void TearDownTestSuite() { ZELObjectFactory::ForgetPlacers(); }
    CreationToolsTest()
    {
        view = std::make_unique<TopView>(&frame);
        view->SetPosSizePixel(Point(200, TopView::ViewTop), Size(500, 400));
    }
    ~CreationToolsTest() override
    {
        DeleteAllObjects();
        view.reset();
    }

    static std::vector<ZELGrobj*> Objects()
    {
        std::vector<ZELGrobj*> all;
        for (ZELGrobj* o = TheObjectList.First(); o != nullptr; o = TheObjectList.Next(o))
            all.push_back(o);
        return all;
    }
    // The objects of the design other than the plan view's compass rose and camera.
    static std::vector<ZELGrobj*> Made()
    {
        std::vector<ZELGrobj*> made;
        for (ZELGrobj* o : Objects()) {
            const std::string name = o->TypeName();
            if (name != "Compass Rose" && name != "Camera")
                made.push_back(o);
        }
        return made;
    }
    static bool Near(const ZELVector2& a, const ZELVector2& b, float tolerance = 0.001f)
    {
        return std::fabs(ToFloat(a.x - b.x)) <= tolerance && std::fabs(ToFloat(a.y - b.y)) <= tolerance;
    }
    static ZELRect2 OutlineBounds(const ZELGrobj& o)
    {
        const auto* polygon = dynamic_cast<const ZELPolygonGrobj*>(&o);
        return polygon != nullptr ? polygon->GetPolygon().Bounds() : ZELRect2();
    }

    std::unique_ptr<TopView> view;
};

// What a tool made, told by the base its kind stands on: the points the object kept from the two
// points it was given.
std::string PointsKept(const ZELGrobj& o)
{
    char text[160];
    if (const auto* box = dynamic_cast<const ZELBoxGrobj*>(&o)) {
        const ZELVector2 s = box->GetStart();
        const ZELVector2 d = Unit(box->GetStop() - s);
        std::snprintf(text, sizeof text, "centre %.2f %.2f facing %.2f %.2f", double(s.x), double(s.y), double(d.x),
                      double(d.y));
    } else if (const auto* line = dynamic_cast<const ZELLineGrobj*>(&o)) {
        std::snprintf(text, sizeof text, "from %.2f %.2f to %.2f %.2f", double(line->GetStart().x),
                      double(line->GetStart().y), double(line->GetStop().x), double(line->GetStop().y));
    } else if (const auto* run = dynamic_cast<const ZELPolylineGrobj*>(&o)) {
        const ZELPolyline2& p = run->GetPolyline();
        std::snprintf(text, sizeof text, "from %.2f %.2f to %.2f %.2f", double(p[0].x), double(p[0].y),
                      double(p[p.Count() - 1].x), double(p[p.Count() - 1].y));
    } else if (const auto* polygon = dynamic_cast<const ZELPolygonGrobj*>(&o)) {
        const ZELRect2 b = polygon->GetPolygon().Bounds();
        std::snprintf(text, sizeof text, "box %.2f %.2f %.2f %.2f", double(b.x0), double(b.y0), double(b.x1),
                      double(b.y1));
    } else {
        const ZELVector2 c = o.GetCenter();
        std::snprintf(text, sizeof text, "centre %.2f %.2f", double(c.x), double(c.y));
    }
    return text;
}

struct ToolCase
{
    std::uint16_t tool;
    const char* typeName;
    const char* sound;
};

// Every creation tool but those of plants, hedges, vines and ground covers, which need a plant
// database (their own tests below).
const ToolCase ItemTools[] = {
    {1725, "Fence", "build.wav"},          {1726, "Gate", "build.wav"},
    {1731, "Edging", "dig.wav"},           {1732, "Retaining Wall", "build.wav"},
    {1760, "Trellis", "build.wav"},        {1769, "Garden Wall", "build.wav"},
    {1821, "Railing", "build.wav"},        {1742, "Overhead Utility", "dig.wav"},
    {1747, "Underground Utility", "dig.wav"},
    {1728, "Patio", "dig.wav"},            {1727, "Path", "dig.wav"},
    {1729, "Stairs", "stairs.wav"},        {1734, "Raised Bed", "dig.wav"},
    {1730, "Pool", "splash.wav"},          {1746, "Pond", "splash.wav"},
    {1735, "Deck", "build.wav"},           {1753, "Arbor", "build.wav"},
    {1763, "Bench", "build.wav"},          {1741, "Driveway", "skid.wav"},
    {1744, "Road", "horn.wav"},            {1745, "Pavement", "dig.wav"},
    {1765, "Lawn", "dig.wav"},             {1802, "Planting Bed", "dig.wav"},
    {1736, "Property Line", "dig.wav"},    {1767, "Garage", "build.wav"},
    {1874, "House", "build.wav"},          {1876, "House", "build.wav"},
    {1733, "Planter", "build.wav"},        {1759, "Pre-fab Shed", "build.wav"},
    {1816, "Compost", "build.wav"},        {1817, "Greenhouse", "build.wav"},
    {1818, "Vase-shaped Trellis", "build.wav"}, {1820, "Archway", "build.wav"},
    {1823, "Diving Board", "divingbd.wav"}, {1828, "Jungle Gym", "swing.wav"},
    {1829, "Swings", "swing.wav"},         {1831, "Hose", "dig.wav"},
    {1839, "Kennel", "dog.wav"},           {1846, "Mailbox", "dig.wav"},
    {1847, "Park Bench", "build.wav"},     {1848, "Stone Bench", "dig.wav"},
    {1849, "Plastic Chair", "dig.wav"},    {1850, "Metal Chair", "dig.wav"},
    {1852, "Gas BBQ", "dig.wav"},          {1853, "Arching Bridge", "build.wav"},
    {1854, "Flat Bridge", "build.wav"},    {1855, "Picnic Table", "build.wav"},
    {1754, "Medium Round Boulder", "dig.wav"}, {1868, "Tall Boulder", "dig.wav"},
    {1869, "Flat Boulder", "dig.wav"},     {1755, "Fountain", "dig.wav"},
    {1756, "Gazebo", "build.wav"},         {1758, "Sprinkler Head", "sprinklr.wav"},
    {1761, "Water Meter", "dig.wav"},      {1762, "BBQ", "dig.wav"},
    {1770, "Sundial", "dig.wav"},          {1781, "Drain", "dig.wav"},
    {1813, "Flower Pot", "dig.wav"},       {1822, "Spa", "splash.wav"},
    {1827, "Sculptural Fountain", "dig.wav"}, {1830, "Dustbin", "garbage.wav"},
    {1833, "Lamp Post", "dig.wav"},        {1834, "Bird Table", "dig.wav"},
    {1835, "Adult", "dig.wav"},            {1836, "Child", "dig.wav"},
    {1837, "Cat", "cat.wav"},              {1838, "Dog", "dog.wav"},
    {1840, "Lawn Mower", "mower.wav"},     {1841, "Flamingo", "flamingo.wav"},
    {1842, "Whirli-gig", "dig.wav"},       {1843, "Stone Lantern", "dig.wav"},
    {1844, "Sculpture", "dig.wav"},        {1845, "Tall Column", "dig.wav"},
    {1867, "Short Column", "dig.wav"},     {1864, "Metal Table", "dig.wav"},
    {1865, "Plastic Table", "dig.wav"},    {1866, "Umbrella", "dig.wav"},
    {1879, "Path Light", "dig.wav"},       {1870, "House", "build.wav"},
    {1871, "House", "build.wav"},          {1872, "House", "build.wav"},
    {1873, "House", "build.wav"},          {1752, "Arrow", "dig.wav"},
    {1743, "Bubble", "dig.wav"},
};

TEST_F(CreationToolsTest, EveryToolMakesItsKindFromItsPointsWithOneSound)
{
    // fails if a tool makes another kind, drops or swaps its points, plays two sounds or none, or
    // leaves the one-shot quiet flag set for the next object
    const ZELVector2 press(20, 30);
    const ZELVector2 release(44, 46);
    for (const ToolCase& c : ItemTools) {
        SCOPED_TRACE(c.tool);
        const CreationTool* tool = FindCreationTool(c.tool);
        ASSERT_NE(tool, nullptr);
        const ToolGesture gesture = GestureOfTool(c.tool);
        const bool click = gesture == ToolGesture::ClickPlacement;
        const ZELVector2 second = click ? press : release;
        sounds.played.clear();

        ZELGrobj* made = MakeToolObject(*view, c.tool, press, second);

        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->TypeName(), c.typeName);
        EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
        EXPECT_FALSE(view->IsQuietNextAdd());
        EXPECT_TRUE(made->IsSelected());
        EXPECT_TRUE(view->IsModified());
        ASSERT_EQ(Made().size(), 1u) << "one object and only one";

        const std::string kept = PointsKept(*made);
        switch (gesture) {
        case ToolGesture::ClickPlacement:
            if (dynamic_cast<ZELHouse*>(made) == nullptr) {
                EXPECT_EQ(kept, "centre 20.00 30.00");
            }
            break;
        case ToolGesture::LineDrag:
        case ToolGesture::OrientationSizeDrag:
            EXPECT_EQ(kept, "from 20.00 30.00 to 44.00 46.00");
            break;
        case ToolGesture::BoxDrag:
            EXPECT_EQ(kept, "box 20.00 30.00 44.00 46.00");
            break;
        case ToolGesture::OrientationDrag:
            EXPECT_EQ(kept, "centre 20.00 30.00 facing 0.83 0.55");
            break;
        case ToolGesture::AreaDrag:
            EXPECT_TRUE(Near(made->GetPosition(), {20, 46}));
            EXPECT_TRUE(Near(ZELVector2(made->GetSize().x, made->GetSize().y), {24, 16}));
            break;
        default:
            ADD_FAILURE() << "a creation tool without a creation gesture";
        }
        delete made;
        view->SetModified(false);
    }
}

TEST_F(CreationToolsTest, TheTableHoldsEveryCreationToolOnceWithARegisteredKind)
{
    // fails if a palette's creation id is missing, doubled, or names a kind no library can place
    std::set<std::uint16_t> seen;
    for (const CreationTool* t = CreationToolsBegin(); t != CreationToolsEnd(); ++t) {
        EXPECT_TRUE(seen.insert(t->tool).second) << t->tool;
        EXPECT_GE(t->tool, 1700);
        EXPECT_LE(t->tool, 1879);
        EXPECT_EQ(FindCreationTool(t->tool), t);
    }
    EXPECT_EQ(seen.size(), std::size(ItemTools) + 27 + 3) << "the items, 27 plant tools, hedge, vine and ground cover";
    for (std::uint16_t id : {1699, 1720, 1738, 1748, 1749, 1750, 1782, 1880, 0, 65535})
        EXPECT_EQ(FindCreationTool(id), nullptr) << id;
}

TEST_F(CreationToolsTest, AnIdThatIsNoCreationToolMakesNothingAndIsSilent)
{
    for (std::uint16_t id : {1748, 1749, 1750, 1738, 1782, 1699, 1880}) {
        EXPECT_EQ(MakeToolObject(*view, id, {10, 10}, {20, 20}), nullptr) << id;
    }
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FALSE(view->IsModified());
}

TEST_F(CreationToolsTest, ClicksWithDragToolsGiveDefaultSizesAndMinimumLengths)
{
    // fails if a click with a drag tool makes a point-sized object or the kinds' defaults are wrong
    // (4 pixels a foot: 50 pixels are 12.5 ft)
    const ZELVector2 p(40, 30);
    struct Case
    {
        std::uint16_t tool;
        const char* kept;
        std::uint32_t points;
    } cases[] = {
        {1728, "box 34.00 26.00 46.00 34.00", 8},   // patio 12 x 8
        {1765, "box 30.00 25.00 50.00 35.00", 8},   // lawn 20 x 10
        {1802, "box 35.00 25.00 45.00 35.00", 8},   // planting bed 10 x 10
        {1736, "box 25.00 15.00 55.00 45.00", 8},   // property line 30 x 30
        {1744, "box 30.00 25.00 50.00 35.00", 8},   // road 20 x 10
        {1745, "box 30.00 28.50 50.00 31.50", 8},   // pavement 20 x 3
        {1741, "box 36.00 24.00 44.00 36.00", 8},   // driveway 8 x 12
        {1767, "box 34.00 25.00 46.00 35.00", 8},   // garage 12 x 10
        {1874, "box 20.00 17.50 60.00 42.50", 8},   // house 40 x 25
        {1725, "from 40.00 30.00 to 52.50 30.00", 3}, // fence: 50 pixels east
        {1747, "from 40.00 30.00 to 52.50 30.00", 3},
        {1752, "from 40.00 30.00 to 52.50 30.00", 0}, // arrow
        {1733, "centre 40.00 30.00 facing 0.00 1.00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        ZELGrobj* made = MakeToolObject(*view, c.tool, p, p);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(PointsKept(*made), c.kept);
        if (const auto* polygon = dynamic_cast<ZELPolygonGrobj*>(made)) {
            EXPECT_EQ(polygon->GetPolygon().Count(), c.points) << "a vertex in the middle of every edge";
        }
        if (const auto* run = dynamic_cast<ZELPolylineGrobj*>(made)) {
            EXPECT_EQ(run->GetPolyline().Count(), c.points);
        }
        delete made;
    }
}

TEST_F(CreationToolsTest, AGateIsFourFeetUnlessDraggedLonger)
{
    struct Case
    {
        ZELVector2 release;
        const char* kept;
    } cases[] = {
        {{11, 10}, "from 10.00 10.00 to 14.00 10.00"},   // 1 ft east: 4 ft east
        {{10, 9}, "from 10.00 10.00 to 10.00 6.00"},     // 1 ft south: 4 ft south
        {{10.1f, 10}, "from 10.00 10.00 to 14.00 10.00"}, // under 3 pixels: east
        {{20, 10}, "from 10.00 10.00 to 20.00 10.00"},   // past 4 ft and shorter than 50 pixels: as dragged
        {{40, 10}, "from 10.00 10.00 to 40.00 10.00"},
    };
    for (const Case& c : cases) {
        ZELGrobj* gate = MakeToolObject(*view, 1726, {10, 10}, c.release);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(PointsKept(*gate), c.kept);
        const ZELPolyline2& run = dynamic_cast<ZELPolylineGrobj*>(gate)->GetPolyline();
        ASSERT_EQ(run.Count(), 3u);
        EXPECT_TRUE(Near(run[1], (run[0] + run[2]) / 2.0f)) << "the middle point is the midpoint";
        delete gate;
    }
}

TEST_F(CreationToolsTest, WallsCarryTheirKindsHeightWidthAndMaterial)
{
    struct Case
    {
        std::uint16_t tool;
        float height;
        float width;
        int type;
        std::int32_t layer;
    } cases[] = {
        {1725, 4, 0.33f, 1, 37}, {1726, 4, 0.33f, 3, 38}, {1731, 0.25f, 0.6666667f, 2, 5},
        {1732, 3, 1, 2, 30},     {1769, 3, 1, 0, 31},     {1821, 4, 0.33f, 0, 37},
        {1760, 7, 0.33f, 0, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        ZELGrobj* wall = MakeToolObject(*view, c.tool, {10, 10}, {30, 10});
        ASSERT_NE(dynamic_cast<ZELWallGrobj*>(wall), nullptr);
        EXPECT_EQ(ToFloat(wall->GetHeight()), c.height);
        EXPECT_EQ(ToFloat(wall->GetWidth()), c.width);
        EXPECT_EQ(wall->GetType(), c.type);
        EXPECT_EQ(wall->GetLayer(), c.layer);
        EXPECT_EQ(wall->GetMask(), 1u);
        delete wall;
    }
}

TEST_F(CreationToolsTest, APondOrPoolClickGivesItsShapeCentredOnTheClick)
{
    struct Case
    {
        std::uint16_t tool;
        std::uint32_t points;
        float width;
        float length;
    } cases[] = {{1746, 16, 12.5f, 13.19f}, {1730, 24, 15.09f, 25.29f}};
    for (const Case& c : cases) {
        ZELGrobj* water = MakeToolObject(*view, c.tool, {30, 40}, {30, 40});
        ASSERT_NE(water, nullptr);
        const ZELPolygon2& outline = dynamic_cast<ZELPolygonGrobj*>(water)->GetPolygon();
        EXPECT_EQ(outline.Count(), c.points);
        const ZELRect2 b = outline.Bounds();
        EXPECT_TRUE(Near({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}, {30, 40}));
        EXPECT_NEAR(float(b.x1 - b.x0), c.width, 0.02f);
        EXPECT_NEAR(float(b.y1 - b.y0), c.length, 0.02f);
        delete water;
    }
    // A drag gives the rectangle of the drag, in the same order whichever way it went.
    for (const auto& [a, b] : {std::pair{ZELVector2(10, 10), ZELVector2(22, 18)}, {{22, 18}, {10, 10}}}) {
        ZELGrobj* pond = MakeToolObject(*view, 1746, a, b);
        const ZELPolygon2& outline = dynamic_cast<ZELPolygonGrobj*>(pond)->GetPolygon();
        const ZELVector2 expected[] = {{10, 10}, {10, 14}, {10, 18}, {16, 18}, {22, 18}, {22, 14}, {22, 10}, {16, 10}};
        ASSERT_EQ(outline.Count(), 8u);
        for (std::uint32_t i = 0; i < 8; ++i)
            EXPECT_TRUE(Near(outline[i], expected[i])) << i;
        delete pond;
    }
}

TEST_F(CreationToolsTest, TheLShapedHousesTakeTheirFootprintFromTheTool)
{
    ZELGrobj* house = MakeToolObject(*view, 1870, {50, 40}, {50, 40});
    const ZELPolygon2& footprint = dynamic_cast<ZELPolygonGrobj*>(house)->GetPolygon();
    const ZELVector2 corners[] = {{27.9709f, 19.9919f}, {27.9709f, 60.0129f}, {72.9645f, 60.0129f},
                                  {72.9645f, 40},       {50, 40},             {50.0034f, 19.9919f}};
    ASSERT_EQ(footprint.Count(), 12u);
    for (std::uint32_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(footprint[2 * i], corners[i])) << i;
        EXPECT_TRUE(Near(footprint[2 * i + 1], (corners[i] + corners[(i + 1) % 6]) / 2.0f)) << i;
    }
    EXPECT_EQ(house->GetLayer(), 18);
    EXPECT_EQ(house->GetMask(), 4u);
    delete house;
    for (std::uint16_t tool : {1871, 1872, 1873}) {
        ZELGrobj* other = MakeToolObject(*view, tool, {50, 40}, {50, 40});
        EXPECT_EQ(dynamic_cast<ZELPolygonGrobj*>(other)->GetPolygon().Count(), 12u) << tool;
        delete other;
    }
}

TEST_F(CreationToolsTest, AToolDroppedOnThePlanMakesItsItemAtTheDropPoint)
{
    // fails if a drop does not press and release the tool there, or makes its item twice
    struct Case
    {
        std::uint16_t tool;
        const char* kept;
        const char* sound;
    } cases[] = {
        {1728, "box 44.00 46.00 56.00 54.00", "dig.wav"},            // patio, default size around the drop
        {1725, "from 50.00 50.00 to 62.50 50.00", "build.wav"},      // fence, 50 pixels east
        {1838, "centre 50.00 50.00", "dog.wav"},                     // dog, a click placement
        {1733, "centre 50.00 50.00 facing 0.00 1.00", "build.wav"}, // planter, facing north
    };
    frame.Show();
    // The tool stays chosen after its item is made, unless the Debug option sends it back.
    TheRevertPointerFlag = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        sounds.played.clear();
        view->DropTool(c.tool, MouseEvent(Point(200, 120), 1, 0, MOUSE_LEFT, 0));
        EXPECT_EQ(view->GetTool(), c.tool);
        const std::vector<ZELGrobj*> made = Made();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(PointsKept(*made[0]), c.kept);
        EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
        delete made[0];
    }
    TheRevertPointerFlag = true;
}

TEST_F(CreationToolsTest, ADropOutsideTheWindowMakesNothing)
{
    const Point outside[] = {Point(-1, 10), Point(10, -1), Point(500, 10), Point(10, 400), Point(-300, -300)};
    for (const Point& p : outside) {
        view->DropTool(1728, MouseEvent(p, 1, 0, MOUSE_LEFT, 0));
        EXPECT_EQ(view->GetTool(), TopView::SelectTool) << "the tool is not even chosen";
    }
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace

namespace {

class PlantToolsTest : public CreationToolsTest
{
protected:
    ~PlantToolsTest() override { GuiScript::SetUnscriptedHandler(nullptr); }

    static std::vector<float> PlantLayerHeights()
    {
        std::vector<float> heights;
        for (ZELGrobj* o : Objects())
            if (o->GetLayer() == PlantLayer)
                heights.push_back(ToFloat(o->GetSize().z));
        return heights;
    }
};

TEST_F(PlantToolsTest, PlantToolsPlaceTheirDefaultPlantAndSortThePlantsByHeight)
{
    // fails if a planting tool makes another kind, plays a sound of its own, or leaves the plants
    // out of height order
    planttest::TestDatabase database({{1, "Middle", 6, 4}, {2, "Low", 2, 2}, {3, "Tall", 10, 6}});
    ASSERT_TRUE(database.opened);
    // Out of order before the tool: the tall one first.
    new ZELPlantGrobj(planttest::TestDatabase::Record(3), {60, 60}, view.get());
    new ZELPlantGrobj(planttest::TestDatabase::Record(2), {70, 60}, view.get());
    struct Case
    {
        std::uint16_t tool;
        const char* typeName;
    } cases[] = {
        {1705, "Plant"}, {1700, "Plant"}, {1811, "Plant"}, {1717, "Hedge"}, {1716, "Vine"}, {1718, "Ground Cover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        sounds.played.clear();
        ZELGrobj* made = MakeToolObject(*view, c.tool, {20, 20}, {40, 20});
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->TypeName(), c.typeName);
        EXPECT_EQ(sounds.played, std::vector<std::string>{"dig.wav"});
        const std::vector<float> heights = PlantLayerHeights();
        EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end())) << "lowest first";
        EXPECT_EQ(heights.front(), 2.0f);
        EXPECT_EQ(heights.back(), 10.0f);
    }
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

TEST_F(PlantToolsTest, WithoutAPlantDatabaseThePlantToolsPlaceNothingAndSayWhyOnce)
{
    // fails if a planting tool makes a plant without a record, stays silent about why, or tells twice
    ThePlantDatabase.Close();
    GuiScript::SetTestMode(true);
    for (std::uint16_t tool : {1705, 1717, 1716, 1718, 1803}) {
        SCOPED_TRACE(tool);
        GuiScript::Reset();
        GuiScript::AnswerMessageBox(RET_OK);
        sounds.played.clear();
        EXPECT_EQ(MakeToolObject(*view, tool, {20, 20}, {40, 20}), nullptr);
        ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
        EXPECT_NE(GuiScript::MessageBoxes()[0].text.find("no plant database is open"), std::string::npos);
        EXPECT_TRUE(sounds.played.empty());
        EXPECT_FALSE(view->IsQuietNextAdd());
    }
    EXPECT_TRUE(Made().empty());
    EXPECT_FALSE(view->IsModified());
}

} // namespace
