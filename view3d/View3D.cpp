#include "View3D.h"

#include "AppMenuBar.h"
#include "Application.h"
#include "Bitmap.h"
#include "Brush.h"
#include "BuildSharing.h"
#include "DesignWalks.h"
#include "Folders.h"
#include "MainWindow.h"
#include "MouseModePanel.h"
#include "ObjectSelection.h"
#include "Pen.h"
#include "PrintProgressWindow.h"
#include "ProgressWindow.h"
#include "RasterImage.h"
#include "Settings.h"
#include "ShellGlobals.h"
#include "SurfaceTextures.h"
#include "SystemServices.h"
#include "ZELLandscape.h"
#include "ZELSurfaceMaterialTable.h"

#include "Camera.h"
#include "Clump.h"
#include "Light.h"
#include "ModelBuilder.h"
#include "Raster.h"
#include "Scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>


namespace {

// The commands the 3D view carries out while it is shown.
constexpr std::uint16_t PrintCommand = 1106;
constexpr std::uint16_t ZoomInCommand = 1301;
constexpr std::uint16_t ZoomOutCommand = 1302;
constexpr std::uint16_t EditModeCommand = 1861;
constexpr std::uint16_t WalkAboutCommand = 1862;
constexpr std::uint16_t TessellateItem = 1613;
constexpr float ZoomStep = 0.1f;

const r3d::Rgb SkyColour{0.31f, 0.56f, 0.76f};
// Around the image, where a larger earlier image may have been.
const Color BandColour(0xC0, 0xC0, 0xC0);
const r3d::Vector3 LightVector{0.0f, -1.0f, -1.0f};
constexpr float LightTurn = 50.0f;
constexpr float NearClip = 4.0f;

// One paint of the view at a time, program-wide: a paint that arrives while one is under way is dropped.
bool ThePaintGuard = false;

// The selection boxes' template: a unit block in plain yellow.
r3d::Clump* MakeMarkerBlock()
{
    r3d::ModelBuilder builder;
    builder.BeginModel();
    builder.BeginClump();
    builder.SetColour({1.0f, 1.0f, 0.0f});
    builder.SetLighting(0.75f, 0.0f, 0.0f);
    int v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = builder.Vertex({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    builder.Quad(v[0], v[2], v[3], v[1]);
    builder.Quad(v[4], v[5], v[7], v[6]);
    builder.Quad(v[0], v[1], v[5], v[4]);
    builder.Quad(v[2], v[6], v[7], v[3]);
    builder.Quad(v[0], v[4], v[6], v[2]);
    builder.Quad(v[1], v[3], v[7], v[5]);
    r3d::Clump* block = builder.EndClump();
    builder.EndModel();
    return block;
}

} // namespace

View3D::View3D(Window* parent, const Rectangle* placement) : Window(parent)
{
    SetHelpId(HelpId);
    SetBackground(BandColour);
    // A click or the Tab key gives the view the keys, which the menu's shortcuts then act on.
    SetKeyFocus(KeyFocus::View);
    Hide();
    mPanel = std::make_unique<MouseModePanel>(this);
    mPanel->Show();
    if (placement != nullptr) {
        mMaxImageWidth = placement->IsWidthEmpty() ? 0 : placement->GetWidth();
        mMaxImageHeight = placement->IsHeightEmpty() ? 0 : placement->GetHeight();
    }
    mCamera = r3d::Camera::Create(mMaxImageWidth, mMaxImageHeight);
    mCamera->SetNearClip(NearClip);
    mMarkerBlock = MakeMarkerBlock();
    ResetView(true);
    mCamera->SetBackgroundColour(SkyColour);
    SetBackdrop(TheBackdropName);
    DropScene();
    NewScene();
    Aim();
    mWalkTimer.SetTimeout(WalkPeriod);
    mWalkTimer.SetTimeoutHdl([this](Timer& timer) { WalkStep(&timer); });
    TheSceneLink = this;
}

View3D::~View3D()
{
    if (TheSceneLink == this)
        TheSceneLink = nullptr;
    // A walk still under way at the end stops its sound.
    EndWalk();
    mDraggedClumps.clear();
    r3d::Clump::Destroy(mMarkerBlock);
    for (const SelectionBox& marker : mSelectionMarkers)
        r3d::Clump::Destroy(marker.box);
    if (mScene != nullptr)
        r3d::Scene::Destroy(mScene);
    mCamera->SetBackdrop(nullptr);
    r3d::Camera::Destroy(mCamera);
    mPanel.reset();
}

void View3D::NewScene()
{
    mScene = r3d::Scene::Create();
    mLight = r3d::Light::Create(LightVector, 1.0f);
    mScene->AddLight(mLight);
}

bool View3D::Command(std::uint16_t id)
{
    switch (id) {
    case PrintCommand: PrintJob(); return true;
    case ZoomInCommand:
        SetZoom(std::max(mZoom - ZoomStep, MinZoom));
        Invalidate();
        return true;
    case ZoomOutCommand:
        SetZoom(std::min(mZoom + ZoomStep, MaxZoom));
        Invalidate();
        return true;
    case EditModeCommand: SetMouseMode(Edit, true); return true;
    case WalkAboutCommand: SetMouseMode(WalkAbout, true); return true;
    default: return false;
    }
}

void View3D::ClearSelection()
{
    DeselectAll();
}

void View3D::Rebuild(bool fromCamera)
{
    BuildScene();
    if (fromCamera && !mBuilding) {
        CameraFromPlan();
        Aim();
        Invalidate();
    }
}

void View3D::SetMouseMode(int mode, bool updateButtons)
{
    const bool edit = mode == Edit;
    if (edit != mEditMode) {
        // What the mouse was doing in the old mode ends as its button-up would end it.
        EndWalk();
        FinishDrag(mLastPoint);
    }
    mEditMode = edit;
    if (updateButtons)
        mPanel->ShowMode(mEditMode);
}

void View3D::MouseButtonDown(const MouseEvent& event)
{
    if (mEditMode)
        EditButtonDown(event);
    else
        WalkButtonDown(event);
}

void View3D::MouseMove(const MouseEvent& event)
{
    if (mEditMode)
        EditMouseMove(event);
    else
        WalkMouseMove(event);
}

void View3D::MouseButtonUp(const MouseEvent& event)
{
    if (mEditMode)
        EditButtonUp(event);
    else
        WalkButtonUp(event);
}

void View3D::ShowPointer(std::uint32_t id)
{
    if (mPointerId == id)
        return;
    mPointerId = id;
    SetPointer(Pointer::FromResource(id));
}

void View3D::BuildScene()
{
    // Events are handled between objects: a timer or a paint that asks for another build meanwhile
    // gets it once this one is done, never in the middle of it. User input is held back meanwhile.
    if (mBuilding) {
        mRebuildPending = true;
        return;
    }
    mBuilding = true;
    do {
        mRebuildPending = false;
        Application* app = Application::Get();
        if (app != nullptr)
            app->EnterWait();
        if (TheLandscape != nullptr)
            TheLandscape->Grid().ClearMarks();
        DestroyScene();
        NewScene();
        BeginSurfaceTextureBuild();
        BeginBuildSharing();
        {
            ProgressWindow progress(TheMainWindow, "Building your Verdalis....",
                                    &ProgressWindow::BuildPictures);
            progress.Show();
            progress.Start();
            render3drwall(mScene);
            if (TheLandscape != nullptr)
                TheLandscape->Grid().AddToScene(mScene);
            EndBuildSharing();
            progress.Stop();
        }
        if (app != nullptr)
            app->LeaveWait();
    } while (mRebuildPending);
    mBuilding = false;
    Aim();
    Invalidate();
    // A hidden view is drawn when it is shown, from where its caller then puts the camera: drawn now,
    // it would be drawn twice, once from the viewpoint it had before.
    if (IsVisible())
        Update();
}

void View3D::DropScene()
{
    if (mBuilding) {
        // The scene is being filled: it is built again, from the start, once this build is done.
        mRebuildPending = true;
        return;
    }
    DestroyScene();
}

void View3D::DestroyScene()
{
    if (mScene == nullptr)
        return;
    // The dragged clumps go with the scene: what the drag did so far is kept.
    FinishDrag(mLastPoint);
    r3d::Scene::Destroy(mScene);
    if (FreeMaterials3D())
        ReleaseSurfaceMaterials();
    if (FreeTextures3D())
        DestroyUnusedTextures();
    mScene = nullptr;
    mLight = nullptr;
}

void View3D::LandscapeResized() {}

void View3D::Resize()
{
    const Size out = GetOutputSizePixel();
    const std::int32_t w = out.Width(), h = out.Height();
    const Size panel = mPanel->GetSizePixel();
    const std::int32_t ph = panel.Height();
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    if (w >= 0 && w <= mMaxImageWidth) {
        width = w;
    } else {
        width = mMaxImageWidth;
        x = std::max(0, (w - mMaxImageWidth) / 2);
    }
    if (h >= 0 && h <= mMaxImageHeight) {
        height = std::max(0, h - ph);
    } else {
        height = h > mMaxImageHeight + ph ? mMaxImageHeight : mMaxImageHeight - ph;
        y = std::max(0, (h - mMaxImageHeight) / 2);
    }
    mPanel->SetPosPixel(Point(width / 2 - panel.Width() / 2 + x, height + y));
    if (width != 0 && height != 0) {
        mCamera->SetViewport(x, y, width, height);
        SetZoom(mZoom);
        Aim();
    }
    Invalidate();
}

void View3D::Paint(const Rectangle& area)
{
    if (ThePaintGuard)
        return;
    ThePaintGuard = true;
    if (mPrinting) {
        if (mPaintPending)
            mPendingRect.Union(area);
        else
            mPendingRect = area;
        mPaintPending = true;
    } else {
        RealizeWindowPalette(this, nullptr);
        ShowImage(area);
    }
    ThePaintGuard = false;
}

void View3D::BeginPrinting()
{
    mPrinting = true;
}

void View3D::EndPrinting()
{
    mPrinting = false;
    if (mPaintPending) {
        mPaintPending = false;
        Paint(mPendingRect);
    }
}

void View3D::RenderViewport()
{
    // While the scene is being built the last image stays.
    if (mBuilding)
        return;
    const auto start = std::chrono::steady_clock::now();
    mCamera->Clear();
    if (mScene != nullptr)
        mScene->Render(*mCamera);
    for (const SelectionBox& marker : mSelectionMarkers)
        mCamera->DrawEdges(*marker.box);
    ++mRenderCount;
    // For measuring the view in the running program: each frame's time, with what it drew.
    if (std::getenv("VERDALIS_DEBUG") != nullptr) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const r3d::RenderRecord& drawn = mCamera->LastRecord();
        std::fprintf(stderr, "3D frame %d: %.2f ms, %zu of %zu clumps, %d triangles, %d threads\n", mRenderCount, ms,
                     drawn.clumps.size(), ClumpsWithGeometry(), drawn.triangles, drawn.threads);
    }
}

std::size_t View3D::ClumpsWithGeometry() const
{
    std::size_t count = 0;
    if (mScene != nullptr)
        mScene->ForAllClumps([&count](r3d::Clump* top) {
            return top->ForAllClumps([&count](r3d::Clump* clump) {
                count += clump->VertexCount() > 0 ? 1 : 0;
                return true;
            });
        });
    return count;
}

RasterImage View3D::ViewportImage() const
{
    const r3d::Viewport& vp = mCamera->GetViewport();
    if (vp.width <= 0 || vp.height <= 0)
        return {};
    const int width = mCamera->ImageWidth(), height = mCamera->ImageHeight();
    RasterImage picture = RasterImage::Make(width, height, 24);
    const r3d::Raster& image = mCamera->Image();
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* src = image.Row(row);
        std::uint8_t* p = picture.Row(row);
        for (int col = 0; col < width; ++col) {
            const std::uint32_t px = src[col];
            *p++ = std::uint8_t(px >> 16);
            *p++ = std::uint8_t(px >> 8);
            *p++ = std::uint8_t(px);
        }
    }
    return picture;
}

