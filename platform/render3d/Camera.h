#pragma once

#include "AffineMatrix.h"
#include "Raster.h"
#include "RenderRecord.h"
#include "Rgb.h"
#include "Vector3.h"

#include <memory>
#include <vector>

namespace r3d {

class Clump;
struct FrameScratch;

struct Viewport
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Ray
{
    Vector3 origin;
    Vector3 direction;
};

// The eye through which a scene is seen, and the image it renders into. Its frame is kept orthonormal: the
// look-at vector (where it looks), the up vector and the right vector (toward the image's right edge).
// The viewport's x and y say where the image is shown; the picture itself fills the top-left
// ImageWidth() x ImageHeight() of the camera's image: the viewport's size times the pixel ratio.
class Camera
{
public:
    static Camera* Create(int maxWidth, int maxHeight);
    static void Destroy(Camera* camera);

    int MaxWidth() const { return maxWidth_; }
    int MaxHeight() const { return maxHeight_; }
    // The size is held to 0 .. the maximum.
    void SetViewport(int x, int y, int width, int height);
    const Viewport& GetViewport() const { return viewport_; }
    // Image pixels per viewport pixel, 1 to 4: on a scaled screen the viewport is in the screen's logical
    // pixels and the picture is rendered at its device pixels. Viewport pixels are what the camera's
    // questions take and answer (rays, projections, picking, the backdrop's place).
    void SetPixelRatio(float ratio);
    float PixelRatio() const { return ratio_; }
    int ImageWidth() const;
    int ImageHeight() const;
    // The half-width and half-height of the visible area at unit distance from the eye.
    void SetViewWindow(float halfWidth, float halfHeight);
    float ViewWindowWidth() const { return viewWidth_; }
    float ViewWindowHeight() const { return viewHeight_; }
    void SetNearClip(float distance) { near_ = distance > 0.001f ? distance : 0.001f; }
    float NearClip() const { return near_; }
    void SetFarClip(float distance) { far_ = distance; }
    float FarClip() const { return far_; }

    void SetPosition(const Vector3& p) { position_ = p; }
    const Vector3& Position() const { return position_; }
    // Points the camera along a direction, keeping the up vector as near as it can (the zero vector is ignored).
    void SetLookAt(const Vector3& direction);
    // Sets the up vector; it is made square to the look-at vector.
    void SetLookUp(const Vector3& up);
    const Vector3& LookAt() const { return look_; }
    const Vector3& LookUp() const { return up_; }
    const Vector3& LookRight() const { return right_; }
    // Turns about the vertical axis through the eye: positive degrees turn to the left (counter-clockwise
    // seen from above).
    void Turn(float degrees);
    // Tilts about its own right axis: positive degrees tilt the view down.
    void Tilt(float degrees);
    // Moves in its own frame: to the right, up and forward along the look-at vector.
    void Move(float right, float up, float forward);
    // The camera's frame as a matrix: columns up x look-at (the right vector mirrored), up, look-at and the
    // position. A direction (dx, dy, dz) in this frame with dx taken negated is a world direction with dx to
    // the right of the image.
    AffineMatrix Matrix() const;
    // World to camera space: x toward the image's right edge, y up and z along the look-at vector, the eye
    // at the origin.
    AffineMatrix ViewMatrix() const;
    // The ray from the eye through the centre of viewport pixel (x, y).
    Ray RayThroughPixel(float x, float y) const;
    // Where a world point shows in the viewport (pixel units, fractions kept); false when it lies nearer
    // than the near clip.
    bool Project(const Vector3& world, float& sx, float& sy) const;

    void SetBackgroundColour(const Rgb& c) { background_ = c; }
    const Rgb& BackgroundColour() const { return background_; }
    // The picture drawn behind the scene, not owned; null for none. Its texel at (0, 0) shows at the backdrop
    // viewport's corner plus the offset, and it repeats in both directions inside the backdrop viewport.
    void SetBackdrop(const Raster* backdrop) { backdrop_ = backdrop; }
    const Raster* Backdrop() const { return backdrop_; }
    void SetBackdropOffset(int x, int y)
    {
        backdropOffsetX_ = x;
        backdropOffsetY_ = y;
    }
    int BackdropOffsetX() const { return backdropOffsetX_; }
    int BackdropOffsetY() const { return backdropOffsetY_; }
    // The part of the viewport (in viewport pixels) that the backdrop covers.
    void SetBackdropViewport(int x, int y, int width, int height) { backdropViewport_ = {x, y, width, height}; }
    const Viewport& BackdropViewport() const { return backdropViewport_; }

    // Starts a new image: the background colour, then the backdrop, and no depth. The work is done by
    // the next render (or when the image is read).
    void Clear();
    // The image, as large as the camera's maximum size at the largest pixel ratio it was given; the
    // picture fills its top-left part.
    const Raster& Image();
    // Draws the edges of a clump and its children over the image, in their materials' colours and without
    // hiding any of them behind the scene (the selection box, which must not hide what it marks).
    void DrawEdges(const Clump& clump);
    const RenderRecord& LastRecord() const { return record_; }

private:
    Camera(int maxWidth, int maxHeight);
    ~Camera();
    void SquareFrame(const Vector3& upHint);
    friend class Rasterizer;

    int maxWidth_;
    int maxHeight_;
    Viewport viewport_;
    float ratio_ = 1.0f;
    float viewWidth_ = 0.5f;
    float viewHeight_ = 0.5f;
    float near_ = 4.0f;
    float far_ = 100000.0f;
    Vector3 position_;
    Vector3 look_{0.0f, 0.0f, 1.0f};
    Vector3 up_{0.0f, 1.0f, 0.0f};
    Vector3 right_{-1.0f, 0.0f, 0.0f};
    Rgb background_{0.0f, 0.0f, 0.0f};
    const Raster* backdrop_ = nullptr;
    int backdropOffsetX_ = 0;
    int backdropOffsetY_ = 0;
    Viewport backdropViewport_;

    Raster image_;
    std::vector<float> depth_;
    std::vector<std::uint32_t> ids_;
    bool clearPending_ = true;
    RenderRecord record_;
    std::unique_ptr<FrameScratch> scratch_;
};

} // namespace r3d
