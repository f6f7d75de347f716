// The hip-roof division of an outline and the flat faces laid over it: the worked outlines' events
// and pieces, the faces' vertices, windings and texture coordinates, and the corner polygon.
#include "OutlineFaces.h"
#include "RecordingSoundSink.h"
#include "SoundService.h"
#include "ZELMeshShape.h"

#include "Clump.h"
#include "RenderLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

std::vector<std::int32_t> FaceOf(const ZELMeshShape& mesh, std::uint32_t f)
{
    const ZELIndexList& face = mesh.Faces()[f];
    return std::vector<std::int32_t>(face.begin(), face.end());
}

// The same cycle of indices, from whichever corner it starts.
bool SameCycle(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a == b)
            return true;
        std::rotate(a.begin(), a.begin() + 1, a.end());
    }
    return a.empty() && b.empty();
}

class OutlineFaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        r3d::RenderLibrary::Open();
        SoundService::SetBeepSink(&sink);
    }
    void TearDown() override
    {
        SoundService::SetBeepSink(nullptr);
        r3d::RenderLibrary::Close();
    }
    RecordingSoundSink sink;
};

// fails if an event is computed from the moved corners instead of the outline's own edges, if the
// lowest counting event is not the one applied, or if a node lands in the wrong faces
TEST_F(OutlineFaces, QuadrilateralCollapsesLeftEdgeFirst)
{
    ZELMeshShape mesh;
    BuildHipRoofMesh(ZELPolygon2({{0, 0}, {0, 4}, {10, 6}, {10, 0}}), &mesh);
    ASSERT_EQ(mesh.VertexCount(), 6u);
    const ZELVector3 first = mesh.Vertex(4), second = mesh.Vertex(5);
    EXPECT_NEAR(first.x.ToFloat(), 2.198f, 1e-3f);
    EXPECT_NEAR(first.y.ToFloat(), 2.198f, 1e-3f);
    EXPECT_NEAR(first.z.ToFloat(), 0.4396f, 1e-4f);
    EXPECT_NEAR(second.x.ToFloat(), 7.297f, 1e-3f);
    EXPECT_NEAR(second.y.ToFloat(), 2.703f, 1e-3f);
    EXPECT_NEAR(second.z.ToFloat(), 0.5406f, 1e-4f);
    const std::vector<std::vector<std::int32_t>> faces = {{0, 1, 4}, {4, 1, 2, 5}, {5, 2, 3}, {3, 0, 4, 5}};
    ASSERT_EQ(mesh.FaceCount(), 4u);
    for (std::uint32_t f = 0; f < 4; ++f)
        EXPECT_EQ(FaceOf(mesh, f), faces[f]) << "face " << f;
    EXPECT_EQ(mesh.Vertex(1), ZELVector3(0, 4, 0)) << "the corners come first, at height 0";
    EXPECT_EQ(sink.beeps, 0);
}