void View3D::ShowImage(const Rectangle&)
{
    if (mPrinting) {
        PrintImage();
        return;
    }
    const r3d::Viewport& vp = mCamera->GetViewport();
    const Size out = GetOutputSizePixel();
    const std::int32_t right = std::max(out.Width(), vp.x + vp.width) - 1;
    const std::int32_t bottom = std::max(out.Height(), vp.y + vp.height) - 1;
    SetPen(Pen(BandColour));
    SetFillInBrush(Brush(BandColour));
    if (vp.y > 0)
        DrawRect(Rectangle(0, 0, right, vp.y - 1));
    if (vp.y + vp.height <= bottom)
        DrawRect(Rectangle(0, vp.y + vp.height, right, bottom));
    if (vp.x > 0 && vp.height > 0)
        DrawRect(Rectangle(0, vp.y, vp.x - 1, vp.y + vp.height - 1));
    if (vp.x + vp.width <= right && vp.height > 0)
        DrawRect(Rectangle(vp.x + vp.width, vp.y, right, vp.y + vp.height - 1));
    if (vp.width <= 0 || vp.height <= 0)
        return;
    // On a scaled screen the picture keeps its place and size and is rendered at the screen's device
    // pixels, which it fills one to one.
    mCamera->SetPixelRatio(float(GetPixelRatio()));
    RenderViewport();
    DrawBitmap(Point(vp.x, vp.y), Size(vp.width, vp.height), Bitmap::FromRaster(ViewportImage()));
}

