#pragma once

namespace r3d {
class Scene;
}

// Heavy scenes over the benchmark garden's plot, seen from its viewpoint: rolling ground of many small
// flat-coloured triangles in 100 clumps, and masked two-sided plant panels standing on a plain ground.
r3d::Scene* MakeGroundOfTriangles(int triangles);
r3d::Scene* MakePlantPanels(int panels);
