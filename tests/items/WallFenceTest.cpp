// The wall and fence base and the fence: module counting, the fence's estimate of every
// construction, its panels and posts in 3D, the plan pen, the records of every wall kind, a TYPE
// outside the list and damaged sizes in a file.
#include "ConstructionInspectorDialog.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "InspectorSupport.h"
#include "ItemKinds.h"
#include "RecordingSoundSink.h"
#include "SoundService.h"
#include "VirtualDevice.h"
#include "ZELEdging.h"
#include "ZELFence.h"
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

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

using namespace inspector_test;

namespace {

std::string WallFixture(const std::string& name)
{
    std::ifstream in(std::string(VERDALIS_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FenceLine
{
    std::string note; // empty for a material
    int material = -1;
    double quantity = 0;
    std::string qualifier;
    friend bool operator==(const FenceLine&, const FenceLine&) = default;
};

std::ostream& operator<<(std::ostream& out, const FenceLine& l)
{
    return l.material < 0 ? out << l.note : out << l.material << " x " << l.quantity << " '" << l.qualifier << "'";
}

class FenceEntry : public ZELEstimateSink
{
public:
    void BeginItem(const std::string& heading, ZELGrobj*) override { headings.push_back(heading); }
    void AddNote(const std::string& text) override { lines.push_back({text, -1, 0, ""}); }
    void AddMaterial(int id, double quantity, const char* qualifier) override
    {
        lines.push_back({"", id, quantity, qualifier ? qualifier : ""});
    }
    void AddItemLine(const std::string&, const std::string&, double, ZELGrobj*) override {}
    void EndItem() override { ++ends; }
    std::vector<std::string> headings;
    std::vector<FenceLine> lines;
    int ends = 0;
};

// A fence whose run the test lays out corner by corner.
class TestFence : public ZELFence
{
public:
    TestFence(const std::vector<ZELVector2>& corners, int type, float height)
    {
        mPolyline = RunThroughCorners(corners);
        RecalcOutline();
        SetType(type);
        SetHeight(height);
        SetWidth(0.33f);
    }
};

// The item design fixture, with the beeps recorded.
class WallFence : public ItemDesignTest
{
protected:
    WallFence() { SoundService::SetBeepSink(&beeps); }
    ~WallFence() override
    {
        DeleteAllObjects();
        SoundService::SetBeepSink(nullptr);
    }
    RecordingSoundSink beeps;
};

// The fence estimate's notes, spelled once.
const std::string Multiples8 = "Note: Program uses multiples of 8' in estimate and rounds up to the next multiple.";
const std::string Multiples20 = "Note: Program uses multiples of 20' in estimate and rounds up to the next multiple.";
const std::string Segments = "Note: This approximation is used separately for each segment of the object.";
const std::string Assumes6 = "Note: List below assumes a 6' high fence even though you specified a different height.";
const std::string Assumes4 = "Note: List below assumes a 4' high fence even though you specified a different height.";
const std::string Redwood = "Note: Consider using pressure-treated lumber instead of redwood to reduce cost.";
const std::string Gothic = "Note: Use of gothic-shaped, pre-cut pickets increases lumber price by 50%.";
const std::string Rolls = "Note: Purchase of partial rolls of fencing can inflate cost per foot.";

FenceLine N(const std::string& text)
{
    return {text, -1, 0, ""};
}
FenceLine M(int id, double quantity, const char* qualifier = "")
{
    return {"", id, quantity, qualifier};
}

std::vector<FenceLine> PicketList(int n)
{
    return {M(30, n + 1, " (posts)"), M(34, n, " (rails)"), M(47, 43 * n / 2, " (pickets)"),
            M(20, 1, " (cut to 4\"x4'x1/4\" template)"), M(66, n), M(67, n / 2), M(105, 3 * n, " (footing)"),
            M(104, n * 0.018518518518518517)};
}

} // namespace

// The module counts of the base: each segment rounded up on its own, whole only when exact.
TEST_F(WallFence, SectionsAreCountedPerSegment)
{
    struct Case
    {
        std::vector<ZELVector2> corners;
        float module;
        int count;
        bool whole;
    };
    const Case cases[] = {
        {{{0, 0}, {16, 0}}, 8, 2, true},
        {{{0, 0}, {16.5f, 0}}, 8, 3, false},
        {{{0, 0}, {16.01f, 0}}, 8, 3, false},
        {{{0, 0}, {5, 0}, {5, 5}}, 8, 2, false},
        {{{0, 0}, {5, 0}, {5, 5}}, 10, 2, false},
        {{{0, 0}, {10, 0}, {10, 10}}, 10, 2, true},
        {{{0, 0}, {23.999998f, 0}}, 8, 3, false},
        {{{0, 0}, {20, 0}, {20, 25}}, 20, 3, false},
        {{{3, 3}, {3, 3}}, 8, 0, true},
    };
    for (const Case& c : cases) {
        TestFence fence(c.corners, 1, 4);
        SCOPED_TRACE(testing::Message() << "length " << fence.GetLength().ToFloat() << " module " << c.module);
        EXPECT_EQ(fence.SectionCount(c.module), c.count);
        EXPECT_EQ(fence.IsWholeSections(c.module), c.whole);
    }
    // A module of no length counts nothing, rather than dividing by it.
    TestFence fence({{0, 0}, {16, 0}}, 1, 4);
    EXPECT_EQ(fence.SectionCount(0.0f), 0);
    EXPECT_FALSE(fence.IsWholeSections(0.0f));
}

// The estimate of every construction, line by line, for the runs of the examples: fails on a
// wrong note, order, quantity, halving or qualifier.
TEST_F(WallFence, EstimatesListEveryConstruction)
{
    struct Case
    {
        std::vector<ZELVector2> corners;
        int type;
        float height;
        const char* heading;
        std::vector<FenceLine> lines;
    };
    std::vector<Case> cases = {
        {{{0, 0}, {16, 0}}, 1, 4, "16'x4' Picket Fence", {}},
        {{{0, 0}, {20, 0}}, 0, 4, "20'x4' Board Fence",
         {N(Multiples8), N(Segments), N(Assumes6), N(Redwood), N(Segments), M(31, 4, " (posts)"), M(34, 4, " (rails)"),
          M(40, 48, " (boards)"), M(66, 1), M(67, 1), M(105, 9, " (footing)"), M(104, 3 * 0.018518518518518517)}},
        {{{0, 0}, {24, 0}}, 0, 6, "24'x6' Board Fence",
         {N(Redwood), N(Segments), M(31, 4, " (posts)"), M(34, 4, " (rails)"), M(40, 48, " (boards)"), M(66, 1),
          M(67, 1), M(105, 9, " (footing)"), M(104, 3 * 0.018518518518518517)}},
        {{{0, 0}, {40, 0}}, 4, 3, "40'x3' White Picket Fence", {}},
        {{{0, 0}, {8.2f, 0}}, 2, 4, "8' 2\"x4' Wood Rail Fence",
         {N(Multiples8), N(Segments), N(Redwood), M(30, 3, " (posts)"), M(50, 5, " (rails)"), M(66, 1),
          M(105, 6, " (footing)"), M(104, 2 * 0.018518518518518517)}},
        {{{0, 0}, {20, 0}, {20, 25}}, 3, 4, "45'x4' Chain Link Fence",
         {N(Multiples20), N(Segments), N(Rolls), M(85, 4), M(86, 3), M(87, 4), M(88, 60), M(89, 4, " (end post)"),
          M(90, 4, " (end post)"), M(91, 4, " (end post)"), M(92, 3, " (line post)"), M(93, 12, " (end post)"),
          M(94, 9, " (line post)"), M(109, 16, " (anchors)"), M(73, 16)}},
        {{{0, 0}, {40, 0}}, 3, 5, "40'x5' Chain Link Fence",
         {N(Assumes4), N(Rolls), M(85, 3), M(86, 2), M(87, 3), M(88, 40), M(89, 3, " (end post)"),
          M(90, 3, " (end post)"), M(91, 3, " (end post)"), M(92, 2, " (line post)"), M(93, 9, " (end post)"),
          M(94, 6, " (line post)"), M(109, 11, " (anchors)"), M(73, 12)}},
        {{{0, 0}, {30, 0}}, 5, 4, "30'x4' Wrought Iron Fence", {}},
        {{{0, 0}, {30, 0}}, 6, 4, "30'x4' *Bad Type* Fence", {}},
    };
    // The picket lists: 16 ft is two whole modules; 40 ft at 3 ft high five, with the height note.
    cases[0].lines = {N(Redwood), N(Gothic)};
    for (const FenceLine& l : PicketList(2))
        cases[0].lines.push_back(l);
    cases[3].lines = {N(Assumes4), N(Redwood), N(Gothic)};
    for (const FenceLine& l : PicketList(5))
        cases[3].lines.push_back(l);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        TestFence fence(c.corners, c.type, c.height);
        FenceEntry entry;
        fence.AddMaterials(&entry);
        ASSERT_EQ(entry.headings, std::vector<std::string>{c.heading});
        EXPECT_EQ(entry.ends, 1);
        ASSERT_EQ(entry.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(entry.lines[i].note, c.lines[i].note) << "line " << i;
            EXPECT_EQ(entry.lines[i].material, c.lines[i].material) << "line " << i;
            EXPECT_EQ(entry.lines[i].quantity, c.lines[i].quantity) << "line " << i << ": " << c.lines[i];
            EXPECT_EQ(entry.lines[i].qualifier, c.lines[i].qualifier) << "line " << i;
        }
    }
}

namespace {

// The 3D looks of the constructions as the fence's table gives them: panel tags, length and
// rectangle, post tags, width and rectangle.
struct FenceLook
{
    const char* texture;
    const char* mask;
    float length;
    float rect[4];
    const char* postTexture;
    const char* postMask;
    float postWidth;
    float postRect[4];
};
const FenceLook FenceLooks[] = {
    {"FENCEB_T", "FENCEB_M", 8.086f, {0, 0.259843f, 1, 1}, "", "", 0, {}},
    {"FENCEP_T", "FENCEP_M", 5.26f, {0, 0.283465f, 0.944882f, 1}, "", "", 0, {}},
    {"FENCER1T", "FENCER1M", 8.0f, {0, 0.503937f, 1, 1}, "FENCER2T", "FENCER2M", 0.375f, {0, 0.503937f, 0.03937f, 1}},
    {"FENCEC1T", "FENCEC1M", 5.565f, {0, 0.267717f, 1, 1}, "FENCEC2T", "FENCEC2M", 0.435f,
     {0, 0.267717f, 0.070866f, 1}},
    {"FENCEPWT", "FENCEPWM", 5.26f, {0, 0.283465f, 0.944882f, 1}, "", "", 0, {}},
    {"FENCEI_T", "FENCEI_M", 5.0f, {0, 0.07874f, 0.944882f, 0.992126f}, "FENCEI2T", "FENCEI2M", 0.21f,
     {0, 0.07874f, 0.03937f, 0.992126f}},
};

struct Piece
{
    float x0, x1, u0, u1, vTop, vBottom, top;
    std::string texture;
};

class FenceScene : public WallFence
{
protected:
    FenceScene()
    {
        r3d::RenderLibrary::Open();
        folder = std::filesystem::temp_directory_path() / "verdalis-fence-looks";
        std::filesystem::create_directories(folder);
        // Only the tags of the table are on the search path: a wrong texture or mask name beeps.
        for (const FenceLook& look : FenceLooks)
            for (const char* tag : {look.texture, look.mask, look.postTexture, look.postMask})
                if (*tag != 0)
                    WriteTexture(tag);
        for (const char* tag : {"RAILNGWT", "RAILNGWM", "RAILNEWT", "RAILNEWM", "RAILNGIT", "RAILNGIM", "RAILNEIT",
                                "RAILNEIM", "LATTIC2T", "LATTIC2M", "GATE_P_T", "GATE_P_M"})
            WriteTexture(tag);
        r3d::RenderLibrary::AddSearchPath(folder.string());
        scene = r3d::Scene::Create();
    }
    ~FenceScene() override
    {
        r3d::Scene::Destroy(scene);
        r3d::RenderLibrary::Close();
    }
    void WriteTexture(const std::string& tag)
    {
        r3d::Texture* t = r3d::Texture::Create(tag, 2, 2, {~0u, ~0u, ~0u, ~0u});
        ASSERT_TRUE(t->WriteImageFile((folder / (tag + ".tex")).string()));
        r3d::Texture::Destroy(t);
    }
    static std::vector<Piece> Pieces(const r3d::Clump& c)
    {
        std::vector<Piece> pieces;
        for (int i = 0; i < c.PolygonCount(); ++i) {
            const std::vector<int>& v = c.GetPolygon(i).vertices;
            const r3d::Clump::Vertex& sb = c.GetVertex(v[0]);
            const r3d::Clump::Vertex& st = c.GetVertex(v[1]);
            const r3d::Clump::Vertex& eb = c.GetVertex(v[3]);
            const r3d::Texture* t = c.GetPolygon(i).material ? c.GetPolygon(i).material->GetTexture() : nullptr;
            pieces.push_back({sb.position.x, eb.position.x, sb.u, eb.u, st.v, sb.v, st.position.y - sb.position.y,
                              t ? t->Name() : ""});
        }
        return pieces;
    }
    std::filesystem::path folder;
    r3d::Scene* scene = nullptr;
};

} // namespace

// Every construction on a segment of one and a half panels: a full panel, a cut one with its u
// range in proportion, and, where the construction has posts, the cut panel a post short of the
// corner and the post; each with its own tags and rectangle and the fence's height. Fails on any
// argument of the table passed wrong to the panel builder.
TEST_F(FenceScene, PanelsAndPostsFollowTheConstruction)
{
    for (int type = 0; type < 6; ++type) {
        const FenceLook& look = FenceLooks[type];
        SCOPED_TRACE(look.texture);
        const float length = look.length * 1.5f;
        TestFence fence({{0, 0}, {length, 0}}, type, 3.5f);
        beeps.beeps = 0;
        fence.AddToScene(scene);
        EXPECT_EQ(beeps.beeps, 0) << "every tag found";
        ASSERT_EQ(scene->Clumps().size(), std::size_t(type + 1));
        const std::vector<Piece> pieces = Pieces(*scene->Clumps().back());
        const float cut = look.length * 0.5f - look.postWidth;
        const float uCut = look.rect[0] + (look.rect[2] - look.rect[0]) * cut / look.length;
        std::vector<Piece> expected = {
            {0, look.length, look.rect[0], look.rect[2], look.rect[1], look.rect[3], 3.5f, look.texture},
            {look.length, look.length + cut, look.rect[0], uCut, look.rect[1], look.rect[3], 3.5f, look.texture},
        };
        if (look.postWidth > 0)
            expected.push_back({look.length + cut, length, look.postRect[0], look.postRect[2], look.postRect[1],
                                look.postRect[3], 3.5f, look.postTexture});
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(pieces[i].x0, expected[i].x0, 1e-4);
            EXPECT_NEAR(pieces[i].x1, expected[i].x1, 1e-4);
            EXPECT_NEAR(pieces[i].u0, expected[i].u0, 1e-6);
            EXPECT_NEAR(pieces[i].u1, expected[i].u1, 1e-5);
            EXPECT_EQ(pieces[i].vTop, expected[i].vTop);
            EXPECT_EQ(pieces[i].vBottom, expected[i].vBottom);
            EXPECT_NEAR(pieces[i].top, 3.5f, 1e-5);
            EXPECT_EQ(pieces[i].texture, expected[i].texture);
        }
    }
}

// The examples: a default fence of 16 ft is three panels of 5.26 ft and one of 0.22 ft; a wood
// rail of 8.2 ft one panel of 7.825 ft and the post; every segment of a bent fence on its own.
TEST_F(FenceScene, ExampleRuns)
{
    TestFence picket({{0, 0}, {16, 0}}, 1, 4);
    picket.AddToScene(scene);
    std::vector<Piece> pieces = Pieces(*scene->Clumps().back());
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_NEAR(pieces[3].x0, 15.78f, 1e-4);
    EXPECT_NEAR(pieces[3].u1, 0.944882f * 0.22f / 5.26f, 1e-5);

    TestFence rail({{0, 0}, {8.2f, 0}}, 2, 4);
    rail.AddToScene(scene);
    pieces = Pieces(*scene->Clumps().back());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].x1, 7.825f, 1e-4);
    EXPECT_EQ(pieces[1].texture, "FENCER2T");

    TestFence iron({{0, 0}, {10, 0}, {10, -10}}, 5, 4);
    iron.AddToScene(scene);
    const r3d::Clump& bent = *scene->Clumps().back();
    int posts = 0;
    for (const Piece& p : Pieces(bent))
        posts += p.texture == "FENCEI2T" ? 1 : 0;
    EXPECT_EQ(posts, 2) << "one post closes each segment";
}

