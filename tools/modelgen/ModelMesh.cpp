/*
 * Builds a model out of flat polygons in memory and writes it out as text. The solid shapes are
 * reduced to faces, and most go through OutwardFace, which settles which way each one looks.
 * Polygon then stores every face in groups_, in the group whose look matches. Min, Max and Text
 * only read groups_, so they are called once the drawing is finished. Text walks the groups in the
 * order their looks were first used, and numbers the vertices as it writes them.
 */
#include "ModelMesh.h"

#include "SurfaceLookRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr float MeshPi = 3.14159265358979f;

MeshPoint MeshSub(const MeshPoint& a, const MeshPoint& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

MeshPoint MeshCross(const MeshPoint& a, const MeshPoint& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float MeshDot(const MeshPoint& a, const MeshPoint& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The plain average of the corners, not weighted by area. The list must not be empty, since the
// sum is divided by its size.
MeshPoint MeshCentroid(const std::vector<MeshPoint>& points)
{
    MeshPoint c;
    for (const MeshPoint& p : points) {
        c.x += p.x;
        c.y += p.y;
        c.z += p.z;
    }
    const float n = float(points.size());
    return {c.x / n, c.y / n, c.z / n};
}

// Newell's normal, sound for any simple polygon.
MeshPoint MeshNormal(const std::vector<MeshPoint>& points)
{
    // The result is not scaled to length 1: callers use only its sign against another direction or
    // compare its components. Points running counter-clockwise as seen from the front give a
    // normal toward the viewer: (0,0,0), (1,0,0), (1,1,0) gives (0,0,1).
    MeshPoint n;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MeshPoint& a = points[i];
        const MeshPoint& b = points[(i + 1) % points.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// Appends a space and the number with at most four decimals: 1.5 becomes "1.5" and 2 becomes "2".
// to_chars ignores the locale, so the decimal mark is a point on every machine.
void MeshNumber(std::string& out, float value)
{
    // Tiny values left over from sines and cosines become a plain zero, which also drops a minus
    // sign.
    if (std::fabs(value) < 0.00005f)
        value = 0.0f;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    std::string text(buffer, result.ptr);
    // Trailing zeros say nothing.
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    // The zeros stop being stripped at the point, so 10.0000 ends as "10." and then "10", keeping
    // the zero that counts.
    if (text.back() == '.')
        text.pop_back();
    out += ' ';
    out += text == "-0" ? "0" : text;
}

// Rows without a texture are passed over before strcmp, which must not be given a null pointer.
// The result points into the table, or is null when no row has this texture.
const SurfaceLookRow* MeshRowOf(const char* texture)
{
    for (const SurfaceLookRow& row : SurfaceLookRows)
        if (row.texture && std::strcmp(row.texture, texture) == 0)
            return &row;
    return nullptr;
}

} // namespace

// Looks match by the texture's text and by exact equality of the other fields, so a repeat that
// differs slightly starts a new group. The reference holds only until the next new group, as
// push_back may move the vector's contents.
ModelMesh::Group& ModelMesh::GroupOf(const MeshLook& look)
{
    for (Group& g : groups_)
        if (std::strcmp(g.look.texture, look.texture) == 0 && g.look.repeat == look.repeat &&
            g.look.twoSided == look.twoSided && g.look.polygonTag == look.polygonTag)
            return g;
    groups_.push_back({look, {}});
    return groups_.back();
}

// The winding is stored as given, so a caller that does not come through OutwardFace must order
// the points itself. A corner below the ground keeps its x and z and only has its height raised to
// 0.
void ModelMesh::Polygon(const MeshLook& look, std::vector<MeshPoint> points)
{
    // The end of a slanting leg or rod would reach below the ground: it is cut off there instead.
    for (MeshPoint& p : points)
        p.y = std::max(p.y, 0.0f);
    GroupOf(look).faces.push_back({std::move(points)});
}

// The face looks inward when its normal points against the direction from the inner point to the
// face's middle; reversing the points turns it round. The points are taken by value, so callers
// can go on using their own lists in the original order.
void ModelMesh::OutwardFace(const MeshLook& look, std::vector<MeshPoint> points, const MeshPoint& inside)
{
    if (MeshDot(MeshNormal(points), MeshSub(MeshCentroid(points), inside)) < 0.0f)
        std::reverse(points.begin(), points.end());
    Polygon(look, std::move(points));
}

void ModelMesh::Hexahedron(const MeshLook& look, const MeshPoint bottom[4], const MeshPoint top[4])
{
    std::vector<MeshPoint> all(bottom, bottom + 4);
    all.insert(all.end(), top, top + 4);
    const MeshPoint inside = MeshCentroid(all);
    OutwardFace(look, {bottom[0], bottom[1], bottom[2], bottom[3]}, inside);
    OutwardFace(look, {top[0], top[1], top[2], top[3]}, inside);
    // Each side joins bottom[i] and bottom[j] to the top corners of the same index, so both lists
    // must start at the same corner and run the same way round.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        OutwardFace(look, {bottom[i], bottom[j], top[j], top[i]}, inside);
    }
}

void ModelMesh::Box(const MeshLook& look, float x0, float y0, float z0, float x1, float y1, float z1)
{
    const MeshPoint bottom[4] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}};
    const MeshPoint top[4] = {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}};
    Hexahedron(look, bottom, top);
}

