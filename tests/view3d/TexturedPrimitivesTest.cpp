// The textured pieces: vertex order, winding, texture coordinates with the modulo-32 rule and corner
// normals, read back through the layer's inspection API.
#include "TexturedPrimitives.h"

#include "Clump.h"
#include "RenderLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class TexturedPrimitives : public ::testing::Test
{
protected:
    void SetUp() override { r3d::RenderLibrary::Open(); }
    void TearDown() override { r3d::RenderLibrary::Close(); }

    // The vertex of a clump by its build number (from 1).
    static const r3d::Clump::Vertex& V(const r3d::Clump& c, int number) { return c.GetVertex(number - 1); }
    static std::vector<int> Numbers(const r3d::Clump& c, int polygon)
    {
        std::vector<int> n;
        for (int i : c.GetPolygon(polygon).vertices)
            n.push_back(i + 1);
        return n;
    }
};

// fails if a box face's corners, quad order or texture coordinates are off, or its corner normals do not
// point out along the diagonal
TEST_F(TexturedPrimitives, BoxFacesCoordinatesAndNormals)
{
    r3d::Clump* box = BuildTexturedBox(ZELVector3(2, 4, 6), 0, 2);
    ASSERT_EQ(box->VertexCount(), 24);
    ASSERT_EQ(box->PolygonCount(), 6);
    const std::vector<std::vector<int>> quads = {{4, 3, 2, 1},     {5, 6, 7, 8},     {12, 11, 10, 9},
                                                 {13, 14, 15, 16}, {20, 19, 18, 17}, {21, 22, 23, 24}};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(Numbers(*box, f), quads[std::size_t(f)]) << f;
    const float front[4][2] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    const float top[4][2] = {{0, 0}, {1, 0}, {1, 3}, {0, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(V(*box, 1 + i).u, front[i][0]);
        EXPECT_FLOAT_EQ(V(*box, 1 + i).v, front[i][1]);
        EXPECT_FLOAT_EQ(V(*box, 17 + i).u, top[i][0]);
        EXPECT_FLOAT_EQ(V(*box, 17 + i).v, top[i][1]);
    }
    const float s = 1.0f / std::sqrt(3.0f);
    EXPECT_TRUE(V(*box, 1).hasNormal);
    EXPECT_FLOAT_EQ(V(*box, 1).normal.x, -s);
    EXPECT_FLOAT_EQ(V(*box, 1).normal.y, s);
    EXPECT_FLOAT_EQ(V(*box, 1).normal.z, s);
    EXPECT_FLOAT_EQ(V(*box, 1).position.z, 3);
    // Every face's winding faces out of the box.
    const std::vector<r3d::Vector3>& normals = box->PolygonNormals();
    const r3d::Vector3 out[] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f)
        EXPECT_GT(normals[std::size_t(f)].Dot(out[f]), 0.99f) << f;
    r3d::Clump::Destroy(box);
}

// fails if the raised end does not move every +x vertex, the texture does not shear with it, or a corner
// raised to height 0 is left without a normal
TEST_F(TexturedPrimitives, SlopedBoxRaisesItsPlusXEnd)
{
    r3d::Clump* box = BuildTexturedSlopedBox(ZELVector3(10, 2, 1), 0.5f, 0, 2);
    EXPECT_FLOAT_EQ(V(*box, 13).position.y, 1.5f);
    EXPECT_FLOAT_EQ(V(*box, 15).position.y, -0.5f);
    EXPECT_FLOAT_EQ(V(*box, 13).v, -0.5f / 2);
    EXPECT_FLOAT_EQ(V(*box, 15).v, 1.5f / 2);
    EXPECT_FLOAT_EQ(V(*box, 1).position.y, 1);
    EXPECT_FLOAT_EQ(V(*box, 2).position.y, 1.5f);
    r3d::Clump::Destroy(box);

    // Rise of half the height: the raised bottom corners come to y = 0, where the diagonal rule gives no
    // direction; they take their face's normal.
    r3d::Clump* level = BuildTexturedSlopedBox(ZELVector3(10, 2, 1), 1.0f, 0, 2);
    const r3d::Clump::Vertex& raised = V(*level, 3); // front, +x, bottom
    EXPECT_FLOAT_EQ(raised.position.y, 0);
    EXPECT_FLOAT_EQ(raised.normal.Length(), 1);
    EXPECT_FLOAT_EQ(raised.normal.z, 1) << "the front face's normal";
    for (int n = 1; n <= 24; ++n)
        EXPECT_NEAR(V(*level, n).normal.Length(), 1.0f, 1e-5f) << n;
    r3d::Clump::Destroy(level);
}

