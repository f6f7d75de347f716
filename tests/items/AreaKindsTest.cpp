// The area kinds without a material list (road, pavement, driveway, lawn, planting bed, pond, pool,
// deck, arbor, bench, planter box, the debug polygon) and the stairs and raised bed: their How-To
// topics, estimates, records, ground marks, draw order and the deck's place among the plants.
#include "AreaInspectorDialog.h"
#include "Box3.h"
#include "Clump.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "Material.h"
#include "RecordingSoundSink.h"
#include "RenderLibrary.h"
#include "Scene.h"
#include "SoundService.h"
#include "SurfaceTextures.h"
#include "ZELArbor.h"
#include "ZELBench.h"
#include "ZELDebugPolygon.h"
#include "ZELDeck.h"
#include "ZELDriveway.h"
#include "ZELGroundSurface.h"
#include "ZELHowToSink.h"
#include "ZELLandscape.h"
#include "ZELLawn.h"
#include "ZELObjectList.h"
#include "ZELPavement.h"
#include "ZELPlanterBox.h"
#include "ZELPlantingBed.h"
#include "ZELPond.h"
#include "ZELPool.h"
#include "ZELRaisedBed.h"
#include "ZELRoad.h"
#include "ZELStairs.h"
#include "ZELSurfaceMaterialTable.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

using namespace inspector_test;

namespace {

const char* const AreaKindsDesign = "plain-and-built-areas-of-every-kind.yrd";

// Every call of an estimate, as text: "[heading]", "note", "#id quantity qualifier", "line|unit|qty".
class AreaKindsEntry : public ZELEstimateSink
{
public:
    void BeginItem(const std::string& heading, ZELGrobj*) override { calls.push_back("[" + heading + "]"); }
    void AddNote(const std::string& text) override { calls.push_back(text); }
    void AddMaterial(int id, double quantity, const char* qualifier) override
    {
        materials.push_back({id, quantity});
        calls.push_back("#" + std::to_string(id) + (qualifier ? qualifier : ""));
    }
    void AddItemLine(const std::string& text, const std::string& unit, double quantity,
                     ZELGrobj* object) override
    {
        calls.push_back(text + "|" + unit + "|" + std::to_string(quantity));
        lineObjects.push_back(object);
    }
    void EndItem() override { calls.push_back("end"); }

    struct Material
    {
        int id;
        double quantity;
    };
    std::vector<std::string> calls;
    std::vector<Material> materials;
    std::vector<ZELGrobj*> lineObjects;

    std::vector<std::string> Notes() const
    {
        std::vector<std::string> notes;
        for (const std::string& c : calls)
            if (c.rfind("Note: ", 0) == 0 || c.rfind("Sorry", 0) == 0 || c.rfind("Please", 0) == 0)
                notes.push_back(c);
        return notes;
    }
};

class AreaKindsTopics : public ZELHowToSink
{
public:
    void AddGuideTopic(const char* title, const char* key) override
    {
        topics.push_back(std::string(title) + ">" + key);
    }
    void AddHelpTopic(const char* title, int id) override
    {
        topics.push_back(std::string(title) + "#" + std::to_string(id));
    }
    void AddPlainTopic(const char* title) override { topics.push_back(title); }
    std::vector<std::string> topics;
};

class AreaKinds : public ItemDesignTest
{
protected:
    AreaKinds() { view.scale = {10, -10}; }
    std::vector<std::string> ListedKinds() const
    {
        std::vector<std::string> kinds;
        for (ZELGrobj* object : TheObjectList)
            kinds.push_back(object->TypeName());
        return kinds;
    }
};

using AreaKindMaker = std::function<ZELGrobj*()>;

template <typename Kind> AreaKindMaker AreaKindOf()
{
    return [] { return new Kind; };
}

// The tool's area of the kind, dragged from (10, 10) to (30, 25).
template <typename Kind> AreaKindMaker AreaKindAt()
{
    return [] { return new Kind({10, 10}, {30, 25}, nullptr); };
}

} // namespace