// fails if the neighbour test keeps a long edge's own far event, or the pieces do not each hold
// their edge and the nearer node(s)
TEST_F(OutlineFaces, RectangleAndTriangleDivideIntoTheirEdgesPieces)
{
    ZELMeshShape rect;
    BuildHipRoofMesh(ZELPolygon2({{0, 0}, {0, 4}, {10, 4}, {10, 0}}), &rect);
    ASSERT_EQ(rect.VertexCount(), 6u);
    // Which short edge collapses first is the computed heights' choice; name the nodes by place.
    const bool westFirst = rect.Vertex(4).x < rect.Vertex(5).x;
    const std::int32_t west = westFirst ? 4 : 5, east = westFirst ? 5 : 4;
    for (std::int32_t v : {west, east}) {
        EXPECT_NEAR(rect.Vertex(std::uint32_t(v)).y.ToFloat(), 2.0f, 1e-5f);
        EXPECT_NEAR(rect.Vertex(std::uint32_t(v)).z.ToFloat(), 0.4f, 1e-5f);
    }
    EXPECT_NEAR(rect.Vertex(std::uint32_t(west)).x.ToFloat(), 2.0f, 1e-5f);
    EXPECT_NEAR(rect.Vertex(std::uint32_t(east)).x.ToFloat(), 8.0f, 1e-5f);
    EXPECT_TRUE(SameCycle(FaceOf(rect, 0), {0, 1, west}));
    EXPECT_TRUE(SameCycle(FaceOf(rect, 1), {1, 2, east, west}));
    EXPECT_TRUE(SameCycle(FaceOf(rect, 2), {2, 3, east}));
    EXPECT_TRUE(SameCycle(FaceOf(rect, 3), {3, 0, west, east}));

    // Legs 3 and 4: the incentre (1, 1), inscribed radius 1.
    ZELMeshShape triangle;
    BuildHipRoofMesh(ZELPolygon2({{0, 0}, {0, 3}, {4, 0}}), &triangle);
    ASSERT_EQ(triangle.VertexCount(), 4u);
    EXPECT_NEAR(triangle.Vertex(3).x.ToFloat(), 1.0f, 1e-5f);
    EXPECT_NEAR(triangle.Vertex(3).y.ToFloat(), 1.0f, 1e-5f);
    EXPECT_NEAR(triangle.Vertex(3).z.ToFloat(), 0.2f, 1e-5f);
    EXPECT_EQ(FaceOf(triangle, 0), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(FaceOf(triangle, 1), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(FaceOf(triangle, 2), (std::vector<std::int32_t>{2, 0, 3}));
    EXPECT_EQ(sink.beeps, 0);
}

// fails if a counter-clockwise outline, a flat pitch or a short outline crashes, loops or leaves the
// mesh without its corners, or if a step without a counting event is not told by a beep
TEST_F(OutlineFaces, OutlinesWithoutCountingEventsStillComplete)
{
    struct Case
    {
        const char* what;
        ZELPolygon2 outline;
        float pitch;
        std::uint32_t vertices;
        int beeps;
    };
    const Case cases[] = {
        {"counter-clockwise", ZELPolygon2({{0, 0}, {10, 0}, {10, 4}, {0, 4}}), HipRoofFacePitch, 6, 1},
        {"flat", ZELPolygon2({{0, 0}, {0, 5}, {3, 8}, {9, 5}, {9, 0}}), 0.0f, 8, 2},
        {"two points", ZELPolygon2({{0, 0}, {0, 4}}), HipRoofFacePitch, 2, 0},
        {"nothing", ZELPolygon2(), HipRoofFacePitch, 0, 0},
    };
    for (const Case& c : cases) {
        sink.beeps = 0;
        ZELMeshShape mesh;
        mesh.Vertices() = ZELVector3Array{{1, 1, 1}};
        BuildHipRoofMesh(c.outline, &mesh, c.pitch);
        EXPECT_EQ(mesh.VertexCount(), c.vertices) << c.what;
        EXPECT_EQ(mesh.FaceCount(), c.outline.Count()) << c.what;
        EXPECT_EQ(sink.beeps, c.beeps) << c.what;
        for (std::uint32_t i = 0; i < c.outline.Count(); ++i)
            EXPECT_EQ(mesh.Vertex(i), ZELVector3(c.outline[i], 0)) << c.what;
    }
    ZELMeshShape pair;
    BuildHipRoofMesh(ZELPolygon2({{0, 0}, {0, 4}}), &pair);
    EXPECT_EQ(FaceOf(pair, 0), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(FaceOf(pair, 1), (std::vector<std::int32_t>{1, 0}));
}

// fails if the face's vertices are shared between pieces, its texture escapes the modulo-32 rule, or
// the polygons face the wrong way for the sides asked
TEST_F(OutlineFaces, FaceOverRectangleFacesUpWithPlanCoordinates)
{
    const ZELPolygon2 rect = ZELPolygon2({{0, 0}, {0, 4}, {10, 4}, {10, 0}});
    struct Case
    {
        bool bothSides, keepOrder;
        int polygons, up, down;
    };
    const Case cases[] = {
        {false, false, 4, 4, 0},
        {true, false, 8, 4, 4},
        {false, true, 4, 0, 4},
        {true, true, 4, 0, 4},
    };
    for (const Case& c : cases) {
        r3d::Clump* face = BuildOutlineFace(rect, 3, 0, 4, c.bothSides, c.keepOrder);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->VertexCount(), 14);
        ASSERT_EQ(face->PolygonCount(), c.polygons);
        int up = 0, down = 0;
        for (const r3d::Vector3& n : face->PolygonNormals()) {
            up += n.y > 0.99f;
            down += n.y < -0.99f;
        }
        EXPECT_EQ(up, c.up) << c.bothSides << c.keepOrder;
        EXPECT_EQ(down, c.down) << c.bothSides << c.keepOrder;
        for (const r3d::Clump::Vertex& v : face->Vertices()) {
            EXPECT_FLOAT_EQ(v.position.y, 3);
            if (v.position.x == 10 && v.position.z == -4) {
                EXPECT_FLOAT_EQ(v.u, 2.5f);
                EXPECT_FLOAT_EQ(v.v, 1);
            }
        }
        r3d::Clump::Destroy(face);
    }

    r3d::Clump* far = BuildOutlineFace(ZELPolygon2({{-130, 0}, {-130, 4}, {-120, 4}, {-120, 0}}), 0, 0, 4, false, false);
    EXPECT_FLOAT_EQ(far->GetVertex(0).u, 0.5f) << "32.5 modulo 32";
    r3d::Clump::Destroy(far);
}

TEST_F(OutlineFaces, CornersAreTheEvenPoints)
{
    struct Case
    {
        std::uint32_t points;
        std::vector<std::uint32_t> kept;
    };
    const Case cases[] = {{8, {0, 2, 4, 6}}, {7, {0, 2, 4}}, {1, {}}, {0, {}}};
    for (const Case& c : cases) {
        ZELPolygon2 outline(c.points);
        for (std::uint32_t i = 0; i < c.points; ++i)
            outline[i] = ZELVector2(ZELScalar(i), 0);
        const ZELPolygon2 corners = OutlineCorners(outline);
        ASSERT_EQ(corners.Count(), c.kept.size()) << c.points;
        for (std::uint32_t k = 0; k < corners.Count(); ++k)
            EXPECT_EQ(corners[k], outline[c.kept[k]]) << c.points;
    }
}

} // namespace
