#pragma once

#include <vector>

namespace r3d {
class ModelBuilder;
struct Vector3;
} // namespace r3d

// The faces of the steps' parts, built into the named part or the clump the builder is building.
// A part is an outline in the plane of the builder's first two axes (a to the right, b up), given
// clockwise and closed (its last point repeats its first), extruded along the third axis e.

// One point of a part's outline.
struct StairOutlinePoint
{
    float a;
    float b;
};

// The box (sa, sb, se) centred on the origin, without a face on its -b side: a tread has no
// underside, a standing baluster no foot. 22 vertices in 5 faces.
void BuildPartBox(r3d::ModelBuilder& builder, float sa, float sb, float se);

// The outline extruded from e = -thickness / 2 to +thickness / 2: a side face for every edge but the
// closing one, and the two end faces through every point of the outline. Every face is
// counter-clockwise seen from outside.
void ExtrudePartOutline(r3d::ModelBuilder& builder, float thickness,
                        const std::vector<StairOutlinePoint>& outline);

// A vertex's texture coordinates.
struct StairTexturePoint
{
    float u;
    float v;
};

// One face on vertices of its own: each carries its texture coordinates and the normal along the
// signs of its position. The face is one polygon through them in the order given.
void AddPartFace(r3d::ModelBuilder& builder, const r3d::Vector3* corners, const StairTexturePoint* uv,
                 int count);