// The topics of each kind, in order: fails on a topic of another kind, a wrong key or help id, or
// a kind that falls back to "No topics available...".
TEST_F(AreaKinds, EachKindOffersItsHowToTopics)
{
    const std::string bigEnough = "How Big to Make It?>how_big_to_make_it";
    struct Case
    {
        AreaKindMaker make;
        std::vector<std::string> topics;
    };
    const Case cases[] = {
        {AreaKindOf<ZELRoad>(), {"Buffering Noise>buffering_noise", "Help#5100"}},
        {AreaKindOf<ZELPavement>(), {"Breaking Up Concrete>breaking_up_concrete", "Help#5100"}},
        {AreaKindOf<ZELDriveway>(), {"Breaking Up Concrete>breaking_up_concrete", "Help#5100"}},
        {AreaKindOf<ZELLawn>(),
         {"Planting a Lawn>planting_a_lawn", "Choosing a Lawn Grass>choosing_a_lawn_grass", "Help#5200"}},
        {AreaKindOf<ZELPlantingBed>(), {"Help#6300"}},
        {AreaKindOf<ZELPond>(), {"Help#6300"}},
        {AreaKindOf<ZELPool>(),
         {"Screening for Privacy>screening_for_privacy", "Using Sun and Shade>using_sun_and_shade",
          "Buffering Wind>buffering_wind", bigEnough, "Help#6300"}},
        {AreaKindOf<ZELStairs>(), {"Stairs>stairs", "Help#6300"}},
        {AreaKindOf<ZELRaisedBed>(), {"Raised Beds>raised_beds", "Help#6300"}},
        {AreaKindOf<ZELDeck>(), {bigEnough, "Help#6300"}},
        {AreaKindOf<ZELBench>(), {bigEnough, "Help#6300"}},
        {AreaKindOf<ZELArbor>(), {"Help#6300"}},
        {AreaKindOf<ZELPlanterBox>(), {"Help#6300"}},
        {AreaKindOf<ZELDebugPolygon>(), {"No topics available..."}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZELGrobj> area(c.make());
        SCOPED_TRACE(area->TypeName());
        AreaKindsTopics sink;
        area->AddHowToTopics(&sink);
        EXPECT_EQ(sink.topics, c.topics);
    }
    // The inspector's How-To menu holds them: fails when the kind's topics never reach the dialog.
    ZELPool pool;
    std::vector<std::string> titles;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        for (const auto& topic : static_cast<AreaInspectorDialog&>(d).GetTopics())
            titles.push_back(topic->title);
    });
    pool.Inspect();
    EXPECT_EQ(titles, (std::vector<std::string>{"Screening for Privacy", "Using Sun and Shade",
                                                "Buffering Wind", "How Big to Make It?", "Help"}));
}

