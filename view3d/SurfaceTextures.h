#pragma once

namespace r3d {
class Texture;
} // namespace r3d

// The texture of a surface look by tag: the one the 3D layer holds, else read through its search path
// (with the look's mask cut in when a mask tag is given), else the "invalid" texture. A texture found
// nowhere beeps once per scene build, however many polygons and cells wear it.
r3d::Texture* SurfaceTexture(const char* tag, const char* maskTag);
// A scene build starts: a missing texture beeps again, once, and is looked for again.
void BeginSurfaceTextureBuild();
