#include "StairParts.h"

#include "ModelBuilder.h"
#include "Vector3.h"

#include <algorithm>

namespace {

// The texture is laid at a quarter of its size per foot.
constexpr float StairTextureFeet = 4.0f;

float StairSign(float v)
{
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

} // namespace

void AddPartFace(r3d::ModelBuilder& builder, const r3d::Vector3* corners, const StairTexturePoint* uv,
                 int count)
{
    std::vector<int> numbers;
    numbers.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const r3d::Vector3& p = corners[i];
        const r3d::Vector3 normal = r3d::Vector3(StairSign(p.x), StairSign(p.y), StairSign(p.z)).Normalized();
        numbers.push_back(builder.VertexUVNormal(p, uv[i].u, uv[i].v, normal));
    }
    builder.Polygon(numbers);
}

void ExtrudePartOutline(r3d::ModelBuilder& builder, float thickness,
                        const std::vector<StairOutlinePoint>& outline)
{
    if (outline.size() < 2)
        return;
    const std::size_t n = outline.size() - 1;
    const float h = thickness / 2.0f;
    float aMin = outline[0].a;
    float bMax = outline[0].b;
    for (std::size_t i = 0; i < n; ++i) {
        aMin = std::min(aMin, outline[i].a);
        bMax = std::max(bMax, outline[i].b);
    }
    const auto at = [](const StairOutlinePoint& p, float e) { return r3d::Vector3(p.a, p.b, e); };

    // The closing edge, from the last point back onto the first, has no face.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const StairOutlinePoint& p = outline[i];
        const StairOutlinePoint& q = outline[i + 1];
        const bool forward = q.a > p.a || (q.a == p.a && q.b <= p.b);
        const r3d::Vector3 corners[4] = {forward ? at(p, h) : at(q, -h), forward ? at(q, h) : at(p, -h),
                                         forward ? at(q, -h) : at(p, h), forward ? at(p, -h) : at(q, h)};
        StairTexturePoint uv[4];
        for (int k = 0; k < 4; ++k) {
            const r3d::Vector3& c = corners[k];
            if (p.a != q.a)
                uv[k] = {(c.x - aMin) / StairTextureFeet, (h - c.z) / StairTextureFeet};
            else
                uv[k] = {(c.z + h) / StairTextureFeet, (bMax - c.y) / StairTextureFeet};
        }
        AddPartFace(builder, corners, uv, 4);
    }

    // The two ends through every point, the repeated first one too: the front reversed, the back in order.
    std::vector<r3d::Vector3> corners(n + 1);
    std::vector<StairTexturePoint> uv(n + 1);
    for (int side = 0; side < 2; ++side) {
        const float e = side == 0 ? h : -h;
        for (std::size_t i = 0; i <= n; ++i) {
            const StairOutlinePoint& p = outline[side == 0 ? n - i : i];
            corners[i] = at(p, e);
            uv[i] = {(p.a - aMin) / StairTextureFeet, (bMax - p.b) / StairTextureFeet};
        }
        AddPartFace(builder, corners.data(), uv.data(), int(n + 1));
    }
}

void BuildPartBox(r3d::ModelBuilder& builder, float sa, float sb, float se)
{
    const float a = sa / 2.0f;
    const float b = sb / 2.0f;
    ExtrudePartOutline(builder, se, {{-a, -b}, {-a, b}, {a, b}, {a, -b}, {-a, -b}});
}