// fails if the quad reorders its corners, its far corners escape the modulo-32 rule, a degenerate quad
// or triangle does not get the unit square, or the reserved argument changes anything
TEST_F(TexturedPrimitives, QuadAndTriangleKeepTheirOrder)
{
    r3d::Clump* quad = BuildTexturedQuad({0, 0, 0}, {40, 0, 0}, {40, 10, 0}, {0, 10, 0}, 0, 1);
    EXPECT_EQ(Numbers(*quad, 0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(V(*quad, 2).u, 8);
    EXPECT_FLOAT_EQ(V(*quad, 3).u, 8);
    EXPECT_FLOAT_EQ(V(*quad, 3).v, 10);
    EXPECT_FLOAT_EQ(V(*quad, 1).u, 0);
    EXPECT_FLOAT_EQ(V(*quad, 3).position.z, -10) << "plan y becomes -z";
    EXPECT_FALSE(V(*quad, 1).hasNormal);
    r3d::Clump* same = BuildTexturedQuad({0, 0, 0}, {40, 0, 0}, {40, 10, 0}, {0, 10, 0}, 21, 1);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(V(*same, n).position, V(*quad, n).position);
        EXPECT_EQ(V(*same, n).u, V(*quad, n).u);
        EXPECT_EQ(V(*same, n).v, V(*quad, n).v);
    }
    r3d::Clump* degenerate = BuildTexturedQuad({1, 1, 0}, {1, 1, 0}, {3, 1, 0}, {3, 3, 0}, 0, 4);
    const float d[4][2] = {{0, 0}, {0.25f, 0}, {0.25f, 0.25f}, {0, 0.25f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(V(*degenerate, i + 1).u, d[i][0]);
        EXPECT_FLOAT_EQ(V(*degenerate, i + 1).v, d[i][1]);
    }
    r3d::Clump* triangle = BuildTexturedTriangle({0, 0, 1}, {0, 0, 4}, {0, 5, 4}, 0, 1);
    EXPECT_EQ(Numbers(*triangle, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(V(*triangle, 2).u, 3) << "the first edge, upright";
    EXPECT_FLOAT_EQ(V(*triangle, 3).v, 5);
    EXPECT_FLOAT_EQ(V(*triangle, 3).position.y, 4) << "the height is the layer's y";
    r3d::Clump* flat = BuildTexturedTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0, 0.5f);
    EXPECT_FLOAT_EQ(V(*flat, 3).u, 2);
    EXPECT_FLOAT_EQ(V(*flat, 3).v, 2);
    for (r3d::Clump* c : {quad, same, degenerate, triangle, flat})
        r3d::Clump::Destroy(c);
}

// fails if the polygon's corners are not emitted in reverse, or its degenerate coordinates are not the
// swapped plan differences
TEST_F(TexturedPrimitives, PolygonReversesItsCorners)
{
    const ZELPolygon3 face{{0, 0, 0}, {0, 8, 0}, {6, 12, 0}, {12, 8, 0}, {12, 0, 0}};
    r3d::Clump* poly = BuildTexturedPolygon(face, 0, 4);
    ASSERT_EQ(poly->VertexCount(), 5);
    EXPECT_EQ(Numbers(*poly, 0), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(V(*poly, 1).position.x, 12) << "the last corner first";
    EXPECT_FLOAT_EQ(V(*poly, 5).position.x, 0);
    EXPECT_FLOAT_EQ(V(*poly, 1).u, 0) << "along the first edge (plan y) it is 0";
    EXPECT_FLOAT_EQ(V(*poly, 1).v, 3);
    EXPECT_FLOAT_EQ(V(*poly, 3).u, 3);
    EXPECT_FLOAT_EQ(V(*poly, 3).v, 1.5f);
    EXPECT_GT(poly->PolygonNormals()[0].y, 0.99f) << "a clockwise outline, reversed, faces up";

    const ZELPolygon3 line{{2, 2, 0}, {4, 2, 0}, {8, 2, 0}, {9, 6, 0}};
    r3d::Clump* degenerate = BuildTexturedPolygon(line, 0, 2);
    EXPECT_FLOAT_EQ(V(*degenerate, 1).u, 2) << "u from the plan y difference";
    EXPECT_FLOAT_EQ(V(*degenerate, 1).v, 3.5f) << "v from the plan x difference";
    EXPECT_FLOAT_EQ(V(*degenerate, 4).u, 0);
    r3d::Clump::Destroy(poly);
    r3d::Clump::Destroy(degenerate);
}

} // namespace