bool View3D::SetBackdrop(const std::string& name)
{
    mCamera->SetBackdrop(nullptr);
    mBackdrop.reset();
    TheBackdropName = name;
    const std::string path = !name.empty() && name[0] == '*' ? name.substr(1) : GetBackdropDir() + name;
    Application* app = Application::Get();
    if (app != nullptr)
        app->EnterWait();
    std::optional<r3d::Raster> raster = r3d::Raster::ReadBmp(path);
    if (!raster)
        raster = r3d::Raster::ReadBmp(path + ".bmp");
    if (app != nullptr)
        app->LeaveWait();
    if (!raster || raster->IsEmpty())
        return false;
    mBackdrop = std::make_unique<r3d::Raster>(std::move(*raster));
    mCamera->SetBackdrop(mBackdrop.get());
    Aim();
    return true;
}

bool View3D::Aim()
{
    const r3d::Vector3 look = mCamera->LookAt();
    if (mBackdrop) {
        const r3d::Viewport& vp = mCamera->GetViewport();
        const int bw = mBackdrop->Width(), bh = mBackdrop->Height();
        const r3d::Vector3 flat = Heading();
        double heading = std::acos(std::clamp(double(flat.z), -1.0, 1.0));
        if (flat.x < 0.0f)
            heading = 2.0 * std::numbers::pi - heading;
        const int offset = -int(std::trunc(double(bw) * heading / (2.0 * std::numbers::pi)));
        // The picture's middle row is its horizon, and it stands on the camera's: the picture moves
        // with the ground and the sky as the view tilts or zooms, and the meadow of its lower half
        // lies under the horizon wherever the plot's ground does not reach.
        const int top = int(std::floor(HorizonRow())) - bh / 2;
        mCamera->SetBackdropOffset(offset, 0);
        mCamera->SetBackdropViewport(0, top, vp.width, bh);
    }
    if (mLight != nullptr) {
        mLight->SetVector(look);
        mLight->Rotate(mCamera->LookUp(), LightTurn);
        mLight->Rotate(mCamera->LookRight(), -LightTurn);
    }
    return true;
}