// A TYPE outside the list beeps and builds nothing; a run of no length builds nothing silently.
TEST_F(FenceScene, BadTypeAndEmptyRunBuildNothing)
{
    TestFence bad({{0, 0}, {16, 0}}, 6, 4);
    bad.AddToScene(scene);
    EXPECT_EQ(beeps.beeps, 1);
    TestFence none({{4, 4}, {4, 4}}, 1, 4);
    none.AddToScene(scene);
    EXPECT_EQ(beeps.beeps, 1);
    EXPECT_TRUE(scene->Clumps().empty());
    EXPECT_EQ(bad.GetTypeName(6), "*Bad Type*");
    EXPECT_EQ(bad.PlanColor(), ColorName::Brown);
    EXPECT_EQ(bad.SurfaceMaterialId(), 0);
}

// The plan pen: the colour of the construction, as wide as WIDTH at the zoom, and the thinnest
// line where WIDTH rounds to no pixel. Fails when the pen is left on the device afterwards.
TEST_F(WallFence, PlanPenHasTheColourAndWidth)
{
    view.scale = {10, -10};
    struct Case
    {
        int type;
        float width;
        ColorName colour;
        int pixels; // rows of the line at x = 50
    };
    const Case cases[] = {
        {0, 0.6f, ColorName::Brown, 6}, {3, 0.6f, ColorName::Gray, 6},  {4, 0.6f, ColorName::White, 6},
        {5, 0.3f, ColorName::Gray, 3},  {1, 0.01f, ColorName::Brown, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestFence fence({{1, -4}, {9, -4}}, c.type, 4);
        fence.SetWidth(c.width);
        VirtualDevice device(Size(100, 80), Color(ColorName::Black));
        const Pen before = device.GetPen();
        fence.DrawPlan(Rectangle(0, 0, 99, 79), &device);
        EXPECT_EQ(device.GetPen(), before);
        int rows = 0;
        for (int y = 0; y < 80; ++y)
            if (device.GetPixel(Point(50, y)) == Color(c.colour))
                ++rows;
        EXPECT_EQ(rows, c.pixels);
        EXPECT_EQ(device.GetPixel(Point(50, 40)), Color(c.colour));
    }
}

// Each wall kind's record, base fields and all, reads and writes back byte for byte.
TEST_F(WallFence, RecordsReadAndWriteBack)
{
    const std::string design = WallFixture("wall-kinds-of-every-kind.yrd");
    ASSERT_FALSE(design.empty());
    ASSERT_TRUE(Open(design));
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
    ASSERT_EQ(TheObjectList.Count(), 7u);
    struct Expected
    {
        const char* kind;
        float height, width;
        int type;
    };
    // In the order of their layers, as the list keeps them.
    const Expected expected[] = {
        {"Edging", 0.25f, 0.666667f, 2}, {"Retaining Wall", 3, 1, 2}, {"Garden Wall", 2.5f, 0.75f, 0},
        {"Fence", 4.5f, 0.33f, 1},       {"Railing", 4, 0.33f, 0},    {"Gate", 4, 0.33f, 3},
        {"Trellis", 7, 0.33f, 0},
    };
    std::size_t i = 0;
    for (ZELGrobj* object : TheObjectList) {
        ASSERT_LT(i, std::size(expected));
        SCOPED_TRACE(expected[i].kind);
        EXPECT_EQ(std::string(object->TypeName()), expected[i].kind);
        EXPECT_EQ(object->GetHeight().ToFloat(), expected[i].height);
        EXPECT_EQ(object->GetWidth().ToFloat(), expected[i].width);
        EXPECT_EQ(object->GetType(), expected[i].type);
        ++i;
    }
    EXPECT_EQ(Design(), design);
    EXPECT_NE(design.find("\tTHICKNESS:\t8\n\tHEIGHT:\t4.5\n\tWIDTH:\t0.33\n\tTYPE:\t1\n>\n"), std::string::npos);

    // A tool's fence writes the same fields as the file holds.
    ZELFence tool({10, 10}, {30, 10}, nullptr);
    const std::string record = RecordOf(tool);
    EXPECT_TRUE(record.ends_with("\tTHICKNESS:\t8\n\tHEIGHT:\t4\n\tWIDTH:\t0.33\n\tTYPE:\t1\n>\n")) << record;
    EXPECT_EQ(tool.GetLayer(), 37);
    EXPECT_EQ(tool.GetThickness(), 8);
}

// A TYPE outside the list in a file: told once per design, kept and written back as read, shown
// as "*Bad Type*" and priced by the heading alone; the inspector offers the first type, and OK
// makes the record carry it.
TEST_F(WallFence, FileTypeOutsideTheListIsKeptUntilEdited)
{
    std::string design = WallFixture("wall-kinds-of-every-kind.yrd");
    const std::string from = "\tTYPE:\t1\n";
    design.replace(design.find(from, design.find("3\tFence")), from.size(), "\tTYPE:\t6\n");
    ASSERT_TRUE(Open(design));
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Unknown Fence type 6 at object ID 3: it is shown as *Bad Type* "
                                                 "until its type is chosen, and its inspector offers Board.");
    ZELGrobj* fence = nullptr;
    for (ZELGrobj* object : TheObjectList)
        if (std::string(object->TypeName()) == "Fence")
            fence = object;
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(fence->GetType(), 6);
    EXPECT_EQ(Design(), design);
    FenceEntry entry;
    fence->AddMaterials(&entry);
    EXPECT_EQ(entry.headings, std::vector<std::string>{"20'x4' 6\" *Bad Type* Fence"});
    EXPECT_TRUE(entry.lines.empty());

    int offered = -1;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& inspector = static_cast<ConstructionInspectorDialog&>(d);
        offered = inspector.typeList.GetSelectEntryPos();
        inspector.okButton.Click();
    });
    fence->Inspect();
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(fence->GetType(), 0);
    std::string edited = design;
    edited.replace(edited.find("\tTYPE:\t6\n"), 9, "\tTYPE:\t0\n");
    EXPECT_EQ(Design(), edited);
}

