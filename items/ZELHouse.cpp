#include "ZELHouse.h"

#include "VertexEditing.h"

#include <array>

namespace {

constexpr std::uint16_t TwoStoreyHouseTool = 1876;

// An L-shaped plan: its base point from the clicked point, and its six corners from the base
// point, clockwise.
struct LShapedPlan
{
    std::uint16_t tool;
    ZELVector2 base;
    std::array<ZELVector2, 6> corners;
};

const LShapedPlan LShapedPlans[] = {
    {1870, {-22.0291f, -20.0081f},
     {{{0, 0}, {0, 40.021f}, {44.9936f, 40.021f}, {44.9936f, 20.0081f}, {22.0291f, 20.0081f}, {22.0325f, 0}}}},
    {1871, {0, -20.0081f},
     {{{0, 0}, {0, 20.0017f}, {-22.9272f, 20.0007f}, {-22.9272f, 40.0183f}, {22.0619f, 40.0183f}, {22.0254f, 0}}}},
    {1872, {-22.0291f, -20.0081f},
     {{{0, 0}, {0, 40.0148f}, {22.0337f, 40.0148f}, {22.0337f, 20.012f}, {44.9928f, 20.0096f}, {44.9928f, 0}}}},
    {1873, {-22.0291f, -20.0081f},
     {{{0, 0}, {-0.00541115f, 20.0064f}, {22.9587f, 20.0064f}, {22.9631f, 40.0118f}, {44.9966f, 40.0118f},
       {44.9966f, 0}}}},
};

} // namespace

ZELHouse::ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, Window* view, std::uint16_t tool)
    : ZELPolygonGrobj(18, 4, corner1, corner2, ZELVector2(40, 25), view)
{
    SetHeight(10.0f);
    BuildFootprint(tool, corner1);
    RecalcOutline();
}

ZELHouse::ZELHouse(const ZELVector2& corner1, const ZELVector2& corner2, const ZELVector2& defaultSize, Window* view)
    : ZELPolygonGrobj(18, 4, corner1, corner2, defaultSize, view)
{
    SetHeight(10.0f);
    RecalcOutline();
}

void ZELHouse::BuildFootprint(std::uint16_t tool, const ZELVector2& c)
{
    if (tool == TwoStoreyHouseTool)
        SetHeight(21.0f);
    for (const LShapedPlan& plan : LShapedPlans) {
        if (plan.tool != tool)
            continue;
        const ZELVector2 base = c + plan.base;
        ZELPolygon2 footprint;
        for (const ZELVector2& corner : plan.corners)
            footprint.InsertVertex(base + corner, std::int32_t(footprint.Count()) - 1);
        for (std::int32_t i = std::int32_t(footprint.Count()) - 1; i >= 0; --i)
            footprint.InsertVertex(Middle(footprint.vertex(i), footprint.vertex(i + 1)), i);
        mPolygon = footprint;
        return;
    }
}

const char* ZELHouse::TypeName() const
{
    return "House";
}

ZELGrobj* ZELHouse::Clone() const
{
    return new ZELHouse(*this);
}

bool ZELHouse::WriteRecord(std::ostream& out)
{
    ZELPolygonGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELHouse::ReadRecord(std::istream& in)
{
    ZELPolygonGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELHouse::AddToScene(r3d::Scene*) {}

void ZELHouse::AddMaterials(ZELEstimateSink*) {}

ZELScalar ZELHouse::NearestWallSide(const ZELVector2& point, int* side, float* location) const
{
    const std::int32_t corners = std::int32_t(mPolygon.Count() / 2);
    ZELScalar best = 9999.0f;
    for (std::int32_t s = 0; s < corners; ++s) {
        const ZELVector2 a = mPolygon.vertex(2 * s);
        const ZELVector2 wall = mPolygon.vertex(2 * s + 2) - a;
        const ZELScalar squared = Dot(wall, wall);
        ZELScalar t = squared > 0.0f ? Dot(point - a, wall) / squared : ZELScalar(0);
        t = Min(Max(t, ZELScalar(0)), ZELScalar(1));
        const ZELScalar d = (point - (a + wall * t)).Length();
        if (d < best) {
            best = d;
            if (side != nullptr)
                *side = int(s);
            if (location != nullptr)
                *location = ToFloat(t);
        }
    }
    return best;
}
