// The mesh shape: its face walk, corner wrapping, face-list resizing and deep copies.
#include "ZELMeshShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A square pyramid: four corners, an apex, four triangular sides.
ZELMeshShape Pyramid()
{
    ZELMeshShape mesh;
    mesh.Vertices() = ZELVector3Array{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 1, 3}};
    mesh.Faces() = ZELFaceList{ZELIndexList{0, 1, 4}, ZELIndexList{1, 2, 4}, ZELIndexList{2, 3, 4},
                               ZELIndexList{3, 0, 4}};
    return mesh;
}

std::vector<ZELVector3> Points(const ZELPolygon3& p)
{
    return std::vector<ZELVector3>(p.Points().begin(), p.Points().end());
}

// fails if an empty mesh reports stray faces, or FacePolygon leaves the corner order or reads a
// face past the end
TEST(MeshShape, WalksItsFacesInCornerOrder)
{
    const ZELMeshShape empty;
    EXPECT_EQ(empty.VertexCount(), 0u);
    EXPECT_EQ(empty.FaceCount(), 0u);
    EXPECT_EQ(empty.Shading(), 0u);

    const ZELMeshShape mesh = Pyramid();
    ASSERT_EQ(mesh.FaceCount(), 4u);
    EXPECT_EQ(Points(mesh.FacePolygon(2)), (std::vector<ZELVector3>{{2, 2, 0}, {2, 0, 0}, {1, 1, 3}}));
    EXPECT_EQ(mesh.FacePolygon(4).Count(), 0u) << "a face past the end has no corners";

    ZELMeshShape open = mesh;
    open.Faces()[1] = ZELIndexList();
    EXPECT_EQ(open.FacePolygon(1).Count(), 0u);
    // A stray index reads as the origin rather than outside the vertices.
    open.Faces()[0] = ZELIndexList{0, 9};
    EXPECT_EQ(Points(open.FacePolygon(0)), (std::vector<ZELVector3>{{0, 0, 0}, {0, 0, 0}}));
}

// fails if a corner number past either end of a face does not wrap around it
TEST(MeshShape, CornerNumbersWrapAroundTheFace)
{
    const ZELMeshShape mesh = Pyramid();
    struct Case
    {
        std::int32_t corner;
        std::uint32_t index;
    };
    const Case cases[] = {{0, 1}, {2, 4}, {3, 1}, {-1, 4}, {-3, 1}, {7, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(mesh.FaceCornerIndex(1, c.corner), c.index) << "corner " << c.corner;
}

// fails if resizing the face list loses or reallocates faces it should keep, or an assignment is
// shallow
TEST(MeshShape, FaceListResizesAndCopiesDeeply)
{
    ZELFaceList faces = Pyramid().Faces();
    const ZELIndexList* block = faces.Data();
    faces.SetCount(4);
    EXPECT_EQ(faces.Data(), block) << "the same count leaves the list untouched";

    faces.SetCount(6);
    ASSERT_EQ(faces.Count(), 6u);
    EXPECT_EQ(faces[3], (ZELIndexList{3, 0, 4}));
    EXPECT_TRUE(faces[4].IsEmpty());
    EXPECT_TRUE(faces[5].IsEmpty());
    faces.SetCount(2);
    ASSERT_EQ(faces.Count(), 2u);
    EXPECT_EQ(faces[1], (ZELIndexList{1, 2, 4}));

    const ZELFaceList& self = faces;
    faces = self;
    EXPECT_EQ(faces.Count(), 2u);
    EXPECT_EQ(faces[0], (ZELIndexList{0, 1, 4}));

    ZELFaceList other(5);
    other = faces;
    EXPECT_EQ(other.Count(), 2u);
    faces[0].InsertAt(7, 0);
    EXPECT_EQ(other[0], (ZELIndexList{0, 1, 4})) << "the copy keeps its own indices";
}

// fails if a copy of a mesh shares a block with the mesh it was copied from
TEST(MeshShape, CopiesAreDeep)
{
    ZELMeshShape mesh = Pyramid();
    mesh.Shadings() = ZELShadingList{1, 2, 3, 4};
    {
        ZELMeshShape copy = mesh;
        copy.Vertices()[4].z = 9;
        copy.Faces()[0].RemoveAt(2);
        copy.Shadings()[0] = 7;
        EXPECT_EQ(copy.FaceCornerCount(0), 2u);
    }
    EXPECT_EQ(mesh.Vertex(4).z, 3.0f);
    EXPECT_EQ(mesh.FaceCornerCount(0), 3u);
    EXPECT_EQ(mesh.Shadings()[0], 1u);
    ZELMeshShape assigned;
    assigned = mesh;
    mesh.Clear();
    EXPECT_EQ(mesh.FaceCount(), 0u);
    EXPECT_EQ(assigned.FaceCount(), 4u);
    EXPECT_EQ(assigned.Shadings().Count(), 4u);
}

} // namespace
