#pragma once

#include "ZELPolygon2.h"
#include "ZELScalar.h"

namespace r3d {
class Clump;
} // namespace r3d

class ZELMeshShape;

// Flat faces over plan outlines. An outline runs clockwise seen from above (its interior on the
// right of each edge), as every outline of the design does, and is divided into one piece per edge:
// the plane a hip roof over the outline would give that edge, found by collapsing the outline's
// edges one by one where their corners' bisectors meet.

// The slope of the roof planes the flat faces are divided by; only the order of their heights counts.
constexpr float HipRoofFacePitch = 0.2f;

// The corners of an outline that keeps a midpoint after each corner: its points 0, 2, 4, ... (a
// last odd point is dropped).
ZELPolygon2 OutlineCorners(const ZELPolygon2& outline);

// Fills the mesh (emptied first) with the outline's hip roof of that pitch: the corners at height 0
// as vertices 0 .. n - 1, then one vertex for each edge that collapses, at its height above the
// corners; face i is the roof plane over edge i, clockwise seen from above like the outline. An
// outline of fewer than three corners keeps its corners and one two-corner face per edge. A step in
// which no edge collapses inside the outline (a counter-clockwise outline, a pitch of 0 or less)
// beeps and collapses the first edge where its bisectors meet.
void BuildHipRoofMesh(const ZELPolygon2& outline, ZELMeshShape* mesh, ZELScalar pitch = HipRoofFacePitch);

// A new clump of flat polygons at that height over the outline, one per piece of its hip-roof
// division, each corner with its own vertex and texture coordinates |x| and |y| over repeat (modulo
// 32). The polygons face up (their corners reversed), and down as well when bothSides; keepOrder
// keeps the pieces' own corner order instead, facing down, and one-sided. They wear the layer's
// default surface until the caller gives the clump a look. clumpSetting is the callers' 0, unused.
r3d::Clump* BuildOutlineFace(const ZELPolygon2& outline, float height, int clumpSetting, float repeat, bool bothSides,
                             bool keepOrder);
