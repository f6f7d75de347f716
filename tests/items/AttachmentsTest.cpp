// The attachments in 3D: each model turned out of its wall and set on it, in the house's trim; the
// drainpipe's box up to the eaves; the steps' stair built from its parts, with its flights,
// landings, balusters and rails.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "RecordingSoundSink.h"
#include "SoundService.h"
#include "SurfaceTextures.h"
#include "SystemServices.h"
#include "ZELDoor.h"
#include "ZELDrainpipe.h"
#include "ZELGarageDoor.h"
#include "ZELGroundSurface.h"
#include "ZELHouse.h"
#include "ZELObjectList.h"
#include "ZELPlanView.h"
#include "ZELSceneLink.h"
#include "ZELSteps.h"
#include "ZELSurfaceMaterialTable.h"
#include "ZELWindow.h"

#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class AttachmentPlan : public ZELPlanView
{
public:
    Window* PlanWindow() override { return nullptr; }
    void SetModified(bool) override {}
    void InvalidateRect(const Rectangle&) override {}
    void RedrawAll() override {}
    ZELVector2 GetOffset() const override { return {300, 300}; }
    ZELVector2 GetScale() const override { return {10, -10}; }
};

class AttachmentGround : public ZELGroundSurface
{
public:
    ZELScalar HeightAt(const ZELVector2&) const override { return 1.5f; }
};

// Gives a model of one triangle for every tag, its corners at the origin and along +x and +z, and
// remembers what was asked.
class AttachmentModels : public ZELSceneLink
{
public:
    void DropScene() override {}
    void LandscapeResized() override {}
    r3d::Clump* LoadModelByTag(const std::string& tag, const ZELVector3& size, bool stretch) override
    {
        char text[96];
        std::snprintf(text, sizeof text, "%s %.2f %.2f %.2f%s", tag.c_str(), double(ToFloat(size.x)),
                      double(ToFloat(size.y)), double(ToFloat(size.z)), stretch ? " stretched" : "");
        asked.push_back(text);
        if (!answer)
            return nullptr;
        r3d::Clump* clump = r3d::Clump::Create();
        r3d::Clump::Vertex v;
        const int a = clump->AddVertex(v);
        v.position = {1, 0, 0};
        const int b = clump->AddVertex(v);
        v.position = {0, 0, 1};
        const int c = clump->AddVertex(v);
        clump->AddPolygon({a, b, c}, nullptr);
        return clump;
    }
    std::vector<std::string> asked;
    bool answer = true;
};

bool AttachNear(const r3d::Vector3& a, const r3d::Vector3& b, float tolerance = 1e-4f)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.z - b.z) < tolerance;
}

std::string AttachText(const r3d::Vector3& v)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.4f, %.4f, %.4f)", double(v.x), double(v.y), double(v.z));
    return text;
}

r3d::Vector3 BoxMiddle(const r3d::Box3& box)
{
    return (box.min + box.max) * 0.5f;
}

r3d::Vector3 BoxExtent(const r3d::Box3& box)
{
    return box.max - box.min;
}

class Attachments3D : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterItemKinds(); }
    void SetUp() override
    {
        GuiScript::SetTestMode(true);
        GuiScript::Reset();
        SoundService::SetBeepSink(&sounds);
        r3d::RenderLibrary::Open();
        r3d::RenderLibrary::AddSearchPath(std::string(VERDALIS_TREE_DIR) + "/bin/textures");
        BeginSurfaceTextureBuild();
        FillMaterialTable();
        ThePlanView = &plan;
        TheGroundSurface = &ground;
        TheSceneLink = &models;
        scene = r3d::Scene::Create();
    }
    void TearDown() override
    {
        r3d::Scene::Destroy(scene);
        DeleteAllObjects();
        SetConserveMemory(false);
        TheSceneLink = nullptr;
        TheGroundSurface = nullptr;
        ThePlanView = nullptr;
        DeleteSurfaceMaterials();
        r3d::RenderLibrary::Close();
        BeginSurfaceTextureBuild();
        SoundService::SetBeepSink(nullptr);
        GuiScript::Reset();
    }

    // A drag-box house: walls west, north, east and south, clockwise from the south-west corner.
    static ZELHouse* BoxHouse(ZELVector2 from = {0, 0}, ZELVector2 to = {40, 25})
    {
        return new ZELHouse(from, to, nullptr, 1874);
    }
    // The clump the last AddToScene gave the scene.
    r3d::Clump* Built() const { return scene->Clumps().empty() ? nullptr : scene->Clumps().back(); }
    static r3d::Material* Look(unsigned id)
    {
        ZELSurfaceMaterial* look = TheSurfaceMaterialTable.At(id);
        return look != nullptr ? look->LibraryMaterialIfMade() : nullptr;
    }
    static std::string Record(ZELHouseAttachment& a)
    {
        std::ostringstream out;
        a.WriteAttachment(out);
        return out.str();
    }

    RecordingSoundSink sounds;
    AttachmentPlan plan;
    AttachmentGround ground;
    AttachmentModels models;
    r3d::Scene* scene = nullptr;
};

