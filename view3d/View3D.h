#pragma once

#include "Rectangle.h"
#include "View3DPart.h"
#include "Window.h"
#include "ZELSceneLink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MouseModePanel;

namespace r3d {
class Camera;
class Clump;
class Light;
class Raster;
class Scene;
} // namespace r3d

// The 3D view of the design, in the place of the plan view while it is shown. It owns the 3D camera,
// the scene built from the design, the scene's light and the backdrop behind it; the image is never
// larger than the largest the camera holds and sits centred over the mouse-mode panel.
class View3D : public Window, public View3DPart, public ZELSceneLink
{
public:
    static constexpr std::uint32_t HelpId = 5620;
    // The mouse modes.
    static constexpr int WalkAbout = 0;
    static constexpr int Edit = 1;
    static constexpr int DefaultImageWidth = 640;
    static constexpr int DefaultImageHeight = 480;
    static constexpr float MinZoom = 0.1f;
    static constexpr float MaxZoom = 10.0f;

    // A placement's size, when given, replaces the default largest image.
    explicit View3D(Window* parent, const Rectangle* placement = nullptr);
    ~View3D() override;

    Window& GetWindow() override { return *this; }
    bool Command(std::uint16_t id) override;
    void ClearSelection() override;
    void Rebuild(bool fromCamera) override;
    void SetMouseMode(int mode, bool updateButtons) override;
    int GetMouseMode() const { return mEditMode ? Edit : WalkAbout; }
    bool IsEditMode() const { return mEditMode; }

    void DropScene() override;
    void LandscapeResized() override;
    // Each tag's model file is read once a run (ModelLoading.cpp); every caller gets its own copy.
    r3d::Clump* LoadModelByTag(const std::string& tag, const ZELVector3& size, bool stretch) override;

    void Paint(const Rectangle& area) override;
    void Resize() override;

    // Drops the scene and builds it anew from the design's shown objects and the ground.
    virtual void BuildScene();
    // Renders the scene into the camera's viewport and shows it in the window.
    virtual void ShowImage(const Rectangle& area);
    // The backdrop picture from the backdrop folder (a name starting with "*" is a path of its own);
    // false, with no backdrop and the plain sky, when none could be read.
    bool SetBackdrop(const std::string& name);
    // Places the backdrop and the light for the camera as it now looks.
    bool Aim();
    void SetZoom(float zoom);
    float GetZoom() const { return mZoom; }
    // The viewpoint of a fresh view: high over the plot's south edge, looking north and down.
    void ResetView(bool redraw);
    std::string GetName() const { return "3D View"; }

    // The print job's side of painting: while printing, paints are put off and gathered, and done
    // once for all of them when printing ends.
    void BeginPrinting();
    void EndPrinting();
    bool IsPaintPending() const { return mPaintPending; }

    r3d::Camera* GetCamera() const { return mCamera; }
    r3d::Scene* GetScene() const { return mScene; }
    r3d::Light* GetLight() const { return mLight; }
    const r3d::Raster* GetBackdrop() const { return mBackdrop.get(); }
    MouseModePanel& GetMouseModePanel() const { return *mPanel; }
    // How many images were rendered: for tests of the paint rules.
    int RenderCount() const { return mRenderCount; }
    bool IsBuilding() const { return mBuilding; }

private:
    void NewScene();
    void DestroyScene();

    bool mPrinting = false;
    bool mPaintPending = false;
    Rectangle mPendingRect;
    r3d::Camera* mCamera = nullptr;
    r3d::Scene* mScene = nullptr;
    r3d::Light* mLight = nullptr;
    std::unique_ptr<MouseModePanel> mPanel;
    bool mEditMode = false;
    r3d::Clump* mMarkerBlock = nullptr;
    std::vector<r3d::Clump*> mSelectionMarkers;
    float mZoom = 0.5f;
    std::unique_ptr<r3d::Raster> mBackdrop;
    float mEyeHeight = 35.0f;
    int mMaxImageWidth = DefaultImageWidth;
    int mMaxImageHeight = DefaultImageHeight;
    bool mBuilding = false;
    bool mRebuildPending = false;
    int mRenderCount = 0;
};

// Stores an owner (a design object) as a clump's user data, for picking to find; false for no clump.
bool SetClumpUserData(r3d::Clump* clump, void* data);

// Sets whether the 3D ground shows its cells, the Debug menu's check mark with it, and builds the
// scene again.
void SetTessellate3DView(bool on);
