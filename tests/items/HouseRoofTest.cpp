// The house's hipped roof over its walls, its 3D part (walls, raised floor and roof where they stand)
// and its plan drawing: the roof planes shaded against the plan's light, and the wall shadow.
#include "TreeFolders.h"
#include "DesignRecords.h"
#include "ModelOwner.h"
#include "PaintMask.h"
#include "PlanCoordinates.h"
#include "RecordingSoundSink.h"
#include "ScopedEnv.h"
#include "SoundService.h"
#include "SurfaceTextures.h"
#include "VirtualDevice.h"
#include "ZELGarage.h"
#include "ZELGroundSurface.h"
#include "ZELHouse.h"
#include "ZELLandscape.h"
#include "ZELPlanView.h"
#include "ZELShed.h"
#include "ZELSurfaceMaterialTable.h"

#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// 10 pixels a foot, the plan origin at (300, 300).
class RoofPlan : public ZELPlanView
{
public:
    Window* PlanWindow() override { return nullptr; }
    void SetModified(bool) override {}
    void InvalidateRect(const Rectangle&) override {}
    void RedrawAll() override {}
    ZELVector2 GetOffset() const override { return {300, 300}; }
    ZELVector2 GetScale() const override { return {10, -10}; }
};

// Ground that rises (or falls) by `rise` feet per foot eastward.
class EastwardSlope : public ZELGroundSurface
{
public:
    explicit EastwardSlope(float r) : rise(r) {}
    ZELScalar HeightAt(const ZELVector2& p) const override { return p.x * rise; }
    float rise;
};

std::vector<std::int32_t> Face(const ZELHouse& house, std::uint32_t f)
{
    const ZELIndexList& face = house.RoofMesh().Faces()[f];
    return std::vector<std::int32_t>(face.begin(), face.end());
}

class HouseRoof : public ::testing::Test
{
protected:
    // The plan symbols and brushes the objects draw, as the program finds them.
    TreeFolders folders;

    void SetUp() override
    {
        ThePlanView = &plan;
        SoundService::SetBeepSink(&sounds);
    }
    void TearDown() override
    {
        TheGroundSurface = nullptr;
        SetPaintMask(InitialPaintMask);
        SetTheLandscape(nullptr);
        ThePlanView = nullptr;
        SoundService::SetBeepSink(nullptr);
    }
    // A drag-box house from (0, 0) to (40, 25): walls west, north, east, south.
    static std::unique_ptr<ZELHouse> BoxHouse(ZELVector2 to = {40, 25})
    {
        std::unique_ptr<ZELHouse> house(new ZELHouse({0, 0}, to, nullptr, 1874));
        house->RemoveFromList();
        return house;
    }
    RoofPlan plan;
    RecordingSoundSink sounds;
};

// fails if the roof is not the straight skeleton of the walls at the pitch: the nodes' places and
// heights, or the faces' indices, which the plan shades and the 3D view builds
TEST_F(HouseRoof, TheBoxHouseRoofHasTwoHipsAndARidge)
{
    std::unique_ptr<ZELHouse> house = BoxHouse();
    const ZELMeshShape& roof = house->RoofMesh();
    ASSERT_EQ(roof.VertexCount(), 6u);
    EXPECT_EQ(roof.Vertex(4), ZELVector3(12.5f, 12.5f, 2.5f));
    EXPECT_EQ(roof.Vertex(5), ZELVector3(27.5f, 12.5f, 2.5f));
    ASSERT_EQ(roof.FaceCount(), 4u);
    EXPECT_EQ(Face(*house, 0), (std::vector<std::int32_t>{0, 1, 4}));
    EXPECT_EQ(Face(*house, 1), (std::vector<std::int32_t>{4, 1, 2, 5}));
    EXPECT_EQ(Face(*house, 2), (std::vector<std::int32_t>{5, 2, 3}));
    EXPECT_EQ(Face(*house, 3), (std::vector<std::int32_t>{3, 0, 4, 5}));
    EXPECT_EQ(sounds.beeps, 0);
}