// Stairs are not itemised: the heading of their material and the two notes, for every TYPE and
// for one outside the list alike.
TEST_F(AreaKinds, StairsListTheirHeadingAndTwoNotes)
{
    const std::vector<std::string> notes = {"Sorry - Itemization of stair materials are not supported.",
                                            "Please refer to the How-To Guide Step-By-Step instructions."};
    const struct
    {
        int type;
        const char* heading;
    } cases[] = {{0, "[Wood Stairs]"},       {1, "[Landscape Timber Stairs]"}, {2, "[Concrete Stairs]"},
                 {3, "[Brick Stairs]"},      {4, "[Stone and Gravel Stairs]"}, {5, "[*Bad Type* Stairs]"},
                 {-1, "[*Bad Type* Stairs]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        ZELStairs stairs({0, 0}, {3, 5}, nullptr);
        stairs.SetType(c.type);
        AreaKindsEntry entry;
        stairs.AddMaterials(&entry);
        EXPECT_EQ(entry.calls, (std::vector<std::string>{c.heading, notes[0], notes[1], "end"}));
    }
}

// The raised bed's entry from the examples, line by line: fails on a wrong factor, measure, order,
// the corner count, or a height note given at the height the list assumes (or withheld at another).
TEST_F(AreaKinds, RaisedBedEstimatesFromPerimeterAndCorners)
{
    const std::string note16 =
        "Note: List below assumes a 16'' high bed even though you specified a different height.";
    const std::string note12 =
        "Note: List below assumes a 12'' high bed even though you specified a different height.";
    const std::string footing = "Note: Footings may need to be deeper in some locations.";
    const std::string forms = "Note: The materials used for forms may vary depending on layout.";
    struct Case
    {
        int type;
        float height;
        const char* heading;
        std::vector<std::string> notes;
        std::vector<AreaKindsEntry::Material> materials;
    };
    // The tool's 4 by 3 ft bed: P = 14, p = 0.5; 8 vertices, c = 1.
    const Case cases[] = {
        {0,
         1.2f,
         "12 sq.ft 1' 2\" high Wood Raised Bed",
         {note16, "Note: Use of redwood increases lumber cost by 50%"},
         {{4, 1}, {13, 1}, {14, 2}, {12, 1}, {67, 0.5}, {104, 0.14814814814814814}}},
        {0,
         4.0f / 3.0f,
         "12 sq.ft 1' 4\" high Wood Raised Bed",
         {"Note: Use of redwood increases lumber cost by 50%"},
         {{4, 1}, {13, 1}, {14, 2}, {12, 1}, {67, 0.5}, {104, 0.14814814814814814}}},
        {1,
         4.0f / 3.0f,
         "12 sq.ft 1' 4\" high Concrete Block Raised Bed",
         {footing, forms},
         {{123, 15},
          {124, 4},
          {126, 10},
          {111, 10.5},
          {107, 0.5},
          {108, 1},
          {81, 5.5},
          {110, 0.25},
          {60, 1},
          {58, 1},
          {18, 25},
          {68, 0.5}}},
        {1,
         1.0f,
         "12 sq.ft 1' high Concrete Block Raised Bed",
         {note16, footing, forms},
         {{123, 15},
          {124, 4},
          {126, 10},
          {111, 10.5},
          {107, 0.5},
          {108, 1},
          {81, 5.5},
          {110, 0.25},
          {60, 1},
          {58, 1},
          {18, 25},
          {68, 0.5}}},
        {2,
         1.0f,
         "12 sq.ft 1' high Brick Raised Bed",
         {footing, forms},
         {{115, 100}, {111, 2}, {105, 7}, {81, 1.5}, {60, 1}, {58, 1}, {18, 25}, {68, 0.5}}},
        {2,
         1.2f,
         "12 sq.ft 1' 2\" high Brick Raised Bed",
         {note12, footing, forms},
         {{115, 100}, {111, 2}, {105, 7}, {81, 1.5}, {60, 1}, {58, 1}, {18, 25}, {68, 0.5}}},
        {3,
         1.2f,
         "12 sq.ft 1' 2\" high Stone Raised Bed",
         {note12, "Note: Price of stone varies."},
         {{131, 0.5}, {110, 0.092592592592592587}}},
        {5, 1.2f, "12 sq.ft 1' 2\" high *Bad Type* Raised Bed", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ZELRaisedBed bed({0, 0}, {4, 3}, nullptr);
        bed.SetType(c.type);
        bed.SetHeight(c.height);
        AreaKindsEntry entry;
        bed.AddMaterials(&entry);
        ASSERT_FALSE(entry.calls.empty());
        EXPECT_EQ(entry.calls.front(), std::string("[") + c.heading + "]");
        EXPECT_EQ(entry.calls.back(), "end");
        EXPECT_EQ(entry.Notes(), c.notes);
        for (std::size_t i = 1; i <= c.notes.size() && i < entry.calls.size(); ++i)
            EXPECT_EQ(entry.calls[i], c.notes[i - 1]) << "the notes come first";
        ASSERT_EQ(entry.materials.size(), c.materials.size());
        for (std::size_t i = 0; i < c.materials.size(); ++i) {
            EXPECT_EQ(entry.materials[i].id, c.materials[i].id) << "line " << i;
            EXPECT_NEAR(entry.materials[i].quantity, c.materials[i].quantity, 1e-12) << c.materials[i].id;
        }
    }
    // The qualifiers of the wooden bed, as the shopping list shows them after the names.
    ZELRaisedBed wood({0, 0}, {4, 3}, nullptr);
    AreaKindsEntry entry;
    wood.AddMaterials(&entry);
    EXPECT_EQ(std::vector<std::string>(entry.calls.begin() + 3, entry.calls.end()),
              (std::vector<std::string>{"#4 (posts)", "#13 (Ends)", "#14 (Sides)", "#12 (Cap)", "#67", "#104",
                                        "end"}));
}

// The corner measure counts whole corner pairs of the outline: 10 points are 1.25, 9 are still 1.
TEST_F(AreaKinds, RaisedBedCornersFollowTheOutline)
{
    const std::string design = ItemFixture("typed-areas-of-every-kind.yrd");
    const std::string eight =
        "[8: <60, 60>, <60, 61.5>, <60, 63>, <62, 63>, <64, 63>, <64, 61.5>, <64, 60>, <62, 60>]";
    const struct
    {
        const char* outline;
        double posts;
    } cases[] = {
        {"[8: <60, 60>, <60, 61.5>, <60, 63>, <62, 63>, <64, 63>, <64, 61.5>, <64, 60>, <62, 60>]", 1.0},
        {"[10: <60, 60>, <60, 61.5>, <60, 63>, <62, 63>, <64, 63>, <64, 61.5>, <64, 60>, <63, 60>, <62, 60>, "
         "<61, 60>]",
         1.25},
        {"[9: <60, 60>, <60, 61.5>, <60, 63>, <62, 63>, <64, 63>, <64, 61.5>, <64, 60>, <63, 60>, <62, 60>]",
         1.0},
    };
    ASSERT_NE(design.find(eight), std::string::npos);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outline);
        std::string text = design;
        for (std::size_t at = 0; (at = text.find(eight, at)) != std::string::npos;
             at += std::strlen(c.outline))
            text.replace(at, eight.size(), c.outline);
        ASSERT_TRUE(Open(text));
        ZELRaisedBed* bed = nullptr;
        for (ZELGrobj* object : TheObjectList)
            if (auto* b = dynamic_cast<ZELRaisedBed*>(object))
                bed = b;
        ASSERT_NE(bed, nullptr);
        bed->SetType(0);
        AreaKindsEntry entry;
        bed->AddMaterials(&entry);
        ASSERT_FALSE(entry.materials.empty());
        EXPECT_EQ(entry.materials[0].id, 4);
        EXPECT_DOUBLE_EQ(entry.materials[0].quantity, c.posts);
    }
}