// fails if a model is not turned to face out of its wall, not centred along it as the wall's ends
// allow, not set on the outline's outer face, or not lifted to the middle of BOTTOM and TOP above the
// ground and the height above it
TEST_F(Attachments3D, AModelFacesOutOfItsWallOnTheOutlinesOuterFace)
{
    // The west wall 2 ft long, running north; the north wall 10 ft, running east.
    ZELHouse* house = BoxHouse({0, 0}, {10, 2});
    // The second house's first corner pulled in: its west wall runs north-east.
    ZELHouse* slanted = BoxHouse({100, 0}, {140, 25});
    slanted->ResizeHandle(2, {100, 25}, {110, 15}, &plan);
    ASSERT_TRUE(slanted->Walls()[1] == ZELVector2(110, 15));
    const float slant = 1.0f / std::sqrt(13.0f);
    const r3d::Vector3 northWest{-3.0f * slant, 0, -2.0f * slant};

    struct Case
    {
        const char* name;
        ZELHouse* house;
        std::uint32_t side;
        float location;
        bool upstairs;
        r3d::Vector3 origin;
        r3d::Vector3 front; // where the model's +z points
    } cases[] = {
        // A window of 3 ft, 0.3 ft deep, 2.667 to 6.667 ft up, on ground 1.5 ft high.
        {"middle", house, 1, 0.5f, false, {5, 6.167f, -2.3f}, {0, 0, -1}},
        {"at the start", house, 1, 0, false, {1.5f, 6.167f, -2.3f}, {0, 0, -1}},
        {"at the end", house, 1, 1, false, {8.5f, 6.167f, -2.3f}, {0, 0, -1}},
        {"upstairs", house, 1, 0.5f, true, {5, 17.827f, -2.3f}, {0, 0, -1}},
        {"wall shorter than the window", house, 0, 0.5f, false, {-0.3f, 6.167f, -1.5f}, {-1, 0, 0}},
        {"north-east wall",
         slanted,
         0,
         0.5f,
         false,
         {105.0f - 0.9f * slant, 6.167f, -7.5f - 0.6f * slant},
         northWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZELWindow window(c.house, c.side, c.location, nullptr, c.upstairs);
        window.AddToScene(scene);
        r3d::Clump* model = Built();
        ASSERT_NE(model, nullptr);
        const r3d::AffineMatrix& placed = model->Transform();
        EXPECT_TRUE(AttachNear(placed.Apply({0, 0, 0}), c.origin)) << AttachText(placed.Apply({0, 0, 0}));
        EXPECT_TRUE(AttachNear(placed.ApplyDirection({0, 0, 1}), c.front))
            << AttachText(placed.ApplyDirection({0, 0, 1}));
        EXPECT_TRUE(AttachNear(placed.ApplyDirection({0, 1, 0}), {0, 1, 0})) << "upright";
    }
}

// fails if a kind asks for another model or size, the size is not stretched, the model does not
// wear the house's trim, or a changed trim is not worn at the next build
TEST_F(Attachments3D, EachKindLoadsItsModelInTheHousesTrim)
{
    ZELHouse* house = BoxHouse();
    struct Case
    {
        ZELHouseAttachment* made;
        const char* asked;
    } cases[] = {
        {new ZELWindow(house, 1, 0.5f, nullptr, false), "window 3.00 4.00 0.30 stretched"},
        {new ZELDoor(house, 2, 0.5f, nullptr), "door 3.00 6.67 0.50 stretched"},
        {new ZELGarageDoor(house, 3, 0.5f, nullptr), "grgdr1_d 8.00 7.00 0.50 stretched"},
        {new ZELGarageDoor(house, 0, 0.5f, nullptr, 1), "grgdr2_d 16.00 7.00 0.50 stretched"},
    };
    for (std::uint8_t trim : {std::uint8_t(105), std::uint8_t(89), std::uint8_t(119)}) {
        SCOPED_TRACE(int(trim));
        house->SetTrimTexture(trim);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.made->TypeName());
            models.asked.clear();
            c.made->AddToScene(scene);
            ASSERT_EQ(models.asked, std::vector<std::string>{c.asked});
            ASSERT_NE(Look(trim), nullptr);
            EXPECT_EQ(Built()->GetPolygon(0).material.get(), Look(trim));
        }
    }
    EXPECT_EQ(sounds.beeps, 0);

    // No model to be had: nothing comes into the scene.
    models.answer = false;
    const std::size_t before = scene->Clumps().size();
    for (const Case& c : cases)
        c.made->AddToScene(scene);
    EXPECT_EQ(scene->Clumps().size(), before);
}

