#include "AreaSlabs.h"

#include "ModelOwner.h"
#include "OutlineFaces.h"
#include "Scene.h"
#include "Slabs.h"
#include "ZELAreaGrobj.h"

#include <cmath>

namespace {

// Every part of a raised area repeats its texture every 4 ft; posts are of dark wood trim.
constexpr float AreaSlabRepeat = 4.0f;
constexpr float AreaSlabPostWidth = 1.0f / 3.0f;
constexpr unsigned AreaSlabPostMaterial = 106;

bool AreaSlabBuildable(const ZELAreaGrobj& area, r3d::Scene* scene)
{
    return scene != nullptr && std::isfinite(area.GetHeight().ToFloat());
}

void AddAreaSlabClump(ZELAreaGrobj& area, r3d::Scene* scene, r3d::Clump* slab)
{
    SetModelOwner(slab, &area);
    scene->AddClump(slab);
}

} // namespace

void AddGroundSlab(ZELAreaGrobj& area, r3d::Scene* scene, unsigned sideMaterial, unsigned char topMaterial)
{
    if (!AreaSlabBuildable(area, scene))
        return;
    AddAreaSlabClump(area, scene,
                     BuildGroundSlab(OutlineCorners(area.GetPolygon()), area.GetHeight().ToFloat(),
                                     sideMaterial, topMaterial, AreaSlabRepeat));
}

void AddSlabOnPosts(ZELAreaGrobj& area, r3d::Scene* scene, float thickness, unsigned char topMaterial)
{
    if (!AreaSlabBuildable(area, scene))
        return;
    AddAreaSlabClump(area, scene,
                     BuildSlabOnPosts(area.GetPolygon(), area.GetHeight().ToFloat(), thickness,
                                      AreaSlabPostWidth, AreaSlabPostMaterial, topMaterial, AreaSlabRepeat));
}
