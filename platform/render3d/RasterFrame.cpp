#include "RasterFrame.h"

#include "Camera.h"
#include "Light.h"
#include "Rasterizer.h"
#include "Scene.h"

#include <algorithm>

namespace r3d::raster {

namespace {

// Triangles are clipped to a frustum this many times wider than the view, so that few need clipping at the
// image's sides while their corners stay well inside the fixed-point range.
constexpr float GuardBand = 2.0f;

} // namespace

Frame MakeFrame(const Scene* scene, Camera& camera, Raster& image, std::vector<float>& depth)
{
    Frame f;
    f.camera = &camera;
    f.image = &image;
    f.depth = depth.data();
    f.width = camera.ImageWidth();
    f.height = camera.ImageHeight();
    f.stride = image.Width();
    f.scissor = {0, 0, f.width, f.height};
    f.tilesX = (f.width + Rasterizer::TileSize - 1) / Rasterizer::TileSize;
    f.tilesY = (f.height + Rasterizer::TileSize - 1) / Rasterizer::TileSize;
    f.view = camera.ViewMatrix();
    f.nearClip = camera.NearClip();
    f.farClip = std::max(camera.FarClip(), f.nearClip * 2.0f);
    f.windowX = camera.ViewWindowWidth() * GuardBand;
    f.windowY = camera.ViewWindowHeight() * GuardBand;
    f.scaleX = float(f.width) * 0.5f / camera.ViewWindowWidth();
    f.scaleY = float(f.height) * 0.5f / camera.ViewWindowHeight();
    f.ambient = scene ? scene->Ambient() : 1.0f;
    if (scene)
        for (const Light* light : scene->Lights())
            f.lights.push_back({-light->GetVector(), light->Brightness()});
    f.clear = false;
    f.background = camera.BackgroundColour().ToPixel();
    f.filtering = RenderLibrary::GetTextureFiltering();
    f.eight = Rasterizer::EightWideInUse();
    return f;
}

} // namespace r3d::raster