// A negative or damaged height or width fails its record; the objects read before it stay.
TEST_F(WallFence, DamagedSizesFailTheRecord)
{
    const std::string design = WallFixture("wall-kinds-of-every-kind.yrd");
    const char* damaged[] = {"\tHEIGHT:\t-3\n", "\tHEIGHT:\tnan\n", "\tWIDTH:\t-1\n", "\tWIDTH:\tinf\n",
                             "\tHEIGHT:\t1e39\n"};
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        std::string text = design;
        // The second record, the retaining wall, is 3 ft high and 1 ft wide.
        const std::size_t wall = text.find("1\tRetaining Wall");
        const std::string field = std::string(line).substr(0, std::string(line).find(":\t") + 2);
        const std::size_t at = text.find(field, wall);
        text.replace(at, text.find('\n', at) + 1 - at, line);
        EXPECT_FALSE(Open(text));
        ASSERT_EQ(TheObjectList.Count(), 1u);
        EXPECT_EQ(std::string((*TheObjectList.begin())->TypeName()), "Edging");
    }
}

// A copy keeps the measures and the run and is not in the design until pasted.
TEST_F(WallFence, CopyKeepsEveryField)
{
    TestFence fence({{0, 0}, {10, 0}, {10, 10}}, 3, 5.5f);
    fence.SetWidth(0.5f);
    std::unique_ptr<ZELGrobj> copy(fence.Clone());
    auto* run = dynamic_cast<ZELFence*>(copy.get());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetType(), 3);
    EXPECT_EQ(run->GetHeight().ToFloat(), 5.5f);
    EXPECT_EQ(run->GetWidth().ToFloat(), 0.5f);
    EXPECT_EQ(run->GetPolyline().Count(), 5u);
    EXPECT_EQ(run->GetPolyline()[4], ZELVector2(10, 10));
    EXPECT_FALSE(TheObjectList.Contains(copy.get()));
}