// fails if the drainpipe does not run up to the eaves once its house's height changed, takes the
// new TOP into its record only when a 3D view is built, stands against the wall instead of 0.25 ft
// clear of it, or does not wear the trim
TEST_F(Attachments3D, TheDrainpipeRunsUpToTheEaves)
{
    ZELHouse* house = BoxHouse();
    auto* pipe = new ZELDrainpipe(house, 1, 0.5f, nullptr);
    ASSERT_NE(Record(*pipe).find("\tTOP:\t10\n"), std::string::npos);
    house->SetHeight(14);
    EXPECT_NE(Record(*pipe).find("\tTOP:\t14\n"), std::string::npos) << "before any 3D view";
    house->SetTrimTexture(92);
    models.asked.clear();
    pipe->AddToScene(scene);
    EXPECT_TRUE(models.asked.empty()) << "the pipe loads no model";
    EXPECT_FLOAT_EQ(ToFloat(pipe->GetTop()), 14.0f);
    r3d::Clump* box = Built();
    ASSERT_NE(box, nullptr);
    const r3d::Box3 world = box->WorldBoundingBox();
    EXPECT_TRUE(AttachNear(world.min, {19.75f, 1.5f, -25.75f})) << AttachText(world.min);
    EXPECT_TRUE(AttachNear(world.max, {20.25f, 15.5f, -25.25f})) << AttachText(world.max);
    ASSERT_GT(box->PolygonCount(), 0);
    EXPECT_EQ(box->GetPolygon(0).material.get(), Look(92));
}

// fails if Copy copies an attachment on its own, or a pasted house comes without copies of its
// attachments, or with the originals
TEST_F(Attachments3D, OnlyAHouseCopiesItsAttachments)
{
    ZELHouse* house = BoxHouse();
    auto* window = new ZELWindow(house, 1, 0.5f, nullptr, false);
    new ZELSteps(house, 3, 0.5f, nullptr);
    window->SelectNoDraw(nullptr);
    CopySelectedObjects();
    EXPECT_EQ(TheClipboardList.Count(), 0u);
    window->DeselectNoDraw(nullptr);

    house->SelectNoDraw(nullptr);
    CopySelectedObjects();
    ASSERT_EQ(TheClipboardList.Count(), 1u);
    PasteObjects(&plan);
    ASSERT_EQ(TheObjectList.Count(), 6u);
    std::vector<ZELHouse*> houses;
    for (ZELGrobj* object : TheObjectList)
        if (auto* h = dynamic_cast<ZELHouse*>(object))
            houses.push_back(h);
    ASSERT_EQ(houses.size(), 2u);
    for (ZELHouse* h : houses) {
        ASSERT_EQ(h->Attachments().size(), 2u);
        for (ZELHouseAttachment* a : h->Attachments()) {
            EXPECT_EQ(a->GetHouse(), h);
            EXPECT_TRUE(TheObjectList.Contains(a));
        }
    }
    EXPECT_STREQ(houses[1]->Attachments()[1]->TypeName(), "Steps");
}