// fails if the roof is not rebuilt when the pitch or the footprint changes, or a copy does not
// carry its own roof
TEST_F(HouseRoof, TheRoofFollowsThePitchAndTheFootprint)
{
    struct Case
    {
        const char* what;
        ZELVector2 size;
        float pitch;
        std::uint32_t vertices;
        std::vector<ZELVector3> nodes;
    };
    const Case cases[] = {
        {"a square: both nodes at its centre", {20, 20}, 0.2f, 6, {{10, 10, 2}, {10, 10, 2}}},
        {"the box at pitch 1", {40, 25}, 1.0f, 6, {{12.5f, 12.5f, 12.5f}, {27.5f, 12.5f, 12.5f}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZELHouse> house = BoxHouse(c.size);
        house->SetPitch(c.pitch);
        const ZELMeshShape& roof = house->RoofMesh();
        ASSERT_EQ(roof.VertexCount(), c.vertices) << c.what;
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            const ZELVector3 node = roof.Vertex(std::uint32_t(4 + i));
            EXPECT_NEAR(node.x.ToFloat(), c.nodes[i].x.ToFloat(), 1e-4f) << c.what;
            EXPECT_NEAR(node.y.ToFloat(), c.nodes[i].y.ToFloat(), 1e-4f) << c.what;
            EXPECT_NEAR(node.z.ToFloat(), c.nodes[i].z.ToFloat(), 1e-4f) << c.what;
        }
    }

    std::unique_ptr<ZELHouse> house = BoxHouse();
    house->MoveBy({0, 0}, {100, 50}, &plan);
    EXPECT_EQ(house->RoofMesh().Vertex(4), ZELVector3(112.5f, 62.5f, 2.5f)) << "a moved house takes its roof along";
    std::unique_ptr<ZELGrobj> copy(house->Clone());
    house->SetPitch(1.0f);
    EXPECT_EQ(static_cast<ZELHouse&>(*copy).RoofMesh().Vertex(4), ZELVector3(112.5f, 62.5f, 2.5f));

    // Read back, the roof is built from the record.
    std::ostringstream out;
    ASSERT_TRUE(house->WriteRecord(out));
    ZELHouse read;
    std::istringstream in(out.str().substr(out.str().find('\n') + 1));
    read.ReadRecord(in);
    read.RemoveFromList();
    EXPECT_EQ(read.RoofMesh().Vertex(4), ZELVector3(112.5f, 62.5f, 12.5f));
}

// fails if an L-shaped plan's roof beeps, misses a node or has planes of different slopes
TEST_F(HouseRoof, LShapedAndTriangularRoofsMeetInTheirNodes)
{
    std::unique_ptr<ZELHouse> l(new ZELHouse({50, 40}, {50, 40}, nullptr, 1870));
    l->RemoveFromList();
    const ZELMeshShape& roof = l->RoofMesh();
    ASSERT_EQ(roof.VertexCount(), 10u);
    std::vector<float> heights;
    for (std::uint32_t v = 6; v < 10; ++v)
        heights.push_back(roof.Vertex(v).z.ToFloat());
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights[0], 2.0f, 0.01f);
    EXPECT_NEAR(heights[1], 2.0f, 0.01f);
    EXPECT_NEAR(heights[2], 2.2f, 0.01f);
    EXPECT_NEAR(heights[3], 2.2f, 0.01f);
    EXPECT_EQ(sounds.beeps, 0);
    // Every corner of every plane lies on that plane: the pitch times its distance from the wall.
    for (std::uint32_t f = 0; f < roof.FaceCount(); ++f) {
        const ZELVector2 a = l->Walls().vertex(std::int32_t(f));
        const ZELVector2 e = l->Walls().Edge(std::int32_t(f));
        const ZELPolygon3 plane = roof.FacePolygon(f);
        for (const ZELVector3& p : plane.Points()) {
            const float distance = -Cross(e, ZELVector2(p.x, p.y) - a).ToFloat() / e.Length().ToFloat();
            EXPECT_NEAR(p.z.ToFloat(), 0.2f * distance, 0.01f) << "face " << f;
        }
    }
}