// The design of every plain and built area reads and writes back byte for byte, with each record's
// height, price and notes: fails on a lost field or a kind written under another name.
TEST_F(AreaKinds, RecordsReadAndWriteBack)
{
    const std::string design = ItemFixture(AreaKindsDesign);
    ASSERT_FALSE(design.empty());
    ASSERT_TRUE(Open(design));
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
    EXPECT_EQ(ListedKinds(),
              (std::vector<std::string>{"Lawn", "Planting Bed", "Pavement", "Driveway", "Road", "Pond",
                                        "Pool", "Deck", "Planter Box", "Arbor", "Bench"}));
    const float heights[] = {0.012f, 0.02f, 0.011f, 0.011f, 0.01f, 0, 0, 1.75f, 2.5f, 8, 1.5f};
    std::size_t i = 0;
    for (ZELGrobj* object : TheObjectList)
        EXPECT_EQ(object->GetHeight().ToFloat(), heights[i++]) << object->TypeName();
    EXPECT_EQ(Design(), design);

    // An older pavement record is read as a pavement and written back under its own name.
    std::string sidewalk = design;
    sidewalk.replace(sidewalk.find("2\tPavement"), 10, "2\tSidewalk");
    ASSERT_TRUE(Open(sidewalk));
    EXPECT_EQ(ListedKinds()[2], "Pavement");
    EXPECT_EQ(Design(), design);
}

