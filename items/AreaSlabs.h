#pragma once

class ZELAreaGrobj;

namespace r3d {
class Scene;
} // namespace r3d

// The 3D parts of the areas that stand up from the ground, each one clump owned by its area so that
// a pick in the 3D view finds it. Their HEIGHT is the height of the top above the highest ground
// under their corners; a height that is not a number builds nothing.

// A block on the ground over the area's corners: sides of one surface look, a top of another.
void AddGroundSlab(ZELAreaGrobj& area, r3d::Scene* scene, unsigned sideMaterial, unsigned char topMaterial);
// A top held by a square post, a third of a foot wide, under each of the area's corners.
void AddSlabOnPosts(ZELAreaGrobj& area, r3d::Scene* scene, float thickness, unsigned char topMaterial);
