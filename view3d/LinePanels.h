#pragma once

#include "ZELPolyline2.h"

namespace r3d {
class Clump;
} // namespace r3d

// The 3D geometry of the design's line objects along their plan run, standing on the ground. A run's
// points alternate corner and midpoint: only the corners (points 0, 2, 4 ...) count, each pair of them
// one straight stretch. Stretches of 0.01 ft or less are passed over; a run of fewer than 3 points gives
// an empty clump. Each returns a new clump of the caller's.

// Upright panels of panelWidth along each stretch, the last one shortened to fit, and, when postWidth is
// above 0, a post at the end of every stretch. Panels follow the ground at both their ends. Texture
// rectangles are (uLeft, vTop) to (uRight, vBottom); textures are found by name as picture panels'
// are. A panel width of 0 or less builds nothing.
r3d::Clump* BuildLinePanels3D(const ZELPolyline2& run, float height, const char* panelTexture, const char* panelMask,
                              float panelWidth, float uLeft, float vTop, float uRight, float vBottom,
                              const char* postTexture, const char* postMask, float postWidth, float postULeft,
                              float postVTop, float postURight, float postVBottom);
// One picture stretched over each stretch, level at the ground height of the stretch's start.
r3d::Clump* BuildGatePanels3D(const ZELPolyline2& run, float height, const char* texture, const char* mask,
                              float uLeft, float vTop, float uRight, float vBottom);
// A solid wall of sloped textured boxes, pieces of at most maxPieceLength, each following the ground from
// its start to its end, width thick and centred on the run. A largest piece of 0 or less builds nothing.
r3d::Clump* BuildWallPanels3D(const ZELPolyline2& run, float height, float width, float maxPieceLength, float repeat);
