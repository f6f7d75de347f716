#pragma once

#include "ZELPolygon2.h"

namespace r3d {
class Clump;
} // namespace r3d

// The 3D form of the raised, flat-topped areas, each a new parent clump of the caller's whose
// children are its pieces. The top is level at the height above the highest ground under the
// outline's corners, even on sloping ground. Looks are surface-material ids (the low 8 bits of the
// side and post ids); an id without an entry beeps and wears entry 0. Sides and posts repeat their
// texture every 4 ft, the top at the caller's repeat.

// A block standing on the ground over a clockwise corner polygon (OutlineCorners of an outline):
// an outward side from the ground up to the top along each edge, and the top facing up.
r3d::Clump* BuildGroundSlab(const ZELPolygon2& corners, float height, unsigned sideMaterial,
                            unsigned char topMaterial, float repeat);

// A top held by square posts, one under each corner of the outline (which keeps a midpoint after
// each corner). Every post runs from the highest ground under the corners up to the top, so posts
// over lower ground do not reach down to it; the top is seen from above and below. The top's
// thickness is the callers' and unused.
r3d::Clump* BuildSlabOnPosts(const ZELPolygon2& outline, float height, float thickness, float postWidth,
                             unsigned postMaterial, unsigned char topMaterial, float repeat);