// The parts of one flight by their named part, in the order they were placed.
struct StepsFlightPiece
{
    const r3d::Clump* piece;
    std::vector<const r3d::Clump*> instances;
};

StepsFlightPiece StepsPiece(const r3d::Clump* parent, std::size_t i)
{
    StepsFlightPiece p{nullptr, {}};
    if (parent == nullptr || i >= parent->Children().size())
        return p;
    p.piece = parent->Children()[i];
    for (const r3d::Clump* c : p.piece->Children())
        p.instances.push_back(c);
    return p;
}

// fails if the new steps' treads, body, long balusters or rails are not where and as large as the
// traditional style puts them, or a box part has other faces than its three sides and two ends
TEST_F(Attachments3D, TheNewStepsAreOneTraditionalFlight)
{
    ZELHouse* house = BoxHouse();
    ZELSteps steps(house, 1, 0.5f, nullptr);
    // A size set from outside lasts only until the next build puts the style's back.
    steps.SetBalusterSize({1, 1, 1});
    r3d::Clump* model = steps.BuildModel({3, 2, 3});
    EXPECT_FLOAT_EQ(ToFloat(steps.GetBalusterSize().y), 3.0f);
    ASSERT_EQ(model->Children().size(), 4u) << "treads, body, balusters, rails";

    const StepsFlightPiece treads = StepsPiece(model, 0);
    ASSERT_EQ(treads.instances.size(), 2u);
    for (const r3d::Clump* tread : treads.instances) {
        EXPECT_EQ(tread->VertexCount(), 22);
        EXPECT_EQ(tread->PolygonCount(), 5);
    }
    // "mytread" 1.6666667 along, centred 0.6666667 in from the middle toward the foot (+z), its top at 0;
    // "mylasttread" 1.5 along at the top end, its top at 1.
    const r3d::Box3 first = treads.instances[0]->WorldBoundingBox();
    EXPECT_TRUE(AttachNear(first.min, {-1.5f, -0.0833333f, -0.1666667f})) << AttachText(first.min);
    EXPECT_TRUE(AttachNear(first.max, {1.5f, 0, 1.5f})) << AttachText(first.max);
    const r3d::Box3 last = treads.instances[1]->WorldBoundingBox();
    EXPECT_TRUE(AttachNear(last.min, {-1.5f, 0.9166667f, -1.5f})) << AttachText(last.min);
    EXPECT_TRUE(AttachNear(last.max, {1.5f, 1, 0})) << AttachText(last.max);

    // The body steps up under the treads: 7 outline points, 5 sides and 2 ends.
    const r3d::Clump* body = model->Children()[1];
    EXPECT_EQ(body->VertexCount(), 5 * 4 + 2 * 7);
    EXPECT_EQ(body->PolygonCount(), 7);
    const r3d::Box3 solid = body->WorldBoundingBox();
    EXPECT_TRUE(AttachNear(solid.min, {-1.4166667f, -1, -1.5f})) << AttachText(solid.min);
    EXPECT_TRUE(AttachNear(solid.max, {1.4166667f, 0.9166667f, 1.4166667f})) << AttachText(solid.max);

    // Ten long balusters a side, 3.4 ft long, each 0.3 further up the run and 0.2 higher.
    const StepsFlightPiece balusters = StepsPiece(model, 2);
    ASSERT_EQ(balusters.instances.size(), 20u);
    for (std::size_t j = 0; j < 20; ++j) {
        SCOPED_TRACE(j);
        const r3d::Box3 box = balusters.instances[j]->WorldBoundingBox();
        const float k = float(j % 10);
        const float x = j < 10 ? 1.3125f : -1.3125f;
        EXPECT_TRUE(AttachNear(BoxMiddle(box), {x, 0.5f + 0.2f * k, 1.2666667f - 0.3f * k}))
            << AttachText(BoxMiddle(box));
        EXPECT_TRUE(AttachNear(BoxExtent(box), {0.125f, 3.4f, 0.125f})) << AttachText(BoxExtent(box));
    }

    // Two rails 3.5222179 long, rising toward the top (-z) at 33.690068 degrees.
    const StepsFlightPiece rails = StepsPiece(model, 3);
    ASSERT_EQ(rails.instances.size(), 2u);
    const float a = 33.690068f * 3.14159265f / 180.0f;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const r3d::Clump* rail = rails.instances[i];
        EXPECT_NEAR(BoxExtent(rail->BoundingBox()).z, 3.5222179f, 1e-4f);
        const r3d::AffineMatrix world = rail->WorldMatrix();
        EXPECT_TRUE(AttachNear(world.position, {i == 0 ? 1.3125f : -1.3125f, 3.0833333f, 0}))
            << AttachText(world.position);
        // Its length runs along the pitch, either way round.
        const r3d::Vector3 along = world.ApplyDirection({0, 0, 1});
        EXPECT_NEAR(std::fabs(along.y), std::sin(a), 1e-4f);
        EXPECT_NEAR(std::fabs(along.z), std::cos(a), 1e-4f);
        EXPECT_LT(along.y * along.z, 0.0f) << "higher toward -z";
    }
    r3d::Clump::Destroy(model);
}

