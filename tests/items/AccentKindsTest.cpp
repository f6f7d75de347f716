// The thirty accent kinds: what each tool places, the How-To topics each offers, records that read
// back unchanged (older names included), and what each adds to the 3D scene: a model stretched to
// its size, an upright masked picture on the ground, or nothing.
#include "TreeFolders.h"
#include "AccentKinds.h"
#include "BrushBitmap.h"
#include "CreationTools.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "Folders.h"
#include "FurnitureKinds.h"
#include "ModelOwner.h"
#include "PictureAccentRows.h"
#include "ScopedEnv.h"
#include "SymbolMetafile.h"
#include "ZELAccentGrobj.h"
#include "ZELEstimateSink.h"
#include "ZELGroundSurface.h"
#include "ZELHowToSink.h"
#include "ZELObjectFactory.h"
#include "ZELObjectList.h"
#include "ZELSceneLink.h"
#include "ZELSoundEffects.h"

#include "Bitmap.h"
#include "Brush.h"
#include "Clump.h"
#include "RenderLibrary.h"
#include "Scene.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class AccentBeeps : public ZELSoundEffects
{
public:
    void PlaySoundFile(const std::string&, bool) override {}
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// Gives an empty clump for every tag, and remembers what was asked.
class AccentModelLink : public ZELSceneLink
{
public:
    void DropScene() override {}
    void LandscapeResized() override {}
    r3d::Clump* LoadModelByTag(const std::string& tag, const ZELVector3& size, bool stretch) override
    {
        asked.push_back(tag + " " + Text(size) + (stretch ? " stretched" : ""));
        if (!answer)
            return nullptr;
        r3d::Clump* clump = r3d::Clump::Create();
        clump->AddVertex(r3d::Clump::Vertex{});
        return clump;
    }
    static std::string Text(const ZELVector3& v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f %.2f", double(v.x), double(v.y), double(v.z));
        return text;
    }
    std::vector<std::string> asked;
    bool answer = true;
};

class AccentGround : public ZELGroundSurface
{
public:
    ZELScalar HeightAt(const ZELVector2&) const override { return 1.5f; }
};

class AccentKinds : public ::testing::Test
{
protected:
    // The plan symbols and brushes the objects draw, as the program finds them.
    TreeFolders folders;

    static void SetUpTestSuite() { RegisterItemKinds(); }
    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler([](const std::string&) {});
        FreeSymbolMetafiles();
        TheSoundEffects = &beeps;
        r3d::RenderLibrary::Open();
    }
    void TearDown() override
    {
        DeleteAllObjects();
        r3d::RenderLibrary::Close();
        TheSoundEffects = nullptr;
        TheSceneLink = nullptr;
        TheGroundSurface = nullptr;
        FreeSymbolMetafiles();
        GuiScript::Reset();
        GuiScript::SetUnscriptedHandler(nullptr);
    }
    // A kind as its tool places it with a click, outside the design.
    static std::unique_ptr<ZELAccentGrobj> Place(const char* className, ZELVector2 centre)
    {
        ZELGrobj* made = ZELObjectFactory::Place(className, ZELPlacement{centre, centre, nullptr, 0});
        auto* accent = dynamic_cast<ZELAccentGrobj*>(made);
        if (accent != nullptr)
            accent->RemoveFromList();
        else
            delete made;
        return std::unique_ptr<ZELAccentGrobj>(accent);
    }
    static const Metafile* SymbolNamed(const char* name)
    {
        for (int i = 0; i < SymbolMetafileCount; ++i)
            if (std::strcmp(SymbolMetafileName(i), name) == 0)
                return SymbolMetafile(i);
        return nullptr;
    }
    // The clumps a scene build gets from one accent.
    static std::vector<r3d::Clump*> Built(ZELGrobj& accent, r3d::Scene& scene)
    {
        accent.AddToScene(&scene);
        return scene.Clumps();
    }

    ScopedEnv tree{"VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR};
    AccentBeeps beeps;
    AccentGround ground;
};

struct AccentCase
{
    std::uint16_t tool;
    const char* className;
    const char* typeName;
    const char* tag; // null: no 3D part
    bool picture;
    std::int32_t layer;
    std::uint32_t mask;
    float width, length, height;
    const char* symbol;
    bool square, notResizeable;
    float maxWidth, maxLength;
};

const AccentCase AccentTable[] = {
    {1866, "ZELUmbrella", "Umbrella", "umbrel_d", false, 41, 1, 6.5f, 6.5f, 6.5f, "umbrel_e", false, true, 19.5f, 19.5f},
    {1865, "ZELPlasticTable", "Plastic Table", "tablep_d", false, 40, 1, 4, 4, 2.6f, "Tablep_e", false, false, 12, 12},
    {1864, "ZELMetalTable", "Metal Table", "tablem_d", false, 40, 1, 4, 4, 2.6f, "Tablem_e", false, false, 12, 12},
    {1845, "ZELTallColumn", "Tall Column", "columrtd", false, 35, 1, 1, 1, 8, "columr_e", true, false, 3, 3},
    {1867, "ZELShortColumn", "Short Column", "columrtd", false, 35, 1, 1, 1, 4, "columr_e", true, false, 3, 3},
    {1868, "ZELTallBoulder", "Tall Boulder", "bouldr3d", false, 36, 1, 3.5f, 2.5f, 4, "bouldr2e", false, false, 10.5f,
     7.5f},
    {1869, "ZELFlatBoulder", "Flat Boulder", "bouldr1d", false, 36, 1, 5, 3, 2, "bouldr3e", false, false, 15, 9},
    {1822, "ZELSpa", "Spa", "hottub_d", false, 16, 1, 5.5f, 5.5f, 3, "huttub_e", true, true, 16.5f, 16.5f},
    {1754, "ZELMediumRoundBoulder", "Medium Round Boulder", "bouldr2d", false, 36, 1, 4, 4, 3, "o2_bould", false, false,
     12, 12},
    {1755, "ZELFountain", "Fountain", "fountn1d", false, 43, 1, 2.4f, 2.4f, 3.2f, "o2_fount", true, false, 7.2f, 7.2f},
    {1756, "ZELGazebo", "Gazebo", "gazebo3d", false, 47, 1, 12, 12, 12, "gazebo_e", true, false, 36, 36},
    {1879, "ZELPathLight", "Path Light", "pathlt_d", false, 45, 1, 0.75f, 0.75f, 1.5f, "o2_flood", true, true, 2.25f,
     2.25f},
    {1761, "ZELWaterMeter", "Water Meter", nullptr, false, 29, 8, 2, 0.75f, 1.5f, "o2_wmet", false, true, 6, 2.25f},
    {1813, "ZELFlowerPot", "Flower Pot", "flwrpt_d", false, 35, 1, 1, 1, 0.75f, "Flwrpt_e", true, false, 3, 3},
    {1762, "ZELBBQ", "BBQ", "bbqket_d", false, 42, 1, 2, 2, 4, "o2_BBQ", true, true, 6, 6},
    {1827, "ZELSculpturalFountain", "Sculptural Fountain", "fountn2d", false, 43, 1, 9, 9, 5, "fountn2e", true, false,
     27, 27},
    {1841, "ZELFlamingo", "Flamingo", "flamgo_t", true, 35, 1, 1.78f, 1, 2.8f, "flamgo_e", true, true, 5.34f, 3},
    {1843, "ZELStoneLantern", "Stone Lantern", "lantrn_d", false, 35, 1, 1.33f, 1.33f, 1.83f, "Lantrn_e", true, false,
     3.99f, 3.99f},
    {1842, "ZELWhirligig", "Whirli-gig", "whrlgg_t", true, 35, 1, 1.25f, 2, 4, "Whrlgg_e", true, true, 3.75f, 6},
    {1770, "ZELSundial", "Sundial", "sundal_d", false, 35, 1, 1, 1, 3.25f, "Sundal_e", true, true, 3, 3},
    {1834, "ZELBirdTable", "Bird Table", "birdfd_d", false, 35, 1, 0.67f, 0.67f, 5, "Birdfd_e", true, true, 2.01f,
     2.01f},
    {1840, "ZELLawnMower", "Lawn Mower", "mower__d", false, 35, 1, 2.2f, 3.4f, 3, "Mower__e", true, true, 6.6f, 10.2f},
    {1833, "ZELLampPost", "Lamp Post", "lampst_d", false, 35, 1, 1, 1, 7, "lampst_e", true, true, 3, 3},
    {1830, "ZELDustbin", "Dustbin", "grbgcn_d", false, 35, 1, 1.5f, 1.5f, 2.5f, "Grbgcn_e", true, true, 4.5f, 4.5f},
    {1836, "ZELChild", "Child", "child__t", true, 35, 1, 1.26f, 0.75f, 3, "Child__e", true, true, 3.78f, 2.25f},
    {1835, "ZELAdult", "Adult", "adult__t", true, 35, 1, 2.16f, 0.75f, 5.7f, "Adult__e", true, true, 6.48f, 2.25f},
    {1837, "ZELCat", "Cat", "cat____t", true, 35, 1, 2.16f, 1, 1.33f, "Cat____e", true, true, 6.48f, 3},
    {1838, "ZELDog", "Dog", "dog____t", true, 35, 1, 1.58f, 2, 2.7f, "Dog____e", true, true, 4.74f, 6},
    {1844, "ZELSculpture", "Sculpture", "scpltr1t", true, 35, 1, 2.3f, 1, 7, "Sculpt_e", true, true, 6.9f, 3},
    {1781, "ZELDrain", "Drain", nullptr, false, 28, 8, 2, 1.5f, 0.75f, "o2_drain", true, true, 6, 4.5f},
};

class AccentLines : public ZELEstimateSink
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

// fails if a tool places another kind, or a kind comes with another size, place, layer, category,
// symbol, model, flag or limit than the table's, turns, or is priced other than as one item each
TEST_F(AccentKinds, EveryToolPlacesItsKindWithTheTablesValues)
{
    const Metafile* empty = SymbolNamed("");
    ASSERT_NE(empty, nullptr);
    for (const AccentCase& k : AccentTable) {
        SCOPED_TRACE(k.typeName);
        const CreationTool* tool = FindCreationTool(k.tool);
        ASSERT_NE(tool, nullptr);
        EXPECT_STREQ(tool->kind, k.className);
        auto accent = Place(k.className, {10, 20});
        ASSERT_NE(accent, nullptr);
        EXPECT_STREQ(accent->TypeName(), k.typeName);
        EXPECT_EQ(accent->DisplayName(), k.typeName);
        if (k.tag == nullptr)
            EXPECT_EQ(accent->ModelTag(), nullptr);
        else
            EXPECT_STREQ(accent->ModelTag(), k.tag);
        EXPECT_EQ(accent->IsPictureAccent(), k.picture);
        EXPECT_EQ(accent->GetLayer(), k.layer);
        EXPECT_EQ(accent->GetMask(), k.mask);
        const ZELVector3 size = accent->GetSize();
        EXPECT_EQ(ToFloat(size.x), k.width);
        EXPECT_EQ(ToFloat(size.y), k.length);
        EXPECT_EQ(ToFloat(size.z), k.height);
        EXPECT_FLOAT_EQ(ToFloat(accent->GetPosition().x), 10 - k.width / 2);
        EXPECT_FLOAT_EQ(ToFloat(accent->GetPosition().y), 20 + k.length / 2);
        EXPECT_EQ(accent->Symbol(), SymbolNamed(k.symbol));
        EXPECT_EQ(accent->Symbol2(), empty);
        EXPECT_EQ(accent->IsSquare(), k.square);
        EXPECT_EQ(accent->IsNotResizeable(), k.notResizeable);
        EXPECT_EQ(ToFloat(accent->GetMinWidth()), 1.0f);
        EXPECT_EQ(ToFloat(accent->GetMinLength()), 1.0f);
        EXPECT_EQ(ToFloat(accent->GetMaxWidth()), k.maxWidth);
        EXPECT_EQ(ToFloat(accent->GetMaxLength()), k.maxLength);
        EXPECT_EQ(accent->GetRotation(), 0.0f);
        EXPECT_TRUE(accent->AllowsHeightOffGround());
        AccentLines sink;
        accent->AddMaterials(&sink);
        EXPECT_EQ(sink.lines, std::vector<std::string>{std::string(k.typeName) + "|each|1.000000"});
        std::unique_ptr<ZELGrobj> copy(accent->Clone());
        auto* same = dynamic_cast<ZELAccentGrobj*>(copy.get());
        ASSERT_NE(same, nullptr);
        EXPECT_STREQ(same->TypeName(), k.typeName);
        EXPECT_EQ(same->Symbol(), accent->Symbol());
        EXPECT_FALSE(TheObjectList.Contains(same));
    }
}

class AccentTopicList : public ZELHowToSink
{
public:
    void AddGuideTopic(const char* title, const char* key) override { topics += std::string(title) + "(" + key + ") "; }
    void AddHelpTopic(const char* title, int id) override { topics += std::string(title) + "#" + std::to_string(id) + " "; }
    void AddPlainTopic(const char* title) override { topics += std::string(title) + " "; }
    std::string topics;
};

// fails if a kind offers another kind's guide topics, leaves out "Help", or orders them otherwise
TEST_F(AccentKinds, HowToTopicsOfEachKind)
{
    const std::string help = "Help#5230 ";
    const struct
    {
        const char* className;
        std::string topics;
    } cases[] = {
        {"ZELFountain", "Buffering Noise(buffering_noise) An Italian Landscape(an_italian_landscape) " + help},
        {"ZELGazebo", "Using Sun and Shade(using_sun_and_shade) " + help},
        {"ZELBBQ", "Buffering Wind(buffering_wind) " + help},
        {"ZELWaterMeter", "Recording Underground Utilities(recording_underground_utilities) " + help},
        {"ZELDrain", "Recording Underground Utilities(recording_underground_utilities) " + help},
        {"ZELUmbrella", "No topics available... " + help},
        {"ZELPathLight", "No topics available... " + help},
        {"ZELStoneLantern", help + "An Asian Landscape(an_asian_landscape) "},
    };
    for (const AccentCase& k : AccentTable) {
        std::string expected = help;
        for (const auto& c : cases)
            if (std::strcmp(c.className, k.className) == 0)
                expected = c.topics;
        auto accent = Place(k.className, {0, 0});
        ASSERT_NE(accent, nullptr) << k.className;
        AccentTopicList sink;
        accent->AddHowToTopics(&sink);
        EXPECT_EQ(sink.topics, expected) << k.className;
    }
}

std::string AccentsWritten()
{
    std::ostringstream out;
    EXPECT_TRUE(WriteObjectRecords(out));
    return out.str();
}

bool ReadAccents(const std::string& text)
{
    std::istringstream in(text);
    return ReadObjectRecords(in, true);
}

// fails if a field of an accent's record is lost or reformatted on the way through a file, or the
// reader's accent lacks its symbols or its flags
TEST_F(AccentKinds, EveryKindsRecordReadsBackByteForByte)
{
    for (const AccentCase& k : AccentTable) {
        SCOPED_TRACE(k.typeName);
        DeleteAllObjects();
        ZELGrobj* made = ZELObjectFactory::Place(k.className, ZELPlacement{{12.5f, -3.25f}, {0, 0}, nullptr, 0});
        ASSERT_NE(made, nullptr);
        made->SetHeightOffGround(0.5f);
        made->SetYourPrice(12.75);
        const std::string first = AccentsWritten();
        ASSERT_TRUE(ReadAccents(first));
        ASSERT_EQ(TheObjectList.Count(), 1u);
        EXPECT_EQ(AccentsWritten(), first);
        auto* read = dynamic_cast<ZELAccentGrobj*>(TheObjectList.First());
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read->TypeName(), k.typeName);
        EXPECT_EQ(read->Symbol(), SymbolNamed(k.symbol));
        EXPECT_EQ(read->Symbol2(), SymbolNamed(""));
        EXPECT_EQ(read->IsNotResizeable(), k.notResizeable);
        EXPECT_EQ(ToFloat(read->GetMaxLength()), k.maxLength);
    }
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

// fails if an older name is written back, or the record of the kind it names changes on the way
TEST_F(AccentKinds, OlderNamesAreReadAsTheirKindsAndWrittenBackUnderTheNewNames)
{
    const struct
    {
        const char* older;
        const char* className;
        const char* typeName;
    } cases[] = {
        {"Boulder", "ZELMediumRoundBoulder", "Medium Round Boulder"},
        {"Hot Tub", "ZELSpa", "Spa"},
        {"FloodLight", "ZELPathLight", "Path Light"},
        {"Flood Light", "ZELPathLight", "Path Light"},
        {"WaterMeter", "ZELWaterMeter", "Water Meter"},
        {"Birdfeeder", "ZELBirdTable", "Bird Table"},
        {"Garbage Can", "ZELDustbin", "Dustbin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.older);
        DeleteAllObjects();
        ASSERT_NE(ZELObjectFactory::Place(c.className, ZELPlacement{{4, 5}, {4, 5}, nullptr, 0}), nullptr);
        const std::string record = AccentsWritten();
        std::string older = record;
        const std::size_t at = older.find(c.typeName);
        ASSERT_NE(at, std::string::npos);
        older.replace(at, std::strlen(c.typeName), c.older);
        DeleteAllObjects();
        ASSERT_TRUE(ReadAccents(older));
        ASSERT_EQ(TheObjectList.Count(), 1u);
        EXPECT_STREQ(TheObjectList.First()->TypeName(), c.typeName);
        EXPECT_EQ(AccentsWritten(), record);
    }
}

// fails if a picture texture gives another mask or rectangle, or an unknown one is not told with a
// beep and shown whole with the mask that cuts nothing
TEST_F(AccentKinds, PictureMasksAndRectangles)
{
    const struct
    {
        const char* texture;
        const char* mask;
        float left, top, right, bottom;
        int beeps;
    } cases[] = {
        {"child__t", "child__m", 1 / 127.0f, 1 / 127.0f, 54 / 127.0f, 1, 0},
        {"dog____t", "dog____m", 1 / 127.0f, 4 / 127.0f, 72 / 127.0f, 126 / 127.0f, 0},
        {"flamgo_t", "flamgo_m", 0, 5 / 127.0f, 77 / 127.0f, 1, 0},
        {"scpltr1t", "scpltr1m", 0, 4 / 127.0f, 40 / 127.0f, 1, 0},
        {"adult__t", "adult__m", 11 / 127.0f, 5 / 127.0f, 55 / 127.0f, 123 / 127.0f, 0},
        {"cat____t", "cat____m", 8 / 127.0f, 48 / 127.0f, 119 / 127.0f, 116 / 127.0f, 0},
        {"whrlgg_t", "whrlgg_m", 0, 5 / 127.0f, 52 / 127.0f, 1, 0},
        {"CHILD__T", "invalidm", 0, 0, 1, 1, 1},
        {"", "invalidm", 0, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texture);
        beeps.beeps = 0;
        std::string mask = "unchanged";
        float l = -1, t = -1, r = -1, b = -1;
        EXPECT_TRUE(PictureMaskFor(c.texture, mask, l, t, r, b));
        EXPECT_EQ(mask, c.mask);
        EXPECT_NEAR(l, c.left, 1e-6);
        EXPECT_NEAR(t, c.top, 1e-6);
        EXPECT_NEAR(r, c.right, 1e-6);
        EXPECT_NEAR(b, c.bottom, 1e-6);
        EXPECT_EQ(beeps.beeps, c.beeps);
    }
}

// The panel's corners in the scene: lowest and highest x, y and z, and the texture rectangle.
struct AccentPanelShape
{
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    float u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
};

AccentPanelShape AccentPanelOf(const r3d::Clump& panel)
{
    AccentPanelShape s;
    const r3d::AffineMatrix& m = panel.Transform();
    for (int i = 0; i < panel.VertexCount(); ++i) {
        const r3d::Clump::Vertex& v = panel.GetVertex(i);
        const r3d::Vector3 p = m.Apply(v.position);
        s.x0 = std::fmin(s.x0, p.x), s.x1 = std::fmax(s.x1, p.x);
        s.y0 = std::fmin(s.y0, p.y), s.y1 = std::fmax(s.y1, p.y);
        s.z0 = std::fmin(s.z0, p.z), s.z1 = std::fmax(s.z1, p.z);
        s.u0 = std::fmin(s.u0, v.u), s.u1 = std::fmax(s.u1, v.u);
        s.v0 = std::fmin(s.v0, v.v), s.v1 = std::fmax(s.v1, v.v);
    }
    return s;
}

// fails if a picture accent's panel is not its size, does not stand on the ground (raised by its
// height above it), turns, is cut from another rectangle, or is not the accent's for picking
TEST_F(AccentKinds, PictureAccentsStandUprightOnTheGround)
{
    TheGroundSurface = &ground;
    const struct
    {
        const char* className;
        float raised;
        ZELVector3 size; // a size read from a file, or zero for the kind's own
        float width, height, u0, v0, u1, v1;
    } cases[] = {
        {"ZELChild", 0, {0, 0, 0}, 1.26f, 3, 1 / 127.0f, 1 / 127.0f, 54 / 127.0f, 1},
        {"ZELCat", 2, {0, 0, 0}, 2.16f, 1.33f, 8 / 127.0f, 48 / 127.0f, 119 / 127.0f, 116 / 127.0f},
        {"ZELDog", 0, {3, 1, 4}, 3, 4, 1 / 127.0f, 4 / 127.0f, 72 / 127.0f, 126 / 127.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto accent = Place(c.className, {10, 20});
        ASSERT_NE(accent, nullptr);
        accent->SetHeightOffGround(c.raised);
        if (c.size.x > 0.0f) {
            accent->SetSize(c.size);
            accent->SetCenter({10, 20});
        }
        r3d::Scene* scene = r3d::Scene::Create();
        const std::vector<r3d::Clump*> built = Built(*accent, *scene);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(ModelOwner(built[0]), accent.get());
        const AccentPanelShape s = AccentPanelOf(*built[0]);
        EXPECT_NEAR(s.x0, 10 - c.width / 2, 1e-4);
        EXPECT_NEAR(s.x1, 10 + c.width / 2, 1e-4);
        EXPECT_NEAR(s.y0, 1.5f + c.raised, 1e-4) << "the lower edge on the ground";
        EXPECT_NEAR(s.y1, 1.5f + c.raised + c.height, 1e-4);
        EXPECT_NEAR(s.z0, -20, 1e-4) << "upright, facing north and south";
        EXPECT_NEAR(s.z1, -20, 1e-4);
        EXPECT_NEAR(s.u0, c.u0, 1e-6);
        EXPECT_NEAR(s.v0, c.v0, 1e-6);
        EXPECT_NEAR(s.u1, c.u1, 1e-6);
        EXPECT_NEAR(s.v1, c.v1, 1e-6);
        r3d::Scene::Destroy(scene);
    }
}

// fails if a model accent asks for another model or size, is not stretched, the two utility marks
// add anything, or a model that cannot be loaded leaves something in the scene
TEST_F(AccentKinds, ModelAccentsLoadTheirModelStretchedToTheirSize)
{
    AccentModelLink models;
    TheSceneLink = &models;
    const struct
    {
        const char* className;
        const char* asked; // null: nothing asked and nothing added
    } cases[] = {
        {"ZELTallColumn", "columrtd 1.00 8.00 1.00 stretched"},
        {"ZELShortColumn", "columrtd 1.00 4.00 1.00 stretched"},
        {"ZELLawnMower", "mower__d 2.20 3.00 3.40 stretched"},
        {"ZELWaterMeter", nullptr},
        {"ZELDrain", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        models.asked.clear();
        auto accent = Place(c.className, {0, 0});
        ASSERT_NE(accent, nullptr);
        r3d::Scene* scene = r3d::Scene::Create();
        const std::vector<r3d::Clump*> built = Built(*accent, *scene);
        if (c.asked == nullptr) {
            EXPECT_TRUE(models.asked.empty());
            EXPECT_TRUE(built.empty());
        } else {
            EXPECT_EQ(models.asked, std::vector<std::string>{c.asked});
            ASSERT_EQ(built.size(), 1u);
            EXPECT_EQ(ModelOwner(built[0]), accent.get());
        }
        r3d::Scene::Destroy(scene);
    }
    models.answer = false;
    auto gazebo = Place("ZELGazebo", {0, 0});
    r3d::Scene* scene = r3d::Scene::Create();
    EXPECT_TRUE(Built(*gazebo, *scene).empty());
    r3d::Scene::Destroy(scene);
}

// fails if a picture accent names a texture without a row, or the tree lacks a texture or mask the
// rows name, or a picture is of another size, shows outside its rectangle or does not fill it
TEST_F(AccentKinds, EveryPictureTextureIsInTheTreeFillingItsRectangle)
{
    for (int i = 0; i < int(Accent::Count); ++i) {
        const AccentKind& kind = AccentKindOf(Accent(i));
        if (!kind.picture)
            continue;
        beeps.beeps = 0;
        std::string mask;
        float l = 0, t = 0, r = 0, b = 0;
        PictureMaskFor(kind.modelTag, mask, l, t, r, b);
        EXPECT_EQ(beeps.beeps, 0) << kind.typeName << " names a texture of no row";
    }
    r3d::RenderLibrary::AddSearchPath(std::string(VERDALIS_TREE_DIR) + "/bin/textures/");
    for (const PictureAccentRow& row : PictureAccentRows) {
        SCOPED_TRACE(row.texture);
        r3d::Texture* texture = r3d::Texture::Read(row.texture);
        r3d::Texture* mask = r3d::Texture::ReadMask(row.mask);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(texture->Width(), PictureAccentTextureSize);
        EXPECT_EQ(texture->Height(), PictureAccentTextureSize);
        EXPECT_EQ(mask->Width(), PictureAccentTextureSize);
        texture->SetMask(*mask);
        // The texels that show, as a box, against the rectangle in texels.
        const int n = PictureAccentTextureSize;
        int x0 = n, y0 = n, x1 = -1, y1 = -1;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if ((texture->Texel(x, y) >> 24) != 0)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        const int left = int(std::lround(row.left * (n - 1))), top = int(std::lround(row.top * (n - 1)));
        const int right = int(std::lround(row.right * (n - 1))), bottom = int(std::lround(row.bottom * (n - 1)));
        EXPECT_GE(x0, left);
        EXPECT_GE(y0, top);
        EXPECT_LE(x1, right);
        EXPECT_LE(y1, bottom);
        EXPECT_GE(y1, bottom - 1) << "stands on the rectangle's lower edge";
        EXPECT_LE(y0, top + 3) << "reaches its upper edge";
        EXPECT_GE(x1 - x0, (right - left) * 3 / 4) << "fills most of its width";
        r3d::Texture::Destroy(texture);
        r3d::Texture::Destroy(mask);
    }
}

// fails if a furniture kind's brush is missing from the tree, is no picture, or is of a size that
// does not tile its footprint
TEST_F(AccentKinds, EveryFurnitureBrushIsInTheTree)
{
    ResetFolderCaches();
    FreeBrushBitmaps();
    for (int i = 0; i < int(Furniture::Count); ++i) {
        const FurnitureKind& kind = FurnitureKindOf(Furniture(i));
        SCOPED_TRACE(kind.typeName);
        const Brush* brush = BrushBitmap(kind.brush);
        ASSERT_NE(brush, nullptr);
        ASSERT_NE(brush->GetBitmap(), nullptr);
        EXPECT_EQ(brush->GetBitmap()->GetSizePixel(), Size(32, 32));
    }
    FreeBrushBitmaps();
    ResetFolderCaches();
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

} // namespace
