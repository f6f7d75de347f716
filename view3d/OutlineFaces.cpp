#include "OutlineFaces.h"

#include "SoundService.h"
#include "TexturedPrimitives.h"
#include "WrapIndex.h"
#include "ZELCountedArray.h"
#include "ZELMeshShape.h"
#include "ZELVector2.h"
#include "ZELVector3.h"

#include "ModelBuilder.h"
#include "Vector3.h"

#include <cmath>
#include <vector>

namespace {

// The plane that rises inward from one outline edge: the height of a plan point X on it is
// -((w.x X.x + w.y X.y) / w.z + d), pitch times X's distance from the edge's line, positive inside.
struct ZELEdgePlane
{
    ZELVector3 w;
    ZELScalar d;
};
using ZELEdgePlaneArray = ZELCountedArray<ZELEdgePlane>;

ZELScalar HeightOnEdgePlane(const ZELEdgePlane& plane, const ZELVector2& x)
{
    return -((plane.w.x * x.x + plane.w.y * x.y) / plane.w.z + plane.d);
}

// Where one edge of the shrinking outline collapses: the meeting point of its two corners'
// bisectors, at its height on the plane of the outline edge it belongs to.
struct HipRoofEvent
{
    ZELVector3 point;
    bool exists = false;
    bool counts = false;
};

bool IsFiniteRoofPoint(const ZELVector3& p)
{
    return std::isfinite(ToFloat(p.x)) && std::isfinite(ToFloat(p.y)) && std::isfinite(ToFloat(p.z));
}

// The line of a corner's bisector, from the unit directions of the outline edges before and after
// it (never from the moved positions). Where the outline turns by a right angle or more, the
// difference of the directions gives the line without the cancellation of the normals' sum.
ZELVector2 HipRoofBisector(const ZELVector2& a, const ZELVector2& b)
{
    if (PointSameWay(a, b))
        return {a.y + b.y, -(a.x + b.x)};
    return b - a;
}

} // namespace

ZELPolygon2 OutlineCorners(const ZELPolygon2& outline)
{
    ZELPolygon2 corners(outline.Count() / 2);
    for (std::uint32_t k = 0; k < corners.Count(); ++k)
        corners[k] = outline[2 * k];
    return corners;
}