void ModelMesh::Block(const MeshLook& look, float x, float z, float width, float depth, float y0, float y1)
{
    Box(look, x - width / 2, y0, z - depth / 2, x + width / 2, y1, z + depth / 2);
}

void ModelMesh::Rod(const MeshLook& look, MeshPoint a, MeshPoint b, float radius, int sides)
{
    const MeshPoint axis = MeshSub(b, a);
    // Any direction not along the axis gives the ring's frame.
    const MeshPoint helper = std::fabs(axis.y) > 0.9f * std::sqrt(MeshDot(axis, axis)) ? MeshPoint{1, 0, 0} : MeshPoint{0, 1, 0};
    MeshPoint u = MeshCross(axis, helper);
    MeshPoint v = MeshCross(axis, u);
    const float lu = std::sqrt(MeshDot(u, u)), lv = std::sqrt(MeshDot(v, v));
    u = {u.x / lu, u.y / lu, u.z / lu};
    v = {v.x / lv, v.y / lv, v.z / lv};
    std::vector<MeshPoint> ringA, ringB;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side, not a corner, underneath: a level rod of four sides has
        // corners at 45, 135, 225 and 315 degrees, so with radius 1 its underside lies about 0.707
        // below the axis.
        const float t = 2 * MeshPi * (float(i) + 0.5f) / float(sides);
        const float c = std::cos(t) * radius, s = std::sin(t) * radius;
        const MeshPoint o{u.x * c + v.x * s, u.y * c + v.y * s, u.z * c + v.z * s};
        ringA.push_back({a.x + o.x, a.y + o.y, a.z + o.z});
        ringB.push_back({b.x + o.x, b.y + o.y, b.z + o.z});
    }
    const MeshPoint inside{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    OutwardFace(look, ringA, inside);
    OutwardFace(look, ringB, inside);
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        OutwardFace(look, {ringA[i], ringA[j], ringB[j], ringB[i]}, inside);
    }
}

void ModelMesh::Lathe(const MeshLook& look, float x, float z, const std::vector<std::pair<float, float>>& profile,
                      int sides, float turn)
{
    // Corner i of the ring at profile point k. Passing i equal to sides comes back round to the
    // first corner, which closes the surface. With four sides and a turn of 45 the flats face
    // along x and z.
    const auto at = [&](std::size_t k, int i) {
        const float t = 2 * MeshPi * float(i) / float(sides) + turn * MeshPi / 180;
        const float r = profile[k].first;
        return MeshPoint{x + r * std::cos(t), profile[k].second, z + r * std::sin(t)};
    };
    // Each pair of neighbouring profile points makes one band of faces. The faces go straight to
    // Polygon, so the profile's order alone decides which side is the front. An end whose radius
    // is not 0 stays open, and a stretch lying on the axis leaves two points and draws nothing.
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int i = 0; i < sides; ++i) {
            // Going up the profile and round the axis this way turns the face outward; a corner on the
            // axis is one point, so its face is a triangle.
            std::vector<MeshPoint> face{at(k, i), at(k + 1, i)};
            if (profile[k + 1].first != 0)
                face.push_back(at(k + 1, i + 1));
            if (profile[k].first != 0)
                face.push_back(at(k, i + 1));
            if (face.size() >= 3)
                Polygon(look, std::move(face));
        }
    }
}

