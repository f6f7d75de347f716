// The slabs: a block on the ground and a top on posts, their heights over level and sloping ground,
// and which pieces wear which look.
#include "OutlineFaces.h"
#include "RecordingSoundSink.h"
#include "Slabs.h"
#include "SoundService.h"
#include "SurfaceTextures.h"
#include "ZELGroundSurface.h"
#include "ZELSurfaceMaterialTable.h"

#include "Box3.h"
#include "Clump.h"
#include "Material.h"
#include "RenderLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Level ground at height 0 but for one raised plan point.
class OneRaisedCorner : public ZELGroundSurface
{
public:
    ZELScalar HeightAt(const ZELVector2& p) const override { return p == raised ? rise : ZELScalar(0); }
    ZELVector2 raised{10, 4};
    ZELScalar rise = 1.0f;
};

// The corners with a midpoint after each, as the design's area objects keep them.
ZELPolygon2 WithMidpoints(const ZELPolygon2& corners)
{
    ZELPolygon2 outline(corners.Count() * 2);
    for (std::uint32_t i = 0; i < corners.Count(); ++i) {
        outline[2 * i] = corners[i];
        outline[2 * i + 1] = (corners.vertex(std::int32_t(i)) + corners.vertex(std::int32_t(i) + 1)) / 2;
    }
    return outline;
}

const ZELPolygon2 BedCorners = ZELPolygon2({{0, 0}, {0, 4}, {10, 4}, {10, 0}});

class Slabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SoundService::SetBeepSink(&sink);
        r3d::RenderLibrary::Open();
        BeginSurfaceTextureBuild();
        FillMaterialTable();
    }
    void TearDown() override
    {
        TheGroundSurface = nullptr;
        DeleteSurfaceMaterials();
        r3d::RenderLibrary::Close();
        BeginSurfaceTextureBuild();
        SoundService::SetBeepSink(nullptr);
    }
    static r3d::Material* LookOf(unsigned id) { return TheSurfaceMaterialTable.At(id)->LibraryMaterialIfMade(); }
    // Whether every polygon of the clump and its children wears that material.
    static bool Wears(r3d::Clump& clump, r3d::Material* material)
    {
        bool all = clump.ForAllClumps([material](r3d::Clump* c) {
            for (const r3d::Clump::Polygon& p : c->Polygons())
                if (p.material.get() != material)
                    return false;
            return true;
        });
        return all && material != nullptr;
    }
    RecordingSoundSink sink;
};

// fails if the sides do not reach from the ground up to one level top, the top is not the outline's
// four up-facing pieces at that height, or the side look reaches the top
TEST_F(Slabs, GroundSlabStandsOnTheGroundWithALevelTop)
{
    OneRaisedCorner ground;
    struct Case
    {
        const char* what;
        ZELScalar rise;
        float top;
    };
    const Case cases[] = {{"level", 0.0f, 1.5f}, {"one corner a foot higher", 1.0f, 2.5f}};
    for (const Case& c : cases) {
        ground.rise = c.rise;
        TheGroundSurface = &ground;
        r3d::Clump* bed = BuildGroundSlab(BedCorners, 1.5f, 88, 22, 4.0f);
        ASSERT_NE(bed, nullptr);
        EXPECT_EQ(bed->VertexCount(), 0) << "the parent holds only its pieces";
        ASSERT_EQ(bed->Children().size(), 5u) << c.what;
        for (std::size_t i = 0; i < 4; ++i) {
            const r3d::Clump& side = *bed->Children()[i];
            ASSERT_EQ(side.VertexCount(), 4);
            const ZELVector2 start = BedCorners[std::uint32_t(i)];
            const ZELVector2 end = BedCorners.vertex(std::int32_t(i) + 1);
            // t_i, t_j, g_j, g_i
            EXPECT_FLOAT_EQ(side.GetVertex(0).position.y, c.top) << c.what;
            EXPECT_FLOAT_EQ(side.GetVertex(1).position.y, c.top) << c.what;
            EXPECT_FLOAT_EQ(side.GetVertex(2).position.y, ground.HeightAt(end).ToFloat()) << c.what;
            EXPECT_FLOAT_EQ(side.GetVertex(3).position.y, ground.HeightAt(start).ToFloat()) << c.what;
            EXPECT_FLOAT_EQ(side.GetVertex(0).position.x, start.x.ToFloat());
            EXPECT_FLOAT_EQ(side.GetVertex(0).position.z, -start.y.ToFloat());
            // A clockwise outline's sides face out of the slab.
            const r3d::Vector3 n = side.PolygonNormals()[0];
            const ZELVector2 out = LeftNormal(end - start);
            EXPECT_GT(n.x * out.x.ToFloat() - n.z * out.y.ToFloat(), 0.0f) << c.what << " side " << i;
            EXPECT_TRUE(Wears(*bed->Children()[i], LookOf(88))) << c.what;
        }
        r3d::Clump& top = *bed->Children()[4];
        EXPECT_EQ(top.PolygonCount(), 4) << c.what;
        for (const r3d::Clump::Vertex& v : top.Vertices())
            EXPECT_FLOAT_EQ(v.position.y, c.top) << c.what;
        for (const r3d::Vector3& n : top.PolygonNormals())
            EXPECT_GT(n.y, 0.99f) << c.what;
        EXPECT_TRUE(Wears(top, LookOf(22))) << c.what;
        r3d::Clump::Destroy(bed);
    }
}

