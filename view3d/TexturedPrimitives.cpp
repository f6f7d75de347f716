#include "TexturedPrimitives.h"

#include "Clump.h"
#include "ModelBuilder.h"
#include "Vector3.h"

#include <cmath>
#include <vector>

namespace {

using r3d::Vector3;

void BeginPiece(r3d::ModelBuilder& b)
{
    b.BeginModel();
    b.ResetSurface();
    b.SetColour({0.94f, 0.94f, 0.94f});
    b.SetLighting(0.153f, 0.941f, 1.0f);
    b.BeginClump();
}

r3d::Clump* EndPiece(r3d::ModelBuilder& b)
{
    r3d::Clump* clump = b.EndClump();
    b.EndModel();
    return clump;
}

Vector3 Library(const ZELVector3& p)
{
    return {ToFloat(p.x), ToFloat(p.z), -ToFloat(p.y)};
}

float Sign(float v)
{
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

r3d::Clump* BuildBox(const ZELVector3& size, float rise, float repeat)
{
    const float hx = ToFloat(size.x) / 2, hy = ToFloat(size.y) / 2, hz = ToFloat(size.z) / 2;
    const float r = TextureRepeat(repeat);
    struct Face
    {
        Vector3 corners[4];
        int order[4]; // the quad, by corner
        int uAxis, vAxis; // 0 x, 2 z; v from the top (1) or along z (2)
    };
    const Face faces[] = {
        {{{-hx, hy, hz}, {hx, hy, hz}, {hx, -hy, hz}, {-hx, -hy, hz}}, {3, 2, 1, 0}, 0, 1},
        {{{-hx, hy, -hz}, {hx, hy, -hz}, {hx, -hy, -hz}, {-hx, -hy, -hz}}, {0, 1, 2, 3}, 0, 1},
        {{{-hx, hy, -hz}, {-hx, hy, hz}, {-hx, -hy, hz}, {-hx, -hy, -hz}}, {3, 2, 1, 0}, 2, 1},
        {{{hx, hy, -hz}, {hx, hy, hz}, {hx, -hy, hz}, {hx, -hy, -hz}}, {0, 1, 2, 3}, 2, 1},
        {{{-hx, hy, -hz}, {hx, hy, -hz}, {hx, hy, hz}, {-hx, hy, hz}}, {3, 2, 1, 0}, 0, 2},
        {{{-hx, -hy, -hz}, {hx, -hy, -hz}, {hx, -hy, hz}, {-hx, -hy, hz}}, {0, 1, 2, 3}, 0, 2},
    };
    r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
    BeginPiece(b);
    for (const Face& f : faces) {
        Vector3 p[4];
        for (int i = 0; i < 4; ++i) {
            p[i] = f.corners[i];
            if (p[i].x == hx)
                p[i].y += rise;
        }
        // The face's own outward normal, over the quad's corners in their order, for a corner the
        // sign rule leaves without one (a raised corner that comes to lie at height 0).
        Vector3 faceNormal;
        for (int i = 0; i < 4; ++i) {
            const Vector3& a = p[f.order[i]];
            const Vector3& c = p[f.order[(i + 1) % 4]];
            faceNormal += Vector3{(a.y - c.y) * (a.z + c.z), (a.z - c.z) * (a.x + c.x), (a.x - c.x) * (a.y + c.y)};
        }
        faceNormal = faceNormal.Normalized();
        int numbers[4];
        for (int i = 0; i < 4; ++i) {
            const Vector3& q = p[i];
            const float u = (f.uAxis == 0 ? q.x + hx : q.z + hz) / r;
            const float v = (f.vAxis == 1 ? hy - q.y : q.z + hz) / r;
            const Vector3 diagonal{Sign(q.x), Sign(q.y), Sign(q.z)};
            const bool defined = diagonal.x != 0.0f && diagonal.y != 0.0f && diagonal.z != 0.0f;
            numbers[i] = b.VertexUVNormal(q, u, v, defined ? diagonal.Normalized() : faceNormal);
        }
        b.Quad(numbers[f.order[0]], numbers[f.order[1]], numbers[f.order[2]], numbers[f.order[3]]);
    }
    return EndPiece(b);
}

// The texture coordinates of a flat face's corners (plan x, y, height), in the plane of its first
// three corners; nothing when that plane is degenerate.
bool FacePlaneUVs(const std::vector<ZELVector3>& corners, float repeat, std::vector<std::pair<float, float>>& uvs)
{
    const auto plan = [](const ZELVector3& p) { return Vector3{ToFloat(p.x), ToFloat(p.y), ToFloat(p.z)}; };
    const Vector3 q1 = plan(corners[0]);
    const Vector3 q2 = plan(corners[1 % corners.size()]);
    const Vector3 q3 = plan(corners[2 % corners.size()]);
    const Vector3 edge = q2 - q1;
    const Vector3 n = edge.Cross(q3 - q1);
    const float nLength = n.Length();
    if (nLength <= 0.01f || edge.Length() <= 0.01f)
        return false;
    const Vector3 e1 = (edge - n * (edge.Dot(n) / (nLength * nLength))).Normalized();
    const Vector3 e2 = (e1.Cross(n) * (1.0f / nLength)).Normalized();
    uvs.clear();
    for (const ZELVector3& c : corners) {
        const Vector3 d = plan(c) - q1;
        uvs.emplace_back(ReduceTextureCoordinate(std::fabs(e1.Dot(d)) / repeat),
                         ReduceTextureCoordinate(std::fabs(e2.Dot(d)) / repeat));
    }
    return true;
}

// The quad and the triangle: corners in their order, the first at (0, 0), the unit square's corners
// when the face is degenerate.
r3d::Clump* BuildFlat(const std::vector<ZELVector3>& corners, float repeat)
{
    const float r = TextureRepeat(repeat);
    std::vector<std::pair<float, float>> uvs;
    if (FacePlaneUVs(corners, r, uvs)) {
        uvs[0] = {0.0f, 0.0f};
    } else {
        const float one = ReduceTextureCoordinate(1.0f / r);
        const std::pair<float, float> square[] = {{0.0f, 0.0f}, {one, 0.0f}, {one, one}, {0.0f, one}};
        uvs.assign(square, square + corners.size());
    }
    r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
    BeginPiece(b);
    std::vector<int> numbers;
    for (std::size_t i = 0; i < corners.size(); ++i)
        numbers.push_back(b.VertexUV(Library(corners[i]), uvs[i].first, uvs[i].second));
    if (numbers.size() == 4)
        b.Quad(numbers[0], numbers[1], numbers[2], numbers[3]);
    else
        b.Triangle(numbers[0], numbers[1], numbers[2]);
    return EndPiece(b);
}

} // namespace

float TextureRepeat(float repeat)
{
    return repeat > 0.0f ? repeat : 1.0f;
}

float ReduceTextureCoordinate(float value)
{
    const float r = std::fmod(value, 32.0f);
    return r < 0.0f ? r + 32.0f : r;
}

r3d::Clump* BuildTexturedBox(const ZELVector3& size, int, float repeat)
{
    return BuildBox(size, 0.0f, repeat);
}

r3d::Clump* BuildTexturedSlopedBox(const ZELVector3& size, float rise, int, float repeat)
{
    return BuildBox(size, rise, repeat);
}

r3d::Clump* BuildTexturedQuad(const ZELVector3& p1, const ZELVector3& p2, const ZELVector3& p3, const ZELVector3& p4,
                              int, float repeat)
{
    return BuildFlat({p1, p2, p3, p4}, repeat);
}

r3d::Clump* BuildTexturedTriangle(const ZELVector3& p1, const ZELVector3& p2, const ZELVector3& p3, int, float repeat)
{
    return BuildFlat({p1, p2, p3}, repeat);
}

r3d::Clump* BuildTexturedPolygon(const ZELPolygon3& face, int, float repeat)
{
    const float r = TextureRepeat(repeat);
    std::vector<ZELVector3> corners;
    for (std::uint32_t i = 0; i < face.Count(); ++i)
        corners.push_back(face.Vertex(std::int32_t(i)));
    r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
    b.BeginModel();
    b.BeginClump();
    b.ResetSurface();
    b.SetColour({0.94f, 0.94f, 0.94f});
    b.SetLighting(0.153f, 0.941f, 1.0f);
    if (corners.empty())
        return EndPiece(b);
    std::vector<std::pair<float, float>> uvs;
    if (!FacePlaneUVs(corners, r, uvs)) {
        uvs.clear();
        for (const ZELVector3& c : corners)
            uvs.emplace_back(ReduceTextureCoordinate(std::fabs(ToFloat(c.y) - ToFloat(corners[0].y)) / r),
                             ReduceTextureCoordinate(std::fabs(ToFloat(c.x) - ToFloat(corners[0].x)) / r));
    }
    std::vector<int> numbers;
    for (std::size_t i = corners.size(); i-- > 0;)
        b.VertexUV(Library(corners[i]), uvs[i].first, uvs[i].second);
    for (int i = 1; i <= int(corners.size()); ++i)
        numbers.push_back(i);
    if (numbers.size() >= 3)
        b.Polygon(numbers);
    return EndPiece(b);
}
