// Panels, gates and walls along a run: where each piece starts and ends, its texture's end u, how it
// follows the ground, and the runs that build nothing.
#include "LinePanels.h"
#include "RecordingSoundSink.h"
#include "SoundService.h"
#include "ZELGroundSurface.h"

#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Ground that rises 0.1 ft per foot eastward.
class Slope : public ZELGroundSurface
{
public:
    ZELScalar HeightAt(const ZELVector2& p) const override { return p.x * 0.1f; }
};

// A run along its corners, a midpoint after each but the last.
ZELPolyline2 RunOf(std::initializer_list<ZELVector2> corners)
{
    std::vector<ZELVector2> c(corners);
    std::vector<ZELVector2> points;
    for (std::size_t i = 0; i < c.size(); ++i) {
        points.push_back(c[i]);
        if (i + 1 < c.size())
            points.push_back({(c[i].x + c[i + 1].x) / 2, (c[i].y + c[i + 1].y) / 2});
    }
    ZELPointArray array(std::uint32_t(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        array[std::uint32_t(i)] = points[i];
    return ZELPolyline2(array);
}

class LinePanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        r3d::RenderLibrary::Open();
        SoundService::SetBeepSink(&sink);
        r3d::Texture::Create("board__t", 2, 2, {~0u, ~0u, ~0u, ~0u});
        r3d::Texture::Create("post___t", 2, 2, {~0u, ~0u, ~0u, ~0u});
    }
    void TearDown() override
    {
        TheGroundSurface = nullptr;
        SoundService::SetBeepSink(nullptr);
        r3d::RenderLibrary::Close();
    }
    struct Piece
    {
        float x0, x1, u0, u1;
        std::string texture;
    };
    // The pieces of a clump along x: start and end x, start and end u, the texture.
    static std::vector<Piece> Pieces(const r3d::Clump& c)
    {
        std::vector<Piece> pieces;
        for (int i = 0; i < c.PolygonCount(); ++i) {
            const std::vector<int>& v = c.GetPolygon(i).vertices;
            const r3d::Clump::Vertex& sb = c.GetVertex(v[0]);
            const r3d::Clump::Vertex& eb = c.GetVertex(v[3]);
            const r3d::Texture* t = c.GetPolygon(i).material ? c.GetPolygon(i).material->GetTexture() : nullptr;
            pieces.push_back({sb.position.x, eb.position.x, sb.u, eb.u, t ? t->Name() : ""});
        }
        return pieces;
    }
    static void ExpectPieces(const r3d::Clump& c, const std::vector<Piece>& expected, const char* what)
    {
        const std::vector<Piece> got = Pieces(c);
        ASSERT_EQ(got.size(), expected.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x0, expected[i].x0, 1e-4f) << what << " piece " << i;
            EXPECT_NEAR(got[i].x1, expected[i].x1, 1e-4f) << what << " piece " << i;
            EXPECT_NEAR(got[i].u0, expected[i].u0, 1e-5f) << what << " piece " << i;
            EXPECT_NEAR(got[i].u1, expected[i].u1, 1e-5f) << what << " piece " << i;
            EXPECT_EQ(got[i].texture, expected[i].texture) << what << " piece " << i;
        }
    }
    RecordingSoundSink sink;
};