// Each of them is one priced line in the shopping list: its area and name, no unit, quantity 1, the
// object itself for the prices. Fails when a kind makes an entry or prices another object.
TEST_F(AreaKinds, EachIsOnePricedLineWithItsArea)
{
    ASSERT_TRUE(Open(ItemFixture(AreaKindsDesign)));
    const char* lines[] = {
        "1120 sq.ft Lawn|",      "100 sq.ft Planting Bed|", "400 sq.ft Pavement|", "192 sq.ft Driveway|",
        "200 sq.ft Road|",       "84 sq.ft Pond|",          "336 sq.ft Pool|",     "96 sq.ft Deck|",
        "12 sq.ft Planter Box|", "32 sq.ft Arbor|",         "13.75 sq.ft Bench|",
    };
    std::size_t i = 0;
    for (ZELGrobj* object : TheObjectList) {
        SCOPED_TRACE(object->TypeName());
        AreaKindsEntry entry;
        object->AddMaterials(&entry);
        EXPECT_EQ(entry.calls, std::vector<std::string>{std::string(lines[i++]) + "|1.000000"});
        EXPECT_EQ(entry.lineObjects, std::vector<ZELGrobj*>{object});
    }
    // The driveway's record carries its prices, which price its line.
    ZELObjectList::Cursor cursor(TheObjectList);
    ZELGrobj* driveway = cursor.First();
    while (driveway != nullptr && std::string(driveway->TypeName()) != "Driveway")
        driveway = cursor.Advance(driveway);
    ASSERT_NE(driveway, nullptr);
    EXPECT_EQ(driveway->GetOurPrice(), 1450.0);
    EXPECT_EQ(driveway->GetYourPrice(), 1200.0);
}

// The flat kinds paint their surface into the ground under them while the ground is tessellated,
// and nothing without it; the kinds that stand up from the ground never mark it.
TEST_F(AreaKinds, FlatKindsMarkTheGroundWithTheirSurface)
{
    struct Case
    {
        AreaKindMaker make;
        int surface; // -1: no mark
    };
    const Case cases[] = {
        {AreaKindAt<ZELRoad>(), 13}, {AreaKindAt<ZELPavement>(), 2},     {AreaKindAt<ZELDriveway>(), 2},
        {AreaKindAt<ZELLawn>(), 10}, {AreaKindAt<ZELPlantingBed>(), 22}, {AreaKindAt<ZELPond>(), 11},
        {AreaKindAt<ZELPool>(), 12}, {AreaKindAt<ZELStairs>(), 17},      {AreaKindAt<ZELRaisedBed>(), -1},
        {AreaKindAt<ZELDeck>(), -1}, {AreaKindAt<ZELArbor>(), -1},       {AreaKindAt<ZELBench>(), -1},
    };
    ZELGroundGrid& grid = landscape.Grid();
    const std::size_t inside = 3 * grid.Columns() + 4;
    for (const Case& c : cases) {
        std::unique_ptr<ZELGrobj> area(c.make());
        SCOPED_TRACE(area->TypeName());
        for (bool tessellated : {true, false}) {
            grid.SetTessellate(tessellated);
            grid.ClearMarks();
            r3d::Scene* scene = r3d::Scene::Create();
            area->AddToScene(scene);
            r3d::Scene::Destroy(scene);
            const int expected = tessellated && c.surface >= 0 ? c.surface : 0;
            EXPECT_EQ(grid.Marks()[inside], expected) << "tessellated " << tessellated;
        }
    }
    grid.SetTessellate(true);
}

// The plain kinds enter the design in their draw order, whatever order they were drawn in: lawn,
// planting bed, pavement, driveway, road.
TEST_F(AreaKinds, PlainKindsAreDrawnInTheirLayerOrder)
{
    new ZELRoad({0, 0}, {20, 10}, nullptr);
    new ZELDriveway({0, 0}, {20, 10}, nullptr);
    new ZELPlantingBed({0, 0}, {20, 10}, nullptr);
    new ZELPavement({0, 0}, {20, 10}, nullptr);
    new ZELLawn({0, 0}, {20, 10}, nullptr);
    EXPECT_EQ(ListedKinds(),
              (std::vector<std::string>{"Lawn", "Planting Bed", "Pavement", "Driveway", "Road"}));
}

