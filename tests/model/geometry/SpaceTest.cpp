#include "GeometryPrinters.h"
#include "ZELBox3.h"
#include "ZELFaceList.h"
#include "ZELIndexList.h"
#include "ZELMarkArray.h"
#include "ZELPlane3.h"
#include "ZELPlantIndexList.h"
#include "ZELPolygon3.h"
#include "ZELRect2.h"
#include "ZELShadingList.h"
#include "ZELTriVertexArray.h"
#include "ZELVector3.h"
#include "ZELVector3Array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ZELPolygon3 ClockwiseSquareAt2{{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}};

TEST(Vector3, ArithmeticAndProducts)
{
    const ZELVector3 a(1, 2, 3);
    const ZELVector3 b(4, 5, 6);
    EXPECT_EQ(b - a, ZELVector3(3, 3, 3));
    EXPECT_EQ(2 * a, ZELVector3(2, 4, 6));
    EXPECT_EQ(b / 2, ZELVector3(2, 2.5, 3));
    EXPECT_EQ(Dot(a, b), 32);
    EXPECT_EQ(a.LengthSquared(), 14);
    EXPECT_EQ(ZELVector3(2, 3, 6).Length(), 7);
    EXPECT_EQ(CrossProduct({1, 0, 0}, {0, 1, 0}), ZELVector3(0, 0, 1));
    EXPECT_EQ(CrossProduct(a, b), ZELVector3(-3, 6, -3));
    EXPECT_EQ(CosAngle(ZELVector3(0, 0, 3), ZELVector3(0, 0, -1)), -1);
    EXPECT_EQ(ZELVector3(ZELVector2(1, 2), 3), a);
}

TEST(Plane3, NormalIsMadeUnitWithTheOffsetScaledAlike)
{
    const ZELPlane3 plane(ZELVector3(0, 0, 2), 4);
    EXPECT_EQ(plane.normal, ZELVector3(0, 0, 1));
    EXPECT_EQ(plane.offset, 2);
}

TEST(Polygon3, PlaneNormalPointsUpForAClockwiseFace)
{
    const ZELPlane3 up = ClockwiseSquareAt2.Plane();
    EXPECT_EQ(up.normal, ZELVector3(0, 0, 1));
    EXPECT_EQ(up.offset, -2);

    const ZELPolygon3 reversed{{1, 0, 2}, {1, 1, 2}, {0, 1, 2}, {0, 0, 2}};
    const ZELPlane3 down = reversed.Plane();
    EXPECT_EQ(down.normal, ZELVector3(0, 0, -1));
    EXPECT_EQ(down.offset, 2);

    // A wall face standing on the plan line x = 3: the plane x = 3, facing east.
    const ZELPolygon3 wall{{3, 0, 0}, {3, 0, 2}, {3, 4, 2}, {3, 4, 0}};
    EXPECT_EQ(wall.Plane().normal, ZELVector3(1, 0, 0));
    EXPECT_EQ(wall.Plane().offset, -3);

    // fails if a face without area gives a NaN plane, which would poison every point tested on it
    const ZELPolygon3 line{{0, 0, 1}, {1, 1, 1}, {2, 2, 1}};
    EXPECT_EQ(line.Plane().normal, ZELVector3(0, 0, 1));
    EXPECT_EQ(line.Plane().offset, -1);
}