// The fence's How-To topics, in order, and its inspector without the width row.
TEST_F(WallFence, HowToTopicsAndInspector)
{
    TestFence fence({{0, 0}, {12, 0}}, 1, 4);
    TopicRecorder topics;
    fence.AddHowToTopics(&topics);
    EXPECT_EQ(topics.topics, (std::vector<std::string>{"Fences|fences", "Buffering Wind|buffering_wind",
                                                        "How Big to Make It?|how_big_to_make_it",
                                                        "How to Buy Materials|how_to_buy_materials", "Help#6300"}));
    std::vector<std::string> types;
    bool width = true;
    GuiScript::AnswerDialog(0, [&](ModalDialog& d) {
        auto& inspector = static_cast<ConstructionInspectorDialog&>(d);
        width = inspector.widthField.IsVisible();
        for (std::uint16_t i = 0; i < inspector.typeList.GetEntryCount(); ++i)
            types.push_back(inspector.typeList.GetEntry(i));
    });
    fence.Inspect();
    EXPECT_FALSE(width);
    EXPECT_EQ(types, (std::vector<std::string>{"Board", "Picket", "Wood Rail", "Chain Link", "White Picket",
                                               "Wrought Iron"}));
}

namespace {

// A run of the other panel kinds, laid out corner by corner.
template <typename Kind>
class TestRunOf : public Kind
{
public:
    TestRunOf(const std::vector<ZELVector2>& corners, int type, float height)
    {
        this->mPolyline = RunThroughCorners(corners);
        this->RecalcOutline();
        this->SetType(type);
        this->SetHeight(height);
    }
};

} // namespace

