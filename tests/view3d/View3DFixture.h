#pragma once

// A shown 3D view over a flat plot in the install tree the build lays out, with the sounds recorded,
// and objects whose 3D parts are plain boxes tagged with themselves.
#include "Folders.h"
#include "ModelOwner.h"
#include "ModelTestDoubles.h"
#include "ProgramResources.h"
#include "RecordingSoundSink.h"
#include "RendererStartup.h"
#include "ScopedEnv.h"
#include "ShellGlobals.h"
#include "SoundService.h"
#include "View3D.h"
#include "ZELGroundSurface.h"
#include "ZELLandscape.h"

#include "Camera.h"
#include "Clump.h"
#include "ModelBuilder.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace view3dtest {

// A closed box from corner a to corner b in its own frame.
inline r3d::Clump* MakeBox(const r3d::Vector3& a, const r3d::Vector3& b)
{
    r3d::ModelBuilder builder;
    builder.BeginModel();
    builder.BeginClump();
    builder.SetColour({0.6f, 0.4f, 0.2f});
    int v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = builder.Vertex({i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z});
    builder.Quad(v[0], v[2], v[3], v[1]);
    builder.Quad(v[4], v[5], v[7], v[6]);
    builder.Quad(v[0], v[1], v[5], v[4]);
    builder.Quad(v[2], v[6], v[7], v[3]);
    builder.Quad(v[0], v[4], v[6], v[2]);
    builder.Quad(v[1], v[3], v[7], v[5]);
    r3d::Clump* box = builder.EndClump();
    builder.EndModel();
    return box;
}

// An object whose 3D part is a box of its size standing on the datum at its height off the ground,
// placed at its centre; with parts, two more boxes ride on it as children.
class BoxItem : public modeltest::TestItem
{
public:
    BoxItem(const ZELVector2& centre, const ZELVector3& size, std::string itemName, bool withParts = false)
        : TestItem(20, 1, {0, 0}, size, nullptr, std::move(itemName)), parts(withParts)
    {
        SetCenter(centre);
    }
    bool AllowsHeightOffGround() const override { return true; }
    void AddToScene(r3d::Scene* scene) override
    {
        const float w = ToFloat(GetSize().x), d = ToFloat(GetSize().y), h = ToFloat(GetSize().z);
        r3d::Clump* model = MakeBox({-w / 2, 0.0f, -d / 2}, {w / 2, h, d / 2});
        if (parts) {
            // A post beside it and a cap over it, reaching past the main box on both sides.
            r3d::Clump* post = MakeBox({0.0f, 0.0f, 0.0f}, {0.5f, 2.0f * h, 0.5f});
            post->Translate({w / 2 + 1.0f, 0.0f, 0.0f}, r3d::Combine::Replace);
            model->AddChild(post);
            model->AddChild(MakeBox({-w / 2 - 2.0f, h, -d / 2}, {w / 2, h + 0.5f, d / 2}));
        }
        const ZELVector2 c = GetCenter();
        model->Translate({ToFloat(c.x), ToFloat(GetHeightOffGround()), -ToFloat(c.y)}, r3d::Combine::After);
        SetModelOwner(model, this);
        scene->AddClump(model);
    }
    bool parts;
};

// Ground that rises half a foot for every foot east.
class EastwardSlope : public ZELGroundSurface
{
public:
    ZELScalar HeightAt(const ZELVector2& p) const override { return p.x * 0.5f; }
};

class View3DFixture : public modeltest::ModelTest
{
protected:
    View3DFixture() : tree_("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR) {}
    void SetUp() override
    {
        ModelTest::SetUp();
        ResetFolderCaches();
        RegisterProgramResources();
        SoundService::SetSoundSink(&sounds);
        SoundService::SetBeepSink(&sounds);
        SetTheLandscape(&landscape);
        OpenRenderer();
    }
    void TearDown() override
    {
        if (TheView3D == view.get())
            TheView3D = nullptr;
        view.reset();
        CloseRenderer();
        SetTheLandscape(nullptr);
        SoundService::SetSoundSink(nullptr);
        SoundService::SetBeepSink(nullptr);
        TheWalkSound = TheDefaultWalkSound;
        ResetFolderCaches();
        ModelTest::TearDown();
    }

    // Shown, with a 640 x 480 image, and the program's 3D view.
    View3D& MakeView()
    {
        view = std::make_unique<View3D>(nullptr);
        view->SetOutputSizePixel(Size(800, 700));
        view->Resize();
        view->Show();
        TheView3D = view.get();
        return *view;
    }

    // The window pixel of a viewport pixel.
    Point InWindow(int x, int y) const
    {
        const r3d::Viewport& vp = view->GetCamera()->GetViewport();
        return Point(vp.x + x, vp.y + y);
    }
    // The viewport pixel where a world point shows.
    Point Shown(const r3d::Vector3& world) const
    {
        float x = 0.0f, y = 0.0f;
        EXPECT_TRUE(view->GetCamera()->Project(world, x, y));
        return Point(int(x), int(y));
    }

    // The plan view the design's changes are told to (the fixture's 3D view hides its name).
    modeltest::FakePlanView& Plan() { return ModelTest::view; }

    // The ground rises eastward under the design (until the landscape is changed).
    void UseSlope() { TheGroundSurface = &slope; }

    static MouseEvent Mouse(const Point& p, std::uint16_t buttons, std::uint16_t modifier = 0)
    {
        return MouseEvent(p, 1, buttons != 0 ? MOUSE_DRAGMOVE : MOUSE_SIMPLEMOVE, buttons, modifier);
    }

    RecordingSoundSink sounds;
    ZELLandscape landscape;
    EastwardSlope slope;
    std::unique_ptr<View3D> view;

private:
    ScopedEnv tree_;
};

} // namespace view3dtest
