#pragma once

#include "ZELPolygon3.h"
#include "ZELVector3.h"

namespace r3d {
class Clump;
} // namespace r3d

// The simple textured pieces the design objects' 3D parts are made of, each a new clump of the caller's
// with the neutral build surface and no texture: the caller gives it its look, places it and adds it.
// Texture coordinates are feet divided by repeat. `reserved` is unused (callers pass 0 or 21).

// The repeat a texture is laid at: one of 0 or less would make every coordinate infinite, so such a
// texture is laid foot by foot.
float TextureRepeat(float repeat);
// A flat face's texture coordinate: the non-negative remainder after division by 32.
float ReduceTextureCoordinate(float value);

// A box of size (x, y, z in the layer's axes) centred on the origin: 24 vertices, 4 per face, each with
// its outward corner normal, and 6 quads facing out.
r3d::Clump* BuildTexturedBox(const ZELVector3& size, int reserved, float repeat);
// The same box with its +x end raised by rise (lowered when negative); the texture shears with it.
r3d::Clump* BuildTexturedSlopedBox(const ZELVector3& size, float rise, int reserved, float repeat);

// Flat faces by their corners as plan points with a height (x, y, height), each at (x, height, -y). The
// texture lies in the face's plane from its first corner along its first edge; coordinates are reduced
// modulo 32. The quad and the triangle keep the corners' order, the polygon reverses it.
r3d::Clump* BuildTexturedQuad(const ZELVector3& p1, const ZELVector3& p2, const ZELVector3& p3, const ZELVector3& p4,
                              int reserved, float repeat);
r3d::Clump* BuildTexturedTriangle(const ZELVector3& p1, const ZELVector3& p2, const ZELVector3& p3, int reserved,
                                  float repeat);
r3d::Clump* BuildTexturedPolygon(const ZELPolygon3& face, int reserved, float repeat);