// fails if an id's high bits choose the look, or an id without an entry leaves the grey build surface
// instead of the default look
TEST_F(Slabs, LooksComeFromTheLowByteAndFallBackToTheDefault)
{
    // The looks' materials are made first, so that the beeps of their missing pictures are not counted.
    r3d::Clump::Destroy(BuildGroundSlab(BedCorners, 1, 86, 0, 4.0f));
    sink.beeps = 0;
    r3d::Clump* bed = BuildGroundSlab(BedCorners, 1, 0x100u | 86u, 200, 4.0f);
    EXPECT_EQ(sink.beeps, 1) << "only the top's id is missing";
    EXPECT_TRUE(Wears(*bed->Children()[0], LookOf(86)));
    EXPECT_TRUE(Wears(*bed->Children()[4], LookOf(0)));
    r3d::Clump::Destroy(bed);
}

// fails if a post is not the post width square, does not stand from the highest ground up to the top
// at its corner, or the top is not seen from both sides; the thickness must change nothing
TEST_F(Slabs, TopOnPostsStandsOnTheHighestGround)
{
    OneRaisedCorner ground;
    ground.rise = 0.5f;
    TheGroundSurface = &ground;
    const ZELPolygon2 outline = WithMidpoints(BedCorners);
    r3d::Clump* bench = BuildSlabOnPosts(outline, 1.5f, 1.0f / 6, 1.0f / 3, 106, 18, 4.0f);
    r3d::Clump* thin = BuildSlabOnPosts(outline, 1.5f, 1.0f / 12, 1.0f / 3, 106, 18, 4.0f);
    ASSERT_EQ(bench->Children().size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        const r3d::Clump& post = *bench->Children()[i];
        const r3d::Box3 box = post.HierarchyBoundingBox();
        const ZELVector2 corner = BedCorners[std::uint32_t(i)];
        EXPECT_NEAR(box.max.x - box.min.x, 1.0f / 3, 1e-5f) << "post " << i;
        EXPECT_NEAR(box.max.z - box.min.z, 1.0f / 3, 1e-5f) << "post " << i;
        EXPECT_NEAR((box.max.x + box.min.x) / 2, corner.x.ToFloat(), 1e-5f) << "post " << i;
        EXPECT_NEAR((box.max.z + box.min.z) / 2, -corner.y.ToFloat(), 1e-5f) << "post " << i;
        EXPECT_FLOAT_EQ(box.min.y, 0.5f) << "post " << i << " starts at the highest ground";
        EXPECT_FLOAT_EQ(box.max.y, 2.0f) << "post " << i;
        EXPECT_TRUE(Wears(*bench->Children()[i], LookOf(106)));
    }
    r3d::Clump& top = *bench->Children()[4];
    ASSERT_EQ(top.PolygonCount(), 8);
    int up = 0;
    for (const r3d::Vector3& n : top.PolygonNormals())
        up += n.y > 0;
    EXPECT_EQ(up, 4);
    for (const r3d::Clump::Vertex& v : top.Vertices())
        EXPECT_FLOAT_EQ(v.position.y, 2.0f);
    EXPECT_TRUE(Wears(top, LookOf(18)));
    const r3d::Clump& thinTop = *thin->Children()[4];
    ASSERT_EQ(thinTop.VertexCount(), top.VertexCount());
    for (int v = 0; v < top.VertexCount(); ++v)
        EXPECT_EQ(thinTop.GetVertex(v).position, top.GetVertex(v).position);
    r3d::Clump::Destroy(bench);
    r3d::Clump::Destroy(thin);
}

} // namespace