void ModelMesh::Disc(const MeshLook& look, float x, float z, float radius, float y, int sides, bool up, float turn)
{
    std::vector<MeshPoint> points;
    for (int i = 0; i < sides; ++i) {
        const float t = 2 * MeshPi * float(i) / float(sides) + turn * MeshPi / 180;
        points.push_back({x + radius * std::cos(t), y, z + radius * std::sin(t)});
    }
    // The inner point lies one unit behind the wanted front, so OutwardFace turns the disc up or
    // down.
    OutwardFace(look, std::move(points), {x, up ? y - 1 : y + 1, z});
}

void ModelMesh::Lump(const MeshLook& look, MeshPoint centre, MeshPoint radii, int sides, int rings, float lumps,
                     float floor)
{
    // The rings run from where the ellipsoid meets the floor up to its top.
    const float lowest = std::asin(std::clamp((floor - centre.y) / radii.y, -1.0f, 1.0f));
    std::vector<std::vector<MeshPoint>> grid;
    for (int j = 0; j <= rings; ++j) {
        const float phi = lowest + (MeshPi / 2 - lowest) * float(j) / float(rings);
        std::vector<MeshPoint> ring;
        for (int i = 0; i < sides; ++i) {
            const float t = 2 * MeshPi * float(i) / float(sides);
            // A fixed pattern of bumps: the same stone every build.
            const float bump = 1.0f + lumps * (std::sin(3 * t + 1.3f * float(j)) * 0.6f + std::cos(5 * t - 2.1f * phi) * 0.4f);
            const float c = std::cos(phi);
            ring.push_back({centre.x + radii.x * bump * c * std::cos(t), centre.y + radii.y * std::sin(phi),
                            centre.z + radii.z * bump * c * std::sin(t)});
        }
        grid.push_back(std::move(ring));
    }
    // The lumps reach out beyond the radii; the stone is drawn back to the size it was asked for.
    float x0 = centre.x, x1 = centre.x, z0 = centre.z, z1 = centre.z;
    for (const auto& ring : grid)
        for (const MeshPoint& p : ring) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            z0 = std::min(z0, p.z);
            z1 = std::max(z1, p.z);
        }
    for (auto& ring : grid)
        for (MeshPoint& p : ring) {
            // Maps the drawn span onto the wanted one: with centre 0 and radius 1, a span of -1.1
            // to 1.2 becomes -1 to 1, and a point at 0 moves to about -0.04. The test avoids
            // dividing by a span of zero.
            if (x1 > x0)
                p.x = centre.x - radii.x + (p.x - x0) * 2 * radii.x / (x1 - x0);
            if (z1 > z0)
                p.z = centre.z - radii.z + (p.z - z0) * 2 * radii.z / (z1 - z0);
        }
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < sides; ++i) {
            const std::size_t a = std::size_t(i), b = std::size_t((i + 1) % sides);
            const auto& lo = grid[std::size_t(j)];
            const auto& hi = grid[std::size_t(j) + 1];
            // The topmost ring has shrunk to a single point, so the last band is made of
            // triangles.
            if (j == rings - 1)
                OutwardFace(look, {lo[a], hi[a], lo[b]}, centre);
            else
                OutwardFace(look, {lo[a], hi[a], hi[b], lo[b]}, centre);
        }
    // Closes the cut at the floor; an uncut ellipsoid already ends in a point there. The inner
    // point is the top, not the centre, so the face still looks down when the floor lies at or
    // above the centre.
    if (lowest > -MeshPi / 2 + 1e-3f)
        OutwardFace(look, grid.front(), {centre.x, centre.y + radii.y, centre.z});
}

void ModelMesh::PrismZ(const MeshLook& look, const std::vector<std::pair<float, float>>& outline, float z0, float z1)
{
    std::vector<MeshPoint> front, back;
    for (const auto& [x, y] : outline) {
        back.push_back({x, y, z0});
        front.push_back({x, y, z1});
    }
    std::vector<MeshPoint> all = front;
    all.insert(all.end(), back.begin(), back.end());
    // The middle of all corners lies inside a convex outline, so OutwardFace can turn both ends
    // and every side, whichever way round the outline runs.
    const MeshPoint inside = MeshCentroid(all);
    OutwardFace(look, front, inside);
    OutwardFace(look, back, inside);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        OutwardFace(look, {back[i], back[j], front[j], front[i]}, inside);
    }
}