// fails if the panels of a stretch are not full width with a shortened last one, the posts stand
// elsewhere than at the stretch's end, or a post step past a short stretch is cut
TEST_F(LinePanels, PanelsAndPostsAlongAStretch)
{
    const ZELPolyline2 run = RunOf({{0, 0}, {20, 0}});
    r3d::Clump* plain = BuildLinePanels3D(run, 4, "board__t", "board__m", 8, 0.1f, 0, 0.9f, 1, "post___t", "post___m",
                                          0, 0, 0, 1, 1);
    ExpectPieces(*plain, {{0, 8, 0.1f, 0.9f, "board__t"}, {8, 16, 0.1f, 0.9f, "board__t"}, {16, 20, 0.1f, 0.5f, "board__t"}},
                 "no posts");
    r3d::Clump* posts = BuildLinePanels3D(run, 4, "board__t", "board__m", 8, 0, 0, 1, 1, "post___t", "post___m", 0.5f,
                                          0.2f, 0, 0.4f, 1);
    ExpectPieces(*posts,
                 {{0, 8, 0, 1, "board__t"},
                  {8, 16, 0, 1, "board__t"},
                  {16, 19.5f, 0, 3.5f / 8, "board__t"},
                  {19.5f, 20, 0.2f, 0.4f, "post___t"}},
                 "posts");
    r3d::Clump* stub = BuildLinePanels3D(RunOf({{0, 0}, {0.3f, 0}}), 4, "board__t", "board__m", 8, 0, 0, 1, 1, "post___t",
                                         "post___m", 0.5f, 0.2f, 0, 0.4f, 1);
    ExpectPieces(*stub, {{0, 0.5f, 0.2f, 0.4f, "post___t"}}, "short stretch");
    // Panels face to the left of the run (north for a run eastward), with corners listed bottom, top.
    EXPECT_LT(plain->PolygonNormals()[0].z, -0.99f);
    const std::vector<int>& corners = plain->GetPolygon(0).vertices;
    EXPECT_FLOAT_EQ(plain->GetVertex(corners[1]).position.y, 4);
    EXPECT_FLOAT_EQ(plain->GetVertex(corners[1]).v, 0);
    EXPECT_FLOAT_EQ(plain->GetVertex(corners[0]).v, 1);
    EXPECT_EQ(sink.beeps, 0) << "the held textures' masks are not read";
    for (r3d::Clump* c : {plain, posts, stub})
        r3d::Clump::Destroy(c);
}

// fails if panels do not follow the ground at both ends, or a gate does not stay level at its start
TEST_F(LinePanels, PanelsFollowTheGroundAndGatesStayLevel)
{
    Slope slope;
    TheGroundSurface = &slope;
    const ZELPolyline2 run = RunOf({{10, 0}, {20, 0}});
    r3d::Clump* fence = BuildLinePanels3D(run, 3, "board__t", "", 10, 0, 0, 1, 1, "", "", 0, 0, 0, 1, 1);
    ASSERT_EQ(fence->PolygonCount(), 1);
    const std::vector<int>& f = fence->GetPolygon(0).vertices;
    EXPECT_FLOAT_EQ(fence->GetVertex(f[0]).position.y, 1);
    EXPECT_FLOAT_EQ(fence->GetVertex(f[2]).position.y, 5);
    r3d::Clump* gate = BuildGatePanels3D(RunOf({{10, 0}, {20, 0}, {20, 5}}), 3, "board__t", "", 0.1f, 0, 0.9f, 1);
    ASSERT_EQ(gate->PolygonCount(), 2);
    const std::vector<int>& g = gate->GetPolygon(0).vertices;
    EXPECT_FLOAT_EQ(gate->GetVertex(g[0]).position.y, 1);
    EXPECT_FLOAT_EQ(gate->GetVertex(g[3]).position.y, 1);
    EXPECT_FLOAT_EQ(gate->GetVertex(g[3]).u, 0.9f);
    EXPECT_FLOAT_EQ(gate->GetVertex(g[2]).position.y, 4);
    r3d::Clump::Destroy(fence);
    r3d::Clump::Destroy(gate);
}