void BuildHipRoofMesh(const ZELPolygon2& outline, ZELMeshShape* mesh, ZELScalar pitch)
{
    if (mesh == nullptr)
        return;
    mesh->Clear();
    const std::uint32_t n = outline.Count();
    ZELVector3Array& vertices = mesh->Vertices();
    ZELFaceList& faces = mesh->Faces();
    vertices.SetCount(n);
    faces.SetCount(n);
    ZELEdgePlaneArray planes(n);
    std::vector<ZELVector2> directions(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        vertices[i] = ZELVector3(outline[i], 0);
        faces[i] = ZELIndexList{std::int32_t(i), std::int32_t(WrapIndex(std::int32_t(i) + 1, n))};
        const ZELVector2 e = outline.Edge(std::int32_t(i));
        const ZELVector2 normal = LeftNormal(e) / e.Length();
        ZELEdgePlane& plane = *planes.At(i);
        plane.w = ZELVector3(pitch * normal.x, pitch * normal.y, 1.0f);
        plane.d = -Dot(plane.w, ZELVector3(outline[i], 0));
        directions[i] = Unit(e);
    }
    if (n < 3)
        return;

    ZELIndexList active(n);
    for (std::uint32_t i = 0; i < n; ++i)
        active[i] = std::int32_t(i);
    ZELVector3Array positions(vertices);
    std::vector<ZELVector2> bisectors;
    std::vector<HipRoofEvent> events;
    for (std::uint32_t m = n; m >= 3; --m) {
        const auto wrap = [m](std::int32_t k) { return WrapIndex(k, m); };
        bisectors.assign(m, ZELVector2());
        for (std::uint32_t k = 0; k < m; ++k)
            bisectors[k] = HipRoofBisector(directions[std::uint32_t(active[wrap(std::int32_t(k) - 1)])],
                                           directions[std::uint32_t(active[k])]);
        events.assign(m, HipRoofEvent());
        for (std::uint32_t k = 0; k < m; ++k) {
            const std::uint32_t next = wrap(std::int32_t(k) + 1);
            if (AreParallel(bisectors[k], bisectors[next]))
                continue;
            const ZELVector2 p(positions[k].x, positions[k].y);
            const ZELVector2 q(positions[next].x, positions[next].y);
            const ZELVector2 x = IntersectLines(p, bisectors[k], q, bisectors[next]);
            const ZELScalar h = HeightOnEdgePlane(*planes.At(std::uint32_t(active[k])), x);
            events[k].point = ZELVector3(x, h);
            events[k].exists = IsFiniteRoofPoint(events[k].point);
            events[k].counts = events[k].exists && h > 0.0f;
        }

        std::uint32_t chosen = 0;
        ZELVector3 node;
        if (m == 3) {
            // The last three planes meet in one apex: the mean of their three meeting points.
            ZELVector3 sum(0, 0, 0);
            int found = 0;
            for (const HipRoofEvent& e : events) {
                if (e.exists) {
                    sum += e.point;
                    ++found;
                }
            }
            if (found == 0)
                return;
            node = sum / ZELScalar(found);
        } else {
            // Of two neighbouring edges that would both collapse, the one whose meeting point lies
            // farther from their shared corner is not the one that collapses there.
            std::vector<bool> counts(m);
            for (std::uint32_t k = 0; k < m; ++k)
                counts[k] = events[k].counts;
            for (std::uint32_t k = 0; k < m; ++k) {
                const std::uint32_t previous = wrap(std::int32_t(k) - 1);
                if (!events[k].counts || !events[previous].counts)
                    continue;
                const ZELScalar d1 = (positions[k] - events[k].point).Length();
                const ZELScalar d2 = (positions[k] - events[previous].point).Length();
                if (d2 > d1)
                    counts[previous] = false;
                else if (d2 < d1)
                    counts[k] = false;
            }
            bool any = false;
            for (std::uint32_t k = 0; k < m; ++k) {
                if (counts[k] && (!any || events[k].point.z < events[chosen].point.z)) {
                    chosen = k;
                    any = true;
                }
            }
            if (!any) {
                SoundService::Beep();
                chosen = 0;
                // Without a meeting point the first edge cannot collapse: the pieces stay open.
                if (!events[0].exists)
                    return;
            }
            node = events[chosen].point;
        }

        const std::int32_t v = std::int32_t(vertices.Count());
        vertices.InsertAt(node, vertices.Count());
        ZELIndexList& vanishing = faces[std::uint32_t(active[chosen])];
        vanishing.InsertAt(v, vanishing.Count());
        ZELIndexList& before = faces[std::uint32_t(active[wrap(std::int32_t(chosen) - 1)])];
        before.InsertAt(v, before.Count());
        faces[std::uint32_t(active[wrap(std::int32_t(chosen) + 1)])].InsertAt(v, 0);
        active.RemoveAt(chosen);
        positions[wrap(std::int32_t(chosen) + 1)] = node;
        positions.RemoveAt(chosen);
    }
}

r3d::Clump* BuildOutlineFace(const ZELPolygon2& outline, float height, int, float repeat, bool bothSides,
                             bool keepOrder)
{
    ZELMeshShape mesh;
    BuildHipRoofMesh(outline, &mesh);
    const float r = TextureRepeat(repeat);
    r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
    b.BeginModel();
    b.BeginClump();
    std::vector<int> numbers;
    for (std::uint32_t f = 0; f < mesh.FaceCount(); ++f) {
        const ZELPolygon3 face = mesh.FacePolygon(f);
        numbers.clear();
        for (const ZELVector3& c : face.Points()) {
            const float x = ToFloat(c.x), y = ToFloat(c.y);
            numbers.push_back(b.VertexUV({x, height, -y}, ReduceTextureCoordinate(std::fabs(x) / r),
                                         ReduceTextureCoordinate(std::fabs(y) / r)));
        }
        if (keepOrder) {
            b.Polygon(numbers);
            continue;
        }
        const std::vector<int> reversed(numbers.rbegin(), numbers.rend());
        b.Polygon(reversed);
        if (bothSides)
            b.Polygon(numbers);
    }
    r3d::Clump* clump = b.EndClump();
    b.EndModel();
    return clump;
}