// A new deck takes its place among the plant layer by its height; a height changed in its inspector
// moves it, a cancelled inspector moves nothing even where the layer is out of order.
TEST_F(AreaKinds, DeckKeepsItsPlaceAmongThePlantsByHeight)
{
    auto* tall = new ZELDeck({0, 0}, {12, 8}, nullptr);
    tall->SetHeight(3.0f);
    auto* low = new ZELDeck({20, 0}, {32, 8}, nullptr);
    EXPECT_EQ(low->GetSize().z.ToFloat(), 1.75f) << "the height is the height of its box";
    auto order = [] {
        std::vector<float> heights;
        for (ZELGrobj* object : TheObjectList)
            heights.push_back(object->GetHeight().ToFloat());
        return heights;
    };
    EXPECT_EQ(order(), (std::vector<float>{1.75f, 3.0f})) << "the new deck sorted the layer";

    GuiScript::AnswerDialog(0, [](ModalDialog& d) {
        auto& inspector = static_cast<AreaInspectorDialog&>(d);
        inspector.heightField.SetText("4");
        inspector.okButton.Click();
    });
    low->Inspect();
    EXPECT_EQ(order(), (std::vector<float>{3.0f, 4.0f}));

    tall->SetHeight(5.0f); // out of order now, as nothing sorted after it
    GuiScript::AnswerDialog(0, [](ModalDialog& d) {
        auto& inspector = static_cast<AreaInspectorDialog&>(d);
        inspector.heightField.SetText("1");
        inspector.cancelButton.Click();
    });
    low->Inspect();
    EXPECT_EQ(order(), (std::vector<float>{5.0f, 4.0f}));
}

// The debug polygon's lines: every corner relative to the first, the midpoints left out.
TEST_F(AreaKinds, DebugPolygonWritesItsCornersAsSourceLines)
{
    ZELDebugPolygon square({50, 50}, nullptr);
    EXPECT_EQ(square.GetLayer(), 53);
    EXPECT_EQ(square.GetMask(), 16u);
    EXPECT_EQ(square.GetPolygon().Count(), 8u);
    EXPECT_EQ(square.DebugText(), "++Debug Polygon\n"
                                  "polygon = ZELPolygon2(4);\n"
                                  "polygon.vertex(0) = start + ZELVector2(0, 0);\n"
                                  "polygon.vertex(1) = start + ZELVector2(0, 10);\n"
                                  "polygon.vertex(2) = start + ZELVector2(10, 10);\n"
                                  "polygon.vertex(3) = start + ZELVector2(10, 0);\n"
                                  "--Debug Polygon\n");
}

namespace {

// Level ground at height 0 but under one raised plan point.
class AreaSlabsGround : public ZELGroundSurface
{
public:
    ZELScalar HeightAt(const ZELVector2& p) const override { return p == raised ? rise : ZELScalar(0); }
    ZELVector2 raised{1e9f, 1e9f};
    ZELScalar rise = 0.0f;
};

// The built areas in a scene of the 3D layer, with the surface looks of the table.
class AreaSlabs : public AreaKinds
{
protected:
    AreaSlabs()
    {
        SoundService::SetBeepSink(&beeps);
        r3d::RenderLibrary::Open();
        BeginSurfaceTextureBuild();
        FillMaterialTable();
        TheGroundSurface = &ground;
        scene = r3d::Scene::Create();
    }
    ~AreaSlabs() override
    {
        r3d::Scene::Destroy(scene);
        TheGroundSurface = nullptr;
        DeleteSurfaceMaterials();
        r3d::RenderLibrary::Close();
        BeginSurfaceTextureBuild();
        SoundService::SetBeepSink(nullptr);
    }
    static r3d::Material* Look(unsigned id)
    {
        return TheSurfaceMaterialTable.At(id)->LibraryMaterialIfMade();
    }
    // Whether every polygon of the clump and its children wears the look of that id.
    static bool Wears(r3d::Clump& clump, unsigned id)
    {
        r3d::Material* look = Look(id);
        return look != nullptr && clump.ForAllClumps([look](r3d::Clump* c) {
            for (const r3d::Clump::Polygon& p : c->Polygons())
                if (p.material.get() != look)
                    return false;
            return true;
        });
    }
    // The one clump the object added to the scene, owned by it.
    r3d::Clump* Built(ZELGrobj& object)
    {
        const std::size_t before = scene->Clumps().size();
        object.AddToScene(scene);
        EXPECT_EQ(scene->Clumps().size(), before + 1) << object.TypeName();
        if (scene->Clumps().size() != before + 1)
            return nullptr;
        r3d::Clump* clump = scene->Clumps().back();
        EXPECT_EQ(clump->UserData(), &object) << "a pick in the 3D view finds " << object.TypeName();
        return clump;
    }
    RecordingSoundSink beeps;
    AreaSlabsGround ground;
    r3d::Scene* scene = nullptr;
};

} // namespace

