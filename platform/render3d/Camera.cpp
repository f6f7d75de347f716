#include "Camera.h"

#include "Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace r3d {

Camera* Camera::Create(int maxWidth, int maxHeight)
{
    return new Camera(maxWidth, maxHeight);
}

void Camera::Destroy(Camera* camera)
{
    delete camera;
}

Camera::Camera(int maxWidth, int maxHeight)
    : maxWidth_(std::clamp(maxWidth, 1, 8192)), maxHeight_(std::clamp(maxHeight, 1, 8192)),
      image_(maxWidth_, maxHeight_), depth_(std::size_t(maxWidth_) * std::size_t(maxHeight_), 0.0f),
      scratch_(std::make_unique<FrameScratch>())
{
    viewport_ = {0, 0, maxWidth_, maxHeight_};
}

Camera::~Camera() = default;

void Camera::Clear()
{
    clearPending_ = true;
}

const Raster& Camera::Image()
{
    if (clearPending_)
        Rasterizer::ClearAll(*this);
    return image_;
}

void Camera::DrawEdges(const Clump& clump)
{
    Image();
    Rasterizer::DrawEdges(clump, *this);
}

void Camera::SetViewport(int x, int y, int width, int height)
{
    viewport_ = {x, y, std::clamp(width, 0, maxWidth_), std::clamp(height, 0, maxHeight_)};
}

void Camera::SetPixelRatio(float ratio)
{
    ratio_ = std::isfinite(ratio) ? std::clamp(ratio, 1.0f, 4.0f) : 1.0f;
    // The image grows to hold the picture at the ratio, and keeps its size for smaller ones.
    const int width = int(std::ceil(float(maxWidth_) * ratio_)), height = int(std::ceil(float(maxHeight_) * ratio_));
    if (width > image_.Width() || height > image_.Height()) {
        image_ = Raster(std::max(width, image_.Width()), std::max(height, image_.Height()));
        depth_.assign(std::size_t(image_.Width()) * std::size_t(image_.Height()), 0.0f);
        clearPending_ = true;
    }
}

int Camera::ImageWidth() const
{
    return std::min(int(std::lround(float(viewport_.width) * ratio_)), image_.Width());
}

int Camera::ImageHeight() const
{
    return std::min(int(std::lround(float(viewport_.height) * ratio_)), image_.Height());
}

void Camera::SetViewWindow(float halfWidth, float halfHeight)
{
    if (halfWidth > 0.0f && halfHeight > 0.0f) {
        viewWidth_ = halfWidth;
        viewHeight_ = halfHeight;
    }
}

void Camera::SquareFrame(const Vector3& upHint)
{
    Vector3 right = look_.Cross(upHint);
    if (right.Length() < 1e-6f)
        right = right_ - look_ * right_.Dot(look_);
    if (right.Length() < 1e-6f)
        right = look_.Cross(std::fabs(look_.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 1.0f));
    right_ = right.Normalized();
    up_ = right_.Cross(look_).Normalized();
}

void Camera::SetLookAt(const Vector3& direction)
{
    if (direction.Length() == 0.0f)
        return;
    look_ = direction.Normalized();
    SquareFrame(up_);
}

void Camera::SetLookUp(const Vector3& up)
{
    if (up.Length() == 0.0f)
        return;
    SquareFrame(up.Normalized());
}

void Camera::Turn(float degrees)
{
    AffineMatrix r = AffineMatrix::Rotation({0.0f, 1.0f, 0.0f}, degrees);
    look_ = r.ApplyDirection(look_).Normalized();
    up_ = r.ApplyDirection(up_).Normalized();
    right_ = r.ApplyDirection(right_).Normalized();
}

void Camera::Tilt(float degrees)
{
    AffineMatrix r = AffineMatrix::Rotation(right_, -degrees);
    look_ = r.ApplyDirection(look_).Normalized();
    up_ = r.ApplyDirection(up_).Normalized();
}

void Camera::Move(float right, float up, float forward)
{
    position_ += right_ * right + up_ * up + look_ * forward;
}

AffineMatrix Camera::Matrix() const
{
    return AffineMatrix::FromBasis(-right_, up_, look_, position_);
}

AffineMatrix Camera::ViewMatrix() const
{
    return AffineMatrix::FromRows(right_, up_, look_, position_);
}

Ray Camera::RayThroughPixel(float x, float y) const
{
    float w = float(std::max(viewport_.width, 1));
    float h = float(std::max(viewport_.height, 1));
    float dx = ((x + 0.5f) / w * 2.0f - 1.0f) * viewWidth_;
    float dy = (1.0f - (y + 0.5f) / h * 2.0f) * viewHeight_;
    return {position_, (right_ * dx + up_ * dy + look_).Normalized()};
}

bool Camera::Project(const Vector3& world, float& sx, float& sy) const
{
    Vector3 d = world - position_;
    float z = d.Dot(look_);
    if (z < near_)
        return false;
    float w = float(viewport_.width), h = float(viewport_.height);
    sx = (d.Dot(right_) / z / viewWidth_ + 1.0f) * 0.5f * w;
    sy = (1.0f - d.Dot(up_) / z / viewHeight_) * 0.5f * h;
    return true;
}

} // namespace r3d