// fails if a wall stretch is cut into other pieces than whole maxima and the rest, or a piece does not
// lie along the run following the ground from its start to its end
TEST_F(LinePanels, WallPiecesFollowTheRunAndTheGround)
{
    struct Case
    {
        float length;
        std::vector<float> pieces;
    };
    const Case cases[] = {{250, {100, 100, 50}}, {100, {100}}, {30, {30}}};
    for (const Case& c : cases) {
        r3d::Clump* wall = BuildWallPanels3D(RunOf({{0, 0}, {0, c.length}}), 6, 1, 100, 4);
        ASSERT_EQ(wall->Children().size(), c.pieces.size()) << c.length;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const r3d::Box3 box = wall->Children()[i]->HierarchyBoundingBox();
            EXPECT_NEAR(box.max.z - box.min.z, c.pieces[i], 1e-3f) << c.length << " piece " << i;
            EXPECT_NEAR(box.max.x - box.min.x, 1, 1e-4f) << "width across a run northward";
        }
        r3d::Clump::Destroy(wall);
    }
    Slope slope;
    TheGroundSurface = &slope;
    r3d::Clump* wall = BuildWallPanels3D(RunOf({{10, 3}, {20, 3}}), 2, 0.5f, 100, 4);
    ASSERT_EQ(wall->Children().size(), 1u);
    const r3d::Clump* piece = wall->Children()[0];
    const r3d::AffineMatrix m = piece->Transform();
    // Bottom corners of the front face at the start and end of the piece.
    const r3d::Vector3 start = m.Apply(piece->GetVertex(3).position);
    const r3d::Vector3 end = m.Apply(piece->GetVertex(2).position);
    EXPECT_NEAR(start.x, 10, 1e-4f);
    EXPECT_NEAR(start.y, 1, 1e-4f);
    EXPECT_NEAR(end.x, 20, 1e-4f);
    EXPECT_NEAR(end.y, 2, 1e-4f);
    EXPECT_NEAR(-start.z, 3 - 0.25f, 1e-4f) << "the front face on the right of the run";
    EXPECT_NEAR(m.ApplyDirection(piece->GetVertex(0).position - piece->GetVertex(3).position).y, 2, 1e-4f);
    r3d::Clump::Destroy(wall);
}

// fails if a short run, a zero-length stretch or a panel width or largest piece of 0 builds anything
// (or never ends)
TEST_F(LinePanels, RunsThatBuildNothing)
{
    const ZELPolyline2 twoPoints = RunOf({{0, 0}});
    ZELPointArray two(2);
    two[0] = {0, 0};
    two[1] = {5, 0};
    const ZELPolyline2 shortRun(two);
    const ZELPolyline2 zero = RunOf({{3, 3}, {3, 3}});
    const ZELPolyline2 good = RunOf({{0, 0}, {10, 0}});
    std::vector<r3d::Clump*> built = {
        BuildLinePanels3D(shortRun, 3, "board__t", "", 2, 0, 0, 1, 1, "", "", 0, 0, 0, 1, 1),
        BuildLinePanels3D(zero, 3, "board__t", "", 2, 0, 0, 1, 1, "post___t", "", 0.5f, 0, 0, 1, 1),
        BuildLinePanels3D(good, 3, "board__t", "", 0, 0, 0, 1, 1, "", "", 0, 0, 0, 1, 1),
        BuildLinePanels3D(good, 3, "board__t", "", -2, 0, 0, 1, 1, "post___t", "", 0.5f, 0, 0, 1, 1),
        BuildGatePanels3D(zero, 3, "board__t", "", 0, 0, 1, 1),
        BuildGatePanels3D(twoPoints, 3, "board__t", "", 0, 0, 1, 1),
        BuildWallPanels3D(zero, 3, 1, 100, 4),
        BuildWallPanels3D(good, 3, 1, 0, 4),
    };
    for (std::size_t i = 0; i < built.size(); ++i) {
        ASSERT_NE(built[i], nullptr) << i;
        EXPECT_EQ(built[i]->PolygonCount(), 0) << i;
        EXPECT_TRUE(built[i]->Children().empty()) << i;
        r3d::Clump::Destroy(built[i]);
    }
}

// fails if a missing panel texture does not beep and give "invalid"
TEST_F(LinePanels, MissingTextureIsTheInvalidOne)
{
    r3d::Clump* fence = BuildLinePanels3D(RunOf({{0, 0}, {4, 0}}), 3, "nothing_t", "nothing_m", 8, 0, 0, 1, 1, "", "", 0,
                                          0, 0, 1, 1);
    EXPECT_EQ(sink.beeps, 1);
    ASSERT_EQ(fence->PolygonCount(), 1);
    EXPECT_EQ(fence->GetPolygon(0).material->GetTexture(), r3d::Texture::Invalid());
    r3d::Clump::Destroy(fence);
}

} // namespace
