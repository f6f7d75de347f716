#pragma once
// Inside the renderer only: what every part of a frame's work reads, fixed before the workers start, and
// the small arithmetic they share.
#include "AffineMatrix.h"
#include "RenderLibrary.h"

#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__)
#include <immintrin.h>
#define R3D_RASTER_EIGHT 1
#endif

namespace r3d {

class Camera;
class Raster;
class Scene;

namespace raster {

struct Rect
{
    int x0, y0, x1, y1; // x1, y1 exclusive
};

struct SceneLight
{
    Vector3 toward; // from a surface toward the light
    float brightness;
};

// Everything a frame's workers read; fixed before they start.
struct Frame
{
    Camera* camera;
    Raster* image;
    float* depth;
    int width, height; // the picture, in image pixels
    int stride;        // the image's row length
    Rect scissor;
    int tilesX, tilesY;
    AffineMatrix view; // world to camera space: x right, y up, z forward
    float nearClip, farClip;
    float windowX, windowY; // the view window, widened by the guard band
    float scaleX, scaleY;   // camera space at unit depth to pixels
    float ambient;
    std::vector<SceneLight> lights;
    bool clear;
    std::uint32_t background;
    TextureFiltering filtering;
    bool eight; // rows filled eight pixels at a time
};

// The frame of a camera's render into image and depth (scene null: no scene's light).
Frame MakeFrame(const Scene* scene, Camera& camera, Raster& image, std::vector<float>& depth);

inline std::uint32_t Modulate(std::uint32_t texel, int k)
{
    std::uint32_t rb = ((texel & 0x00FF00FFu) * std::uint32_t(k) >> 8) & 0x00FF00FFu;
    std::uint32_t g = ((texel & 0x0000FF00u) * std::uint32_t(k) >> 8) & 0x0000FF00u;
    return 0xFF000000u | rb | g;
}

// a / 16 rounded down (the shift of a negative number is arithmetic).
constexpr std::int64_t FloorBy16(std::int64_t a)
{
    return a >> 4;
}

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// floor(f) for f within the int range, without the library's general rounding.
inline int FloorToInt(float f)
{
    int i = int(f);
    return i - (f < float(i));
}

#if defined(R3D_RASTER_EIGHT)
// Whether the processor runs the eight-pixel fill, asked once.
bool EightWideSupported();
#endif

} // namespace raster
} // namespace r3d
