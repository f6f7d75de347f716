#include "Slabs.h"

#include "OutlineFaces.h"
#include "TexturedPrimitives.h"
#include "ZELGroundSurface.h"
#include "ZELPolygon3.h"
#include "ZELSurfaceMaterialTable.h"

#include "AffineMatrix.h"
#include "Clump.h"

#include <cstdint>

namespace {

constexpr float SlabSideRepeat = 4.0f;
constexpr int SlabSideReserved = 21;

// The ground point under each corner, and the highest of them.
ZELPolygon3 SlabGroundPoints(const ZELPolygon2& corners, ZELScalar& highest)
{
    ZELPolygon3 ground(corners.Count());
    for (std::uint32_t i = 0; i < corners.Count(); ++i) {
        ground.Points()[i] = ZELVector3(corners[i], GroundHeightAt(corners[i]));
        highest = i == 0 ? ground.Points()[i].z : Max(highest, ground.Points()[i].z);
    }
    return ground;
}

void ApplySlabLook(unsigned id, r3d::Clump* clump)
{
    ZELSurfaceMaterial* look = nullptr;
    GetSurfaceMaterial(static_cast<unsigned char>(id & 0xFFu), &look);
    if (look != nullptr)
        look->ApplyToClump(clump);
}

} // namespace

r3d::Clump* BuildGroundSlab(const ZELPolygon2& corners, float height, unsigned sideMaterial,
                            unsigned char topMaterial, float repeat)
{
    ZELScalar highest = 0.0f;
    const ZELPolygon3 ground = SlabGroundPoints(corners, highest);
    const ZELScalar topZ = ZELScalar(height) + highest;
    r3d::Clump* slab = r3d::Clump::Create();
    const std::uint32_t n = corners.Count();
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::int32_t j = std::int32_t(i) + 1;
        slab->AddChild(BuildTexturedQuad(ZELVector3(corners[i], topZ), ZELVector3(corners.vertex(j), topZ),
                                         ground.Vertex(j), ground.Vertex(std::int32_t(i)), SlabSideReserved,
                                         SlabSideRepeat));
    }
    // The sides take their look before the top joins them, so it never reaches the top.
    ApplySlabLook(sideMaterial, slab);
    r3d::Clump* top = BuildOutlineFace(corners, ToFloat(topZ), 0, repeat, false, false);
    ApplySlabLook(topMaterial, top);
    slab->AddChild(top);
    return slab;
}

r3d::Clump* BuildSlabOnPosts(const ZELPolygon2& outline, float height, float, float postWidth, unsigned postMaterial,
                             unsigned char topMaterial, float repeat)
{
    const ZELPolygon2 corners = OutlineCorners(outline);
    ZELScalar groundTop = 0.0f;
    const ZELPolygon3 ground = SlabGroundPoints(corners, groundTop);
    const float base = ToFloat(groundTop);
    r3d::Clump* slab = r3d::Clump::Create();
    for (const ZELVector3& g : ground.Points()) {
        r3d::Clump* post = BuildTexturedBox(ZELVector3(postWidth, height, postWidth), 0, repeat);
        post->SetTransform(r3d::AffineMatrix::Translation({ToFloat(g.x), base + height / 2, -ToFloat(g.y)}));
        slab->AddChild(post);
    }
    ApplySlabLook(postMaterial, slab);
    r3d::Clump* top = BuildOutlineFace(corners, base + height, 0, repeat, true, false);
    ApplySlabLook(topMaterial, top);
    slab->AddChild(top);
    return slab;
}