// fails if the memory-saving mode keeps the balusters and rails, or the part flags are not obeyed
TEST_F(Attachments3D, TheMemorySaverAndThePartFlagsLeaveBalustersAndRailsOut)
{
    ZELHouse* house = BoxHouse();
    ZELSteps steps(house, 1, 0.5f, nullptr);
    SetConserveMemory(true);
    r3d::Clump* model = steps.BuildModel({3, 2, 3});
    EXPECT_EQ(model->Children().size(), 2u) << "treads and body only";
    r3d::Clump::Destroy(model);
    SetConserveMemory(false);

    steps.SetRightBalusters(false);
    steps.SetLeftRail(false);
    model = steps.BuildModel({3, 2, 3});
    ASSERT_EQ(model->Children().size(), 4u);
    const StepsFlightPiece balusters = StepsPiece(model, 2);
    ASSERT_EQ(balusters.instances.size(), 10u);
    for (const r3d::Clump* b : balusters.instances)
        EXPECT_LT(BoxMiddle(b->WorldBoundingBox()).x, 0.0f) << "the left row only";
    const StepsFlightPiece rails = StepsPiece(model, 3);
    ASSERT_EQ(rails.instances.size(), 1u);
    EXPECT_GT(rails.instances[0]->WorldMatrix().position.x, 0.0f) << "the right rail only";
    r3d::Clump::Destroy(model);

    steps.SetLeftBalusters(false);
    steps.SetRightRail(false);
    model = steps.BuildModel({3, 2, 3});
    EXPECT_EQ(model->Children().size(), 2u) << "no row and no rail left to build";
    r3d::Clump::Destroy(model);
}