// The railing's and trellis's panels and the gate's stretched pictures from the same table: a
// 12 ft wood railing is panels of 5, 5 and 1.42 ft and its post, the trellis lattice whatever its
// TYPE, a bent gate one whole picture per segment; a railing TYPE outside the list beeps.
TEST_F(FenceScene, RailingTrellisAndGateStandOnTheirRuns)
{
    struct Case
    {
        const char* what;
        std::function<void()> add;
        std::vector<Piece> pieces;
    };
    TestRunOf<ZELRailing> wood({{0, 0}, {12, 0}}, 0, 3);
    TestRunOf<ZELRailing> iron({{0, 0}, {12, 0}}, 1, 3);
    TestRunOf<ZELTrellis> trellis({{0, 0}, {20, 0}}, 1, 7);
    TestRunOf<ZELGate> gate({{0, 0}, {4, 0}, {8, 0}}, 3, 4);
    const Case cases[] = {
        {"wood railing", [&] { wood.AddToScene(scene); },
         {{0, 5, 0, 1, 0.401575f, 1, 3, "RAILNGWT"}, {5, 10, 0, 1, 0.401575f, 1, 3, "RAILNGWT"},
          {10, 11.42f, 0, 1.42f / 5, 0.401575f, 1, 3, "RAILNGWT"}, {11.42f, 12, 0, 0.110236f, 0.401575f, 1, 3, "RAILNEWT"}}},
        {"iron railing", [&] { iron.AddToScene(scene); },
         {{0, 5, 0, 0.944882f, 0.377953f, 1, 3, "RAILNGIT"}, {5, 10, 0, 0.944882f, 0.377953f, 1, 3, "RAILNGIT"},
          {10, 11.66f, 0, 0.944882f * 1.66f / 5, 0.377953f, 1, 3, "RAILNGIT"},
          {11.66f, 12, 0, 0.062992f, 0.377953f, 1, 3, "RAILNEIT"}}},
        {"trellis", [&] { trellis.AddToScene(scene); },
         {{0, 8, 0, 1, 0.503937f, 1, 7, "LATTIC2T"}, {8, 16, 0, 1, 0.503937f, 1, 7, "LATTIC2T"},
          {16, 20, 0, 0.5f, 0.503937f, 1, 7, "LATTIC2T"}}},
        {"gate", [&] { gate.AddToScene(scene); },
         {{0, 4, 0, 0.685039f, 0.204724f, 1, 4, "GATE_P_T"}, {4, 8, 0, 0.685039f, 0.204724f, 1, 4, "GATE_P_T"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = scene->Clumps().size();
        c.add();
        ASSERT_EQ(scene->Clumps().size(), before + 1);
        const std::vector<Piece> pieces = Pieces(*scene->Clumps().back());
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(pieces[i].x0, c.pieces[i].x0, 1e-4);
            EXPECT_NEAR(pieces[i].x1, c.pieces[i].x1, 1e-4);
            EXPECT_NEAR(pieces[i].u0, c.pieces[i].u0, 1e-6);
            EXPECT_NEAR(pieces[i].u1, c.pieces[i].u1, 1e-5);
            EXPECT_EQ(pieces[i].vTop, c.pieces[i].vTop);
            EXPECT_EQ(pieces[i].vBottom, c.pieces[i].vBottom);
            EXPECT_NEAR(pieces[i].top, c.pieces[i].top, 1e-5);
            EXPECT_EQ(pieces[i].texture, c.pieces[i].texture);
        }
    }
    EXPECT_EQ(beeps.beeps, 0);
    EXPECT_EQ(trellis.GetTypeName(1), "*Bad Type*");
    EXPECT_EQ(gate.PlanColor(), ColorName::Green);
    TestRunOf<ZELRailing> bad({{0, 0}, {12, 0}}, 2, 3);
    bad.AddToScene(scene);
    EXPECT_EQ(beeps.beeps, 1);
    EXPECT_EQ(bad.GetTypeName(2), "*Bad Type*");
}