// Each built kind stands in 3D with its looks: fails when a kind builds the other form, wears another
// kind's looks, or its top is not at its HEIGHT above the ground.
TEST_F(AreaSlabs, EachBuiltKindStandsWithItsLooks)
{
    struct Case
    {
        const char* kind;
        bool onPosts;
        unsigned sides; // or posts
        unsigned top;
        float height;
    };
    const Case cases[] = {
        {"Deck", false, 63, 18, 1.75f},
        {"Planter Box", false, 86, 64, 2.5f},
        {"Arbor", true, 106, 103, 8},
        {"Bench", true, 106, 18, 1.5f},
    };
    ASSERT_TRUE(Open(ItemFixture(AreaKindsDesign)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ZELGrobj* object = nullptr;
        for (ZELGrobj* o : TheObjectList)
            if (c.kind == std::string(o->TypeName()))
                object = o;
        ASSERT_NE(object, nullptr);
        r3d::Clump* built = Built(*object);
        ASSERT_NE(built, nullptr);
        // Four sides or four posts at the outline's corners, then the top.
        ASSERT_EQ(built->Children().size(), 5u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(Wears(*built->Children()[i], c.sides)) << "piece " << i;
        r3d::Clump& top = *built->Children()[4];
        EXPECT_TRUE(Wears(top, c.top));
        for (const r3d::Clump::Vertex& v : top.Vertices())
            EXPECT_FLOAT_EQ(v.position.y, c.height);
        EXPECT_EQ(top.PolygonCount(), c.onPosts ? 8 : 4) << "a top on posts is seen from below too";
        const r3d::Box3 box = built->HierarchyBoundingBox();
        const ZELRect2 plan = dynamic_cast<ZELPolygonGrobj&>(*object).GetPolygon().Bounds();
        const float overhang = c.onPosts ? 1.0f / 6.0f : 0.0f; // half a post past each corner
        EXPECT_NEAR(box.min.x, plan.x0.ToFloat() - overhang, 1e-4f);
        EXPECT_NEAR(box.max.x, plan.x1.ToFloat() + overhang, 1e-4f);
        EXPECT_NEAR(box.min.z, -plan.y1.ToFloat() - overhang, 1e-4f);
        EXPECT_NEAR(box.max.z, -plan.y0.ToFloat() + overhang, 1e-4f);
        EXPECT_FLOAT_EQ(box.min.y, 0.0f);
        EXPECT_FLOAT_EQ(box.max.y, c.height);
    }
    EXPECT_EQ(scene->Clumps().size(), 4u);
}

// A new deck is a 12 by 8 ft slab with its top at 1.75 ft on level ground, and flat at 3.75 ft when
// the ground rises to 2 ft under one corner, the sides reaching down to the ground at each corner.
TEST_F(AreaSlabs, DeckTopIsLevelAboveItsHighestCorner)
{
    const struct
    {
        float rise;
        float top;
    } cases[] = {{0.0f, 1.75f}, {2.0f, 3.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rise);
        ZELDeck deck({10, 10}, {22, 18}, nullptr);
        ground.raised = {22, 18};
        ground.rise = c.rise;
        r3d::Clump* slab = Built(deck);
        ASSERT_NE(slab, nullptr);
        ASSERT_EQ(slab->Children().size(), 5u);
        float lowest = 1e9f;
        float highest = -1e9f;
        for (std::size_t i = 0; i < 4; ++i)
            for (const r3d::Clump::Vertex& v : slab->Children()[i]->Vertices()) {
                lowest = std::min(lowest, v.position.y);
                highest = std::max(highest, v.position.y);
            }
        EXPECT_FLOAT_EQ(lowest, 0.0f);
        EXPECT_FLOAT_EQ(highest, c.top);
        for (const r3d::Clump::Vertex& v : slab->Children()[4]->Vertices())
            EXPECT_FLOAT_EQ(v.position.y, c.top);
        const r3d::Box3 box = slab->HierarchyBoundingBox();
        EXPECT_FLOAT_EQ(box.max.x - box.min.x, 12.0f);
        EXPECT_FLOAT_EQ(box.max.z - box.min.z, 8.0f);
    }
}

// The raised bed's walls wear its material, "stone, laid" for stone, and its top is soil; a TYPE
// outside the list (from a file) walls it in the default look.
TEST_F(AreaSlabs, RaisedBedWallsWearItsMaterial)
{
    const struct
    {
        int type;
        unsigned walls;
    } cases[] = {{0, 88}, {1, 23}, {2, 41}, {3, 15}, {5, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ZELRaisedBed bed({10, 10}, {14, 13}, nullptr);
        bed.SetType(c.type);
        r3d::Clump* slab = Built(bed);
        ASSERT_NE(slab, nullptr);
        ASSERT_EQ(slab->Children().size(), 5u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(Wears(*slab->Children()[i], c.walls)) << "wall " << i;
        EXPECT_TRUE(Wears(*slab->Children()[4], 22));
        for (const r3d::Clump::Vertex& v : slab->Children()[4]->Vertices())
            EXPECT_FLOAT_EQ(v.position.y, 1.2f);
    }
}

// Posts stand under the corners: a tool-made arbor on its 4, one the user has given a fifth corner
// (by dragging a side's midpoint) on 5, each at its corner.
TEST_F(AreaSlabs, ArborStandsOnAPostAtEachCorner)
{
    ZELArbor arbor({10, 10}, {14, 18}, nullptr);
    r3d::Clump* four = Built(arbor);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->Children().size(), 4u + 1u);

    // The west side's midpoint pulled 2 ft west becomes a corner.
    arbor.ResizeHandle(1, {10, 14}, {8, 14}, &view);
    const ZELPolygon2& outline = arbor.GetPolygon();
    ASSERT_EQ(outline.Count(), 10u);
    r3d::Clump* five = Built(arbor);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->Children().size(), 5u + 1u);
    for (std::uint32_t i = 0; i < 5; ++i) {
        const r3d::Box3 post = five->Children()[i]->HierarchyBoundingBox();
        EXPECT_NEAR((post.min.x + post.max.x) / 2, outline[2 * i].x.ToFloat(), 1e-4f) << "post " << i;
        EXPECT_NEAR((post.min.z + post.max.z) / 2, -outline[2 * i].y.ToFloat(), 1e-4f) << "post " << i;
        EXPECT_NEAR(post.max.x - post.min.x, 1.0f / 3.0f, 1e-5f);
        EXPECT_FLOAT_EQ(post.max.y, 8.0f);
    }
}

// A height that is not a number (a damaged file) builds nothing rather than a slab of no place.
TEST_F(AreaSlabs, HeightThatIsNotANumberBuildsNothing)
{
    ZELDeck deck({10, 10}, {22, 18}, nullptr);
    ZELBench bench({30, 10}, {35.5f, 12.5f}, nullptr);
    for (ZELAreaGrobj* area : {static_cast<ZELAreaGrobj*>(&deck), static_cast<ZELAreaGrobj*>(&bench)}) {
        area->SetHeight(std::numeric_limits<float>::quiet_NaN());
        area->AddToScene(scene);
    }
    EXPECT_TRUE(scene->Clumps().empty());
}