// fails if the walls do not reach from the ground (or the level raised floor) to one eave height,
// the floor is missing, or the roof does not stand on the eaves facing up
TEST_F(HouseRoof, TheHouseStandsOnTheGroundOrItsRaisedFloor)
{
    r3d::RenderLibrary::Open();
    BeginSurfaceTextureBuild();
    FillMaterialTable();
    struct Case
    {
        const char* what;
        float slope, raised, height;
        std::size_t pieces;
        float floor; // the raised floor's height, or the lowest wall base
        float eave;
    };
    const Case cases[] = {
        {"level ground", 0.0f, 0.0f, 10.0f, 8, 0.0f, 10.0f},
        {"raised 2 ft on ground rising to 4 ft", 0.1f, 2.0f, 10.0f, 9, 6.0f, 16.0f},
        {"raised 2 ft on ground falling away", -0.1f, 2.0f, 10.0f, 9, 2.0f, 12.0f},
        {"on ground rising to 4 ft", 0.1f, 0.0f, 10.0f, 8, 0.0f, 14.0f},
        {"walls of no height", 0.0f, 0.0f, 0.0f, 4, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EastwardSlope ground(c.slope);
        TheGroundSurface = &ground;
        std::unique_ptr<ZELHouse> house = BoxHouse();
        house->SetHeight(c.height);
        house->SetHeightOffGround(c.raised);
        r3d::Scene* scene = r3d::Scene::Create();
        house->AddToScene(scene);
        ASSERT_EQ(scene->Clumps().size(), 1u);
        r3d::Clump& built = *scene->Clumps()[0];
        EXPECT_EQ(built.UserData(), house.get()) << "picked in 3D, the clump names its house";
        ASSERT_EQ(built.Children().size(), c.pieces);
        const std::size_t walls = c.height > 0 ? 4 : 0;
        r3d::Material* wallLook = TheSurfaceMaterialTable.At(100)->LibraryMaterialIfMade();
        r3d::Material* roofLook = TheSurfaceMaterialTable.At(27)->LibraryMaterialIfMade();
        for (std::size_t i = 0; i < walls; ++i) {
            const r3d::Clump& wall = *built.Children()[i];
            const ZELVector2 start = house->Walls()[std::uint32_t(i)];
            const float base = c.raised > 0 ? c.floor : ToFloat(ground.HeightAt(start));
            EXPECT_FLOAT_EQ(wall.GetVertex(0).position.y, c.eave) << "wall " << i;
            EXPECT_FLOAT_EQ(wall.GetVertex(3).position.y, base) << "wall " << i;
            EXPECT_EQ(wall.GetPolygon(0).material.get(), wallLook);
        }
        if (c.raised > 0) {
            const r3d::Clump& floor = *built.Children()[walls];
            EXPECT_EQ(floor.PolygonCount(), 4);
            for (const r3d::Clump::Vertex& v : floor.Vertices())
                EXPECT_FLOAT_EQ(v.position.y, c.floor);
            for (const r3d::Vector3& n : floor.PolygonNormals())
                EXPECT_LT(n.y, -0.99f) << "the floor is seen from under the house";
            EXPECT_EQ(floor.GetPolygon(0).material.get(), wallLook);
        }
        for (std::size_t i = c.pieces - 4; i < c.pieces; ++i) {
            const r3d::Clump& plane = *built.Children()[i];
            float lowest = 1e9f, highest = -1e9f;
            for (const r3d::Clump::Vertex& v : plane.Vertices()) {
                lowest = std::min(lowest, v.position.y);
                highest = std::max(highest, v.position.y);
            }
            EXPECT_FLOAT_EQ(lowest, c.eave);
            EXPECT_FLOAT_EQ(highest, c.eave + 2.5f);
            EXPECT_GT(plane.PolygonNormals()[0].y, 0.0f) << "roof plane " << i << " faces up";
            EXPECT_EQ(plane.GetPolygon(0).material.get(), roofLook);
        }
        r3d::Scene::Destroy(scene);
    }
    DeleteSurfaceMaterials();
    r3d::RenderLibrary::Close();
    BeginSurfaceTextureBuild();
}

// The colour of the plan's pixel at a plan point.
Color PlanPixel(const VirtualDevice& device, ZELVector2 p)
{
    const Point d = WorldToDevice(p);
    return device.GetBitmap(d, Size(1, 1)).GetPixel(0, 0);
}

// fails if a roof plane is not filled with the brick red of its light, west brightest and east
// darkest, or a plane turned from the light is not black
TEST_F(HouseRoof, RoofPlanesAreShadedByThePlansLight)
{
    struct Case
    {
        float pitch;
        float west, north, south, east; // the planes' light
    };
    const Case cases[] = {
        {0.2f, 0.942f, 0.899f, 0.813f, 0.770f},
        {1.0f, 0.926f, 0.771f, 0.463f, 0.309f},
        // So steep that the east plane turns from the light: black.
        {3.0f, 0.690f, 0.483f, 0.069f, 0.0f},
    };
    const ZELVector2 inside[] = {{4, 12.5f}, {20, 21}, {20, 4}, {36, 12.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        std::unique_ptr<ZELHouse> house = BoxHouse();
        house->SetPitch(c.pitch);
        VirtualDevice device(Size(800, 400));
        house->DrawPlan(Rectangle(0, 0, 799, 399), &device);
        const float light[] = {c.west, c.north, c.south, c.east};
        for (int i = 0; i < 4; ++i) {
            const Color pixel = PlanPixel(device, inside[i]);
            const int red = int(41472.0f * light[i]) >> 8;
            const int green = int(20736.0f * light[i]) >> 8;
            EXPECT_NEAR(pixel.GetRed(), red, 1) << "plane " << i;
            EXPECT_NEAR(pixel.GetGreen(), green, 1) << "plane " << i;
            EXPECT_EQ(pixel.GetGreen(), pixel.GetBlue()) << "plane " << i;
        }
        EXPECT_EQ(PlanPixel(device, {12.5f, 12.5f}).GetRed(), 0) << "the planes are edged in black";
        EXPECT_EQ(PlanPixel(device, {45, 12.5f}), Color(ColorName::White)) << "nothing outside the house";
    }
}

// fails if the wall shadow does not lie along the sun's offset of the wall height, or the area the
// house covers leaves it out while shadows are shown
TEST_F(HouseRoof, TheWallsCastTheirShadowAlongTheSun)
{
    ScopedEnv tree{"VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR};
    ZELLandscape landscape;
    SetTheLandscape(&landscape);
    landscape.SetSunDirection({1, 0});
    landscape.SetSunElevation(45.0f);
    std::unique_ptr<ZELHouse> house = BoxHouse();

    SetPaintMaskBits(ShadowsBit, false);
    const Rectangle bare = house->ScreenExtent();
    SetPaintMaskBits(ShadowsBit, true);
    const Rectangle shaded = house->ScreenExtent();
    EXPECT_EQ(shaded.Left(), bare.Left());
    EXPECT_EQ(shaded.Right(), bare.Right() + 100) << "a 10 ft wall's shadow at 45 degrees, 10 px a foot";
    EXPECT_EQ(shaded.Top(), bare.Top());
    EXPECT_EQ(shaded.Bottom(), bare.Bottom());

    VirtualDevice device(Size(900, 400));
    house->DrawShadow(Rectangle(0, 0, 899, 399), &device);
    int shadowed = 0;
    for (float x : {41.0f, 44.0f, 49.0f})
        for (float y : {3.0f, 12.5f, 22.0f})
            shadowed += PlanPixel(device, {x, y}) != Color(ColorName::White);
    EXPECT_GT(shadowed, 0) << "the shadow lies east of the east wall";
    for (ZELVector2 p : {ZELVector2(52, 12.5f), ZELVector2(-5, 12.5f), ZELVector2(20, 30), ZELVector2(20, -5)})
        EXPECT_EQ(PlanPixel(device, p), Color(ColorName::White)) << p.x.ToFloat() << ", " << p.y.ToFloat();
}

// fails if a garage or a shed lose the house's roof, or a copy of one is a plain house
TEST_F(HouseRoof, GaragesAndShedsAreHousesUnderAnotherName)
{
    ZELGarage garage({5, 5}, {5, 5}, nullptr);
    garage.RemoveFromList();
    EXPECT_EQ(garage.Walls().Count(), 4u);
    EXPECT_EQ(garage.GetArea(), ZELScalar(120)) << "12 by 10 ft for a click";
    EXPECT_EQ(garage.RoofMesh().VertexCount(), 6u);
    std::unique_ptr<ZELGrobj> copy(garage.Clone());
    EXPECT_STREQ(copy->TypeName(), "Garage");
    ZELShed shed;
    EXPECT_STREQ(shed.TypeName(), "Shed");
    std::unique_ptr<ZELGrobj> shedCopy(shed.Clone());
    EXPECT_STREQ(shedCopy->TypeName(), "Shed");
}

} // namespace