// fails if a rise of 10 ft or more is not split into equal flights with 3-ft landings between them,
// or a landing lacks its support, tread, nine balusters a side or rails
TEST_F(Attachments3D, HighStepsHaveFlightsAndLandings)
{
    ZELHouse* house = BoxHouse();
    ZELSteps steps(house, 1, 0.5f, nullptr);
    struct Case
    {
        float rise, run;
        std::size_t flights;
    } cases[] = {{9.99f, 9, 1}, {10, 9, 2}, {20, 20, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        r3d::Clump* model = steps.BuildModel({3, c.rise, c.run});
        const std::size_t landings = c.flights - 1;
        ASSERT_EQ(model->Children().size(), c.flights == 1 ? 4u : c.flights + 1);
        if (landings > 0) {
            const r3d::Clump* landing = model->Children().back();
            ASSERT_EQ(landing->Children().size(), 4u) << "supports, treads, balusters, rails";
            EXPECT_EQ(StepsPiece(landing, 1).instances.size(), landings);
            EXPECT_EQ(StepsPiece(landing, 2).instances.size(), 18 * landings);
            EXPECT_EQ(StepsPiece(landing, 3).instances.size(), 2 * landings);
        }
        r3d::Clump::Destroy(model);
    }

    // Rise 10, run 9: two flights of rise 5 and run 3, seven treads each, and one landing from
    // s = -1.5 to 1.5 with its top at 0.
    r3d::Clump* model = steps.BuildModel({3, 10, 9});
    ASSERT_EQ(model->Children().size(), 3u);
    EXPECT_TRUE(AttachNear(model->Children()[0]->Transform().position, {0, -2.5f, 3}));
    EXPECT_TRUE(AttachNear(model->Children()[1]->Transform().position, {0, 2.5f, -3}));
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(StepsPiece(model->Children()[std::size_t(k)], 0).instances.size(), 7u);
    const r3d::Clump* landing = model->Children()[2];
    const r3d::Box3 tread = StepsPiece(landing, 1).instances[0]->WorldBoundingBox();
    EXPECT_TRUE(AttachNear(tread.min, {-1.5f, -0.0833333f, -1.5f})) << AttachText(tread.min);
    EXPECT_TRUE(AttachNear(tread.max, {1.5f, 0, 1.5f})) << AttachText(tread.max);
    for (const r3d::Clump* baluster : StepsPiece(landing, 2).instances) {
        const r3d::Box3 box = baluster->WorldBoundingBox();
        EXPECT_NEAR(box.min.y, 0.0f, 1e-5f) << "standing on the landing";
        EXPECT_GT(box.min.z, -1.5f);
        EXPECT_LT(box.max.z, 1.5f);
    }
    const r3d::Box3 rail = StepsPiece(landing, 3).instances[0]->WorldBoundingBox();
    EXPECT_NEAR(BoxExtent(rail).z, 3.0f, 1e-5f);
    EXPECT_NEAR(BoxMiddle(rail).y, 3.0625f, 1e-5f);
    r3d::Clump::Destroy(model);

    // Without rails, and with the left balusters alone, a landing keeps what is left.
    steps.SetLeftRail(false);
    steps.SetRightRail(false);
    steps.SetRightBalusters(false);
    model = steps.BuildModel({3, 10, 9});
    landing = model->Children().back();
    ASSERT_EQ(landing->Children().size(), 3u) << "no rail piece";
    const StepsFlightPiece left = StepsPiece(landing, 2);
    ASSERT_EQ(left.instances.size(), 9u);
    for (const r3d::Clump* b : left.instances)
        EXPECT_NEAR(BoxMiddle(b->WorldBoundingBox()).x, -1.3125f, 1e-5f);
    r3d::Clump::Destroy(model);
}

// fails if the modern style's balusters, narrower treads, skirt boards or L-section rails are not
// where it puts them
TEST_F(Attachments3D, TheModernStyleHasSkirtBoardsAndLRails)
{
    ZELHouse* house = BoxHouse();
    ZELSteps steps(house, 1, 0.5f, nullptr);
    ASSERT_TRUE(steps.SetStyle(ZELSteps::Modern));
    r3d::Clump* model = steps.BuildModel({3, 2, 3});
    ASSERT_EQ(model->Children().size(), 4u) << "balusters, treads, skirt boards, rails";
    const StepsFlightPiece balusters = StepsPiece(model, 0);
    ASSERT_EQ(balusters.instances.size(), 18u);
    for (std::size_t j = 0; j < 18; ++j)
        EXPECT_NEAR(std::fabs(BoxMiddle(balusters.instances[j]->WorldBoundingBox()).x), 1.4375f, 1e-5f) << j;
    for (const r3d::Clump* tread : StepsPiece(model, 1).instances)
        EXPECT_NEAR(BoxExtent(tread->WorldBoundingBox()).x, 2.5833333f, 1e-5f);
    const StepsFlightPiece boards = StepsPiece(model, 2);
    ASSERT_EQ(boards.instances.size(), 2u);
    const float boardX[] = {1.3333333f, -1.3333333f};
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(BoxMiddle(boards.instances[i]->WorldBoundingBox()).x, boardX[i], 1e-5f);
    const StepsFlightPiece rails = StepsPiece(model, 3);
    ASSERT_EQ(rails.instances.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const r3d::Clump* rail = rails.instances[i];
        EXPECT_EQ(rail->PolygonCount(), 5 + 2) << "no face under the L's short arm";
        EXPECT_NEAR(rail->WorldMatrix().position.x, i == 0 ? 1.4375f : -1.4375f, 1e-5f);
        // The section lacks its quarter on its own -x side: on both sides that side faces the middle.
        const float inward = rail->WorldMatrix().ApplyDirection({1, 0, 0}).x;
        EXPECT_NEAR(inward, i == 0 ? 1.0f : -1.0f, 1e-5f);
    }
    r3d::Clump::Destroy(model);
}

// fails if the steps do not climb from their outline's outer edge up to the wall line, their top at
// the rise above the ground, with their right side toward the wall's first corner, in their own looks
TEST_F(Attachments3D, TheStepsLeadUpToTheirWall)
{
    ZELHouse* house = BoxHouse();
    house->SetTrimTexture(89);
    auto* steps = new ZELSteps(house, 1, 0.5f, nullptr);
    models.asked.clear();
    steps->AddToScene(scene);
    EXPECT_TRUE(models.asked.empty()) << "the steps load no model";
    r3d::Clump* model = Built();
    ASSERT_NE(model, nullptr);
    // The whole stair lies over its plan outline: 18.5 to 21.5 along the north wall, 25 to 28 out.
    const r3d::Box3 treads = model->Children()[0]->WorldBoundingBox();
    EXPECT_TRUE(AttachNear(treads.min, {18.5f, 1.5f + 1 - 0.0833333f, -28.0f})) << AttachText(treads.min);
    EXPECT_TRUE(AttachNear(treads.max, {21.5f, 3.5f, -25.0f})) << AttachText(treads.max);
    const r3d::Box3 top = StepsPiece(model, 0).instances[1]->WorldBoundingBox();
    EXPECT_NEAR(top.max.z, -25.0f, 1e-4f) << "the top tread against the wall";
    EXPECT_NEAR(top.max.y, 3.5f, 1e-4f);
    const r3d::Clump* right = StepsPiece(model, 3).instances[0];
    EXPECT_NEAR(right->WorldMatrix().position.x, 20.0f - 1.3125f, 1e-4f) << "toward the wall's start";
    EXPECT_EQ(StepsPiece(model, 0).instances[0]->GetPolygon(0).material.get(), Look(2));
    EXPECT_EQ(StepsPiece(model, 2).instances[0]->GetPolygon(0).material.get(), Look(119));
    EXPECT_EQ(model->Children()[1]->GetPolygon(0).material.get(), Look(2));
}

// fails if a steps object of a size no stair can have builds one, or a low flight none
TEST_F(Attachments3D, DegenerateStepsBuildNothingOrOneTread)
{
    ZELHouse* house = BoxHouse();
    ZELSteps steps(house, 1, 0.5f, nullptr);
    const ZELVector3 broken[] = {{3, 0, 3},    {3, -2, 3},           {0, 2, 3}, {3, 2, 0}, {3, 1e9f, 3},
                                 {3, 2, 1e9f}, {3, std::nanf(""), 3}};
    for (const ZELVector3& size : broken) {
        r3d::Clump* model = steps.BuildModel(size);
        EXPECT_TRUE(model->Children().empty()) << ToFloat(size.y) << " " << ToFloat(size.z);
        r3d::Clump::Destroy(model);
    }
    // A rise under 13.5 inches is one tread over the whole run.
    r3d::Clump* model = steps.BuildModel({3, 0.75f, 2});
    ASSERT_FALSE(model->Children().empty());
    const StepsFlightPiece treads = StepsPiece(model, 0);
    ASSERT_EQ(treads.instances.size(), 1u);
    EXPECT_NEAR(treads.instances[0]->WorldBoundingBox().max.y, 0.375f, 1e-5f);
    r3d::Clump::Destroy(model);
    // Landings that leave the flights no run of their own: one flight climbs it all.
    model = steps.BuildModel({3, 12, 3});
    EXPECT_EQ(model->Children().size(), 4u);
    r3d::Clump::Destroy(model);
}

} // namespace