TEST(Polygon3, PlanOutlineBoundsAndWrappedVertices)
{
    const ZELPolygon2 plan = ClockwiseSquareAt2.PlanPolygon();
    EXPECT_EQ(PointsOf(plan), (std::vector<ZELVector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(plan.Area(), 1);

    const ZELPolygon3 two{{1, 5, -2}, {3, -1, 0}};
    EXPECT_EQ(two.BoundingBox(), ZELBox3({1, -1, -2}, {3, 5, 0}));
    EXPECT_EQ(two.Vertex(-1), ZELVector3(3, -1, 0));
    EXPECT_EQ(two.Vertex(2), ZELVector3(1, 5, -2));

    ZELPolygon3 moved = two;
    moved.Translate({1, 1, 1});
    EXPECT_EQ(moved.Vertex(0), ZELVector3(2, 6, -1));
    EXPECT_EQ(two.Vertex(0), ZELVector3(1, 5, -2)); // the copy was deep
}

TEST(CountedArrays, InsertRemoveAndResizeKeepExactlyTheirCount)
{
    ZELVector3Array points(2);
    points[0] = {1, 1, 1};
    points[1] = {2, 2, 2};
    points.InsertAt({9, 9, 9}, 2); // at the count: appended
    points.InsertAt({0, 0, 0}, 0);
    ASSERT_EQ(points.Count(), 4u);
    EXPECT_EQ(points[0], ZELVector3(0, 0, 0));
    EXPECT_EQ(points[3], ZELVector3(9, 9, 9));
    points.InsertAt({5, 5, 5}, 99); // past the end: appended, not written outside the block
    EXPECT_EQ(points[4], ZELVector3(5, 5, 5));
    points.RemoveAt(99);
    EXPECT_EQ(points.Count(), 5u);
    points.SetCount(2);
    EXPECT_EQ(points[1], ZELVector3(1, 1, 1));
    points.SetCount(3);
    EXPECT_EQ(points[2], ZELVector3(0, 0, 0));

    ZELIndexList face;
    EXPECT_EQ(face.Data(), nullptr);
    face.InsertAt(7, 0);
    EXPECT_EQ(*face.At(0), 7);
    face.RemoveAt(0);
    EXPECT_EQ(face.Count(), 0u);
    EXPECT_EQ(face.Data(), nullptr);
}

TEST(CountedArrays, FaceListsCopyEveryFaceDeeply)
{
    ZELFaceList faces(2);
    faces[0] = ZELIndexList{0, 1, 2};
    faces[1] = ZELIndexList{2, 3, 0};
    ZELFaceList copy = faces;
    copy[0][0] = 99;
    EXPECT_EQ(faces[0][0], 0);
    copy.SetCount(3);
    EXPECT_EQ(copy[1], faces[1]);
    EXPECT_EQ(copy[2].Count(), 0u);
}

// Every array of the family: n elements from a count of n, At giving element i's own address, and
// no block while empty; fails if a member of the family is missing or shares storage between copies.
template <typename Array>
class CountedArrayFamily : public testing::Test
{
};
using CountedArrayTypes = testing::Types<ZELVector3Array, ZELIndexList, ZELPlantIndexList, ZELShadingList, ZELMarkArray,
                                         ZELTriVertexArray, ZELFaceList>;
TYPED_TEST_SUITE(CountedArrayFamily, CountedArrayTypes);

TYPED_TEST(CountedArrayFamily, AtAddressesEachElementOfExactlyItsCount)
{
    TypeParam empty;
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_EQ(empty.Data(), nullptr);
    TypeParam three(3);
    ASSERT_EQ(three.Count(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(three.At(i), three.Data() + i) << i;
    TypeParam copy = three;
    EXPECT_NE(copy.Data(), three.Data());
}

TEST(CountedArrays, TriangulationRecordsKeepTheirPointAndValue)
{
    static_assert(sizeof(ZELTriVertex::value) == 4, "the record's value is 32 bits");
    ZELTriVertexArray vertices(2);
    *vertices.At(0) = {{1, 2, 3}, 7};
    vertices.At(1)->point = {4, 5, 6};
    vertices.At(1)->value = -1;
    const ZELTriVertexArray copy = vertices;
    EXPECT_EQ(copy.At(0)->point, ZELVector3(1, 2, 3));
    EXPECT_EQ(copy.At(0)->value, 7);
    EXPECT_EQ(copy.At(1)->point, ZELVector3(4, 5, 6));
    EXPECT_EQ(copy.At(1)->value, -1);
}

TEST(Rect2, CornersSizeUnionAndTranslation)
{
    const ZELRect2 r({0, 0}, {10, 20});
    EXPECT_EQ(r.UpperLeft(), ZELVector2(0, 20));
    EXPECT_EQ(r.LowerRight(), ZELVector2(10, 0));
    EXPECT_EQ(r.Centre(), ZELVector2(5, 10));
    EXPECT_EQ(r.Size(), ZELVector2(10, 20));
    EXPECT_EQ(Union(ZELRect2({0, 0}, {2, 2}), ZELRect2({1, -1}, {3, 1})), ZELRect2({0, -1}, {3, 2}));
    EXPECT_EQ(Translated({1, 2}, r), ZELRect2({1, 2}, {11, 22}));
    // Corners given the other way round are kept: nothing sorts them.
    const ZELRect2 backwards({10, 20}, {0, 0});
    EXPECT_EQ(backwards.Width(), -10);
    EXPECT_EQ(backwards.Height(), -20);
}

} // namespace
