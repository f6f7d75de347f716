#include "LinePanels.h"

#include "SpritePanel.h"
#include "TexturedPrimitives.h"
#include "ZELGroundSurface.h"

#include "AffineMatrix.h"
#include "Clump.h"
#include "Material.h"
#include "Texture.h"
#include "Vector3.h"

#include <cmath>
#include <vector>

namespace {

constexpr float ShortestStretch = 0.01f;

struct PlanPoint
{
    float x, y;
};

// The corners of a run: its even-numbered points.
std::vector<PlanPoint> RunCorners(const ZELPolyline2& run)
{
    std::vector<PlanPoint> corners;
    if (run.Count() < 3)
        return corners;
    for (std::uint32_t i = 0; i < run.Count(); i += 2)
        corners.push_back({ToFloat(run[i].x), ToFloat(run[i].y)});
    return corners;
}

float Ground(const PlanPoint& p)
{
    return ToFloat(GroundHeightAt(ZELVector2(p.x, p.y)));
}

// A panel's or a post's look: the build grey, lit as the pictures are, seen from both sides.
r3d::Material* PanelMaterial(r3d::Texture* texture)
{
    r3d::Material* m = r3d::Material::Create();
    m->SetColour({0.94f, 0.94f, 0.94f});
    m->SetAmbient(0.153f);
    m->SetDiffuse(0.941f);
    m->SetSpecular(1.0f);
    m->SetSides(r3d::Sides::Two);
    m->SetTextureModes(PanelTextureModes);
    m->SetTexture(texture);
    return m;
}

// Adds one upright piece from (start, gStart) to (end, gEnd), its corners added start-bottom, start-top,
// end-bottom, end-top and listed start-bottom, start-top, end-top, end-bottom.
void AddPiece(r3d::Clump& clump, const PlanPoint& start, float gStart, float uStart, const PlanPoint& end, float gEnd,
              float uEnd, float height, float vTop, float vBottom, r3d::Material* material)
{
    const auto vertex = [&](const PlanPoint& p, float h, float u, float v) {
        r3d::Clump::Vertex vx;
        vx.position = {p.x, h, -p.y};
        vx.u = u;
        vx.v = v;
        vx.hasUV = true;
        return clump.AddVertex(vx);
    };
    const int sb = vertex(start, gStart, uStart, vBottom);
    const int st = vertex(start, gStart + height, uStart, vTop);
    const int eb = vertex(end, gEnd, uEnd, vBottom);
    const int et = vertex(end, gEnd + height, uEnd, vTop);
    clump.AddPolygon({sb, st, et, eb}, material);
}

PlanPoint Along(const PlanPoint& p, const PlanPoint& u, float d)
{
    return {p.x + u.x * d, p.y + u.y * d};
}

} // namespace

r3d::Clump* BuildLinePanels3D(const ZELPolyline2& run, float height, const char* panelTexture, const char* panelMask,
                              float panelWidth, float uLeft, float vTop, float uRight, float vBottom,
                              const char* postTexture, const char* postMask, float postWidth, float postULeft,
                              float postVTop, float postURight, float postVBottom)
{
    r3d::Clump* clump = r3d::Clump::Create();
    const std::vector<PlanPoint> corners = RunCorners(run);
    // Without a panel width the run would never be covered.
    if (corners.size() < 2 || !(panelWidth > 0.0f))
        return clump;
    r3d::Material* panel = PanelMaterial(PanelTextureByName(panelTexture, panelMask));
    r3d::Material* post = postWidth > 0.0f ? PanelMaterial(PanelTextureByName(postTexture, postMask)) : nullptr;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const PlanPoint a = corners[i], b = corners[i + 1];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= ShortestStretch)
            continue;
        const PlanPoint u{(b.x - a.x) / length, (b.y - a.y) / length};
        float remaining = length;
        PlanPoint c = a;
        do {
            const bool postStep = remaining <= postWidth;
            const bool lastPanel = !postStep && postWidth > 0.0f && panelWidth + postWidth >= remaining;
            const float g = Ground(c);
            const PlanPoint start = c;
            float endU = uRight;
            if (postStep) {
                c = Along(c, u, postWidth);
                endU = postURight;
            } else if (lastPanel) {
                const float w = remaining - postWidth;
                c = Along(c, u, w);
                endU = uLeft + (uRight - uLeft) * w / panelWidth;
            } else if (panelWidth < remaining) {
                c = Along(c, u, panelWidth);
            } else {
                c = Along(c, u, remaining);
                endU = uLeft + (uRight - uLeft) * remaining / panelWidth;
            }
            const float g2 = Ground(c);
            if (postStep)
                AddPiece(*clump, start, g, postULeft, c, g2, endU, height, postVTop, postVBottom, post);
            else
                AddPiece(*clump, start, g, uLeft, c, g2, endU, height, vTop, vBottom, panel);
            if (lastPanel) {
                const PlanPoint postStart = c;
                c = Along(c, u, postWidth);
                // The post's far side keeps the ground height of its near side.
                AddPiece(*clump, postStart, g2, postULeft, c, g2, postURight, height, postVTop, postVBottom, post);
                remaining -= postWidth;
            }
            remaining -= panelWidth;
        } while (remaining > ShortestStretch);
    }
    r3d::Material::Destroy(panel);
    if (post)
        r3d::Material::Destroy(post);
    return clump;
}

r3d::Clump* BuildGatePanels3D(const ZELPolyline2& run, float height, const char* texture, const char* mask,
                              float uLeft, float vTop, float uRight, float vBottom)
{
    r3d::Clump* clump = r3d::Clump::Create();
    const std::vector<PlanPoint> corners = RunCorners(run);
    if (corners.size() < 2)
        return clump;
    r3d::Material* material = PanelMaterial(PanelTextureByName(texture, mask));
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const PlanPoint a = corners[i], b = corners[i + 1];
        if (std::hypot(b.x - a.x, b.y - a.y) <= ShortestStretch)
            continue;
        const float g = Ground(a);
        AddPiece(*clump, a, g, uLeft, b, g, uRight, height, vTop, vBottom, material);
    }
    r3d::Material::Destroy(material);
    return clump;
}

r3d::Clump* BuildWallPanels3D(const ZELPolyline2& run, float height, float width, float maxPieceLength, float repeat)
{
    r3d::Clump* parent = r3d::Clump::Create();
    const std::vector<PlanPoint> corners = RunCorners(run);
    if (corners.size() < 2 || !(maxPieceLength > 0.0f))
        return parent;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const PlanPoint a = corners[i], b = corners[i + 1];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= ShortestStretch)
            continue;
        const PlanPoint u{(b.x - a.x) / length, (b.y - a.y) / length};
        float remaining = length;
        PlanPoint s = a;
        do {
            const float piece = maxPieceLength < remaining ? maxPieceLength : remaining;
            const PlanPoint e = Along(s, u, piece);
            const float gs = Ground(s);
            const float rise = Ground(e) - gs;
            r3d::Clump* box = BuildTexturedSlopedBox(ZELVector3(piece, height, width), rise, 0, repeat);
            const PlanPoint m{(s.x + e.x) / 2, (s.y + e.y) / 2};
            box->SetTransform(r3d::AffineMatrix::FromBasis({u.x, 0.0f, -u.y}, {0.0f, 1.0f, 0.0f}, {u.y, 0.0f, u.x},
                                                           {m.x, gs + height / 2, -m.y}));
            parent->AddChild(box);
            s = e;
            remaining -= maxPieceLength;
        } while (remaining > ShortestStretch);
    }
    return parent;
}