double View3D::HorizonRow() const
{
    const r3d::Vector3& look = mCamera->LookAt();
    const double height = double(mCamera->GetViewport().height);
    const double flat = std::hypot(double(look.x), double(look.z));
    const double halfWindow = double(mCamera->ViewWindowHeight());
    // Straight up the horizon lies below the picture, straight down above it.
    double row = look.y > 0.0f ? height : 0.0;
    if (flat > 1e-6 && halfWindow > 0.0)
        row = height / 2.0 * (1.0 + double(look.y) / flat / halfWindow);
    // Held to the image: looking further down or up then shows only ground or only sky.
    return std::clamp(row, 0.0, height);
}

void View3D::SetZoom(float zoom)
{
    mZoom = zoom;
    const r3d::Viewport& vp = mCamera->GetViewport();
    if (vp.width <= 0 || vp.height <= 0)
        return;
    const float w = float(vp.width), h = float(vp.height);
    if (h < w)
        mCamera->SetViewWindow(zoom, zoom * h / w);
    else
        mCamera->SetViewWindow(zoom * w / h, zoom);
    // The horizon moves with the field of view.
    Aim();
}

bool SetClumpUserData(r3d::Clump* clump, void* data)
{
    if (clump == nullptr)
        return false;
    clump->SetUserData(data);
    return true;
}

void SetTessellate3DView(bool on)
{
    if (TheLandscape)
        TheLandscape->Grid().SetTessellate(on);
    if (TheDebugMode && TheMenuBar)
        TheMenuBar->CheckCommand(TessellateItem, on);
    if (TheView3D)
        TheView3D->Rebuild(false);
}