void ModelMesh::PrismX(const MeshLook& look, const std::vector<std::pair<float, float>>& outline, float x0, float x1)
{
    std::vector<MeshPoint> left, right;
    for (const auto& [z, y] : outline) {
        left.push_back({x0, y, z});
        right.push_back({x1, y, z});
    }
    // Same scheme as PrismZ, with the outline's first value taken as z and the solid stretched
    // along x.
    std::vector<MeshPoint> all = left;
    all.insert(all.end(), right.begin(), right.end());
    const MeshPoint inside = MeshCentroid(all);
    OutwardFace(look, left, inside);
    OutwardFace(look, right, inside);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        OutwardFace(look, {left[i], left[j], right[j], right[i]}, inside);
    }
}

MeshPoint ModelMesh::Min() const
{
    // Starting from the largest float lets the first point replace it. With nothing drawn the
    // minimum stays above the maximum, and the size check in ModelGenMain.cpp turns such a model
    // down.
    MeshPoint m{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (const Group& g : groups_)
        for (const Face& f : g.faces)
            for (const MeshPoint& p : f.points)
                m = {std::min(m.x, p.x), std::min(m.y, p.y), std::min(m.z, p.z)};
    return m;
}

MeshPoint ModelMesh::Max() const
{
    MeshPoint m{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                std::numeric_limits<float>::lowest()};
    for (const Group& g : groups_)
        for (const Face& f : g.faces)
            for (const MeshPoint& p : f.points)
                m = {std::max(m.x, p.x), std::max(m.y, p.y), std::max(m.z, p.z)};
    return m;
}

std::string ModelMesh::Text(const std::string& comment, float height) const
{
    std::string out = "verdalis-model 1\n";
    out += "# " + comment + "\n";
    out += "clump\n";
    // Round wheels and rods touch the ground with a corner or an edge a little above their radius.
    const float base = Min().y;
    // Vertex numbers start at 1 and run on through all groups. Faces share no vertices: a quad
    // takes 1 to 4 and a triangle after it 5 to 7.
    int next = 1;
    for (const Group& g : groups_) {
        const SurfaceLookRow* row = MeshRowOf(g.look.texture);
        out += "  surface";
        // A texture without a row in the table gets these fixed coefficients.
        MeshNumber(out, row ? row->ambient : 0.5f);
        MeshNumber(out, row ? row->diffuse : 0.4f);
        MeshNumber(out, row ? row->specular : 0.0f);
        out += "\n  texture ";
        out += g.look.texture;
        out += g.look.twoSided ? "\n  sides two\n" : "\n  sides one\n";
        for (const Face& f : g.faces) {
            // The texture runs across the face's widest plane, one repeat every so many feet.
            const MeshPoint n = MeshNormal(f.points);
            const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
            std::string numbers;
            for (const MeshPoint& p : f.points) {
                float u, v;
                // The axis with the largest normal component is dropped, so the texture is
                // stretched least. On a tie the face counts as level first, then as a side.
                // Upright faces use -y, so v grows downward.
                if (ay >= ax && ay >= az) {
                    u = p.x;
                    v = p.z;
                } else if (ax >= az) {
                    u = p.z;
                    v = -p.y;
                } else {
                    u = p.x;
                    v = -p.y;
                }
                out += "  vertex";
                MeshNumber(out, p.x);
                // With a height of 3 the lowest point is written at -1.5. The texture coordinates
                // use the unmoved position, so this shift does not slide the texture.
                MeshNumber(out, p.y - base - height / 2);
                MeshNumber(out, p.z);
                out += " uv";
                // A repeat of 2 puts x = 3 at u = 1.5, and neighbouring faces in one plane carry
                // on the same pattern. The repeat must not be 0.
                MeshNumber(out, u / g.look.repeat);
                MeshNumber(out, v / g.look.repeat);
                out += '\n';
                numbers += ' ' + std::to_string(next++);
            }
            if (g.look.polygonTag != 0)
                numbers += " tag " + std::to_string(g.look.polygonTag);
            out += "  face" + numbers + "\n";
        }
    }
    out += "end\n";
    return out;
}
