#include "DesignSceneRun.h"

#include "BenchmarkSpread.h"
#include "MesaRenderer.h"
#include "ProgramRun.h"
#include "TiledDesign.h"

#include "AppMenuBar.h"
#include "GuiScript.h"
#include "ShellGlobals.h"
#include "TopView.h"
#include "View3D.h"

#include "Camera.h"
#include "Clump.h"
#include "Light.h"
#include "RenderLibrary.h"
#include "Scene.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t View3DCommand = 1307;
constexpr int FrameRounds = 9;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Draw(r3d::Scene& scene, r3d::Camera& camera)
{
    camera.Clear();
    scene.Render(camera);
    camera.Image();
}

// Two frames taking turns, FrameRounds each: the median milliseconds of each.
void TurnAbout(const std::function<void()>& first, const std::function<void()>& second, double& firstMs, double& secondMs)
{
    std::vector<double> a, b;
    for (int i = 0; i < FrameRounds; ++i) {
        Clock::time_point start = Clock::now();
        first();
        a.push_back(MsSince(start));
        start = Clock::now();
        second();
        b.push_back(MsSince(start));
    }
    firstMs = SpreadOf(a).median;
    secondMs = SpreadOf(b).median;
}

r3d::Scene* SceneWithLightsOf(const r3d::Scene& like)
{
    r3d::Scene* scene = r3d::Scene::Create();
    scene->SetAmbient(like.Ambient());
    for (const r3d::Light* light : like.Lights())
        scene->AddLight(r3d::Light::Create(light->GetVector(), light->Brightness()));
    return scene;
}

// The top clumps of the clumps the camera's last frame drew, copied into a scene of their own.
r3d::Scene* SceneOfClumpsInView(const r3d::Scene& scene, const r3d::Camera& camera)
{
    r3d::Scene* only = SceneWithLightsOf(scene);
    std::set<const r3d::Clump*> seen;
    for (const r3d::Clump* c : camera.LastRecord().clumps) {
        r3d::Clump* root = const_cast<r3d::Clump*>(c)->Root();
        if (seen.insert(root).second)
            only->AddClump(root->Duplicate());
    }
    return only;
}

} // namespace

bool WriteDesignOf(int objects, const std::string& path)
{
    bool written = false;
    RunProgram([&] { written = WriteTiledDesign(objects, path); });
    return written;
}

std::map<std::string, double> MeasureDesignScene(int objects, int threads, const std::string& design)
{
    std::map<std::string, double> out;
    RunProgram([&] {
        auto* top = dynamic_cast<TopView*>(TheTopView);
        auto* view = dynamic_cast<View3D*>(TheView3D);
        if (top == nullptr || view == nullptr)
            return;
        r3d::RenderLibrary::SetThreadCount(threads);
        Clock::time_point start = Clock::now();
        if (!top->OpenDesign(design, false))
            return;
        top->Update();
        out["openMs"] = MsSince(start);
        out["objects"] = double(objects);
        out["planRssMiB"] = StatusMiB("VmRSS");

        start = Clock::now();
        // View > 3D View, chosen from the menu bar as the user chooses it.
        if (TheMenuBar == nullptr || !GuiScript::SendMenuChoice(*TheMenuBar, View3DCommand))
            return;
        out["firstBuildMs"] = MsSince(start);
        std::vector<double> rebuilds;
        for (int i = 0; i < 3; ++i) {
            start = Clock::now();
            view->Rebuild(true);
            view->GetWindow().Update();
            rebuilds.push_back(MsSince(start));
        }
        out["rebuildMs"] = SpreadOf(rebuilds).median;

        r3d::Scene& scene = *view->GetScene();
        r3d::Camera& camera = *view->GetCamera();
        Draw(scene, camera);
        out["peakRssMiB"] = StatusMiB("VmHWM");
        out["rss3DMiB"] = StatusMiB("VmRSS");
        out["clumps"] = double(scene.Clumps().size());
        out["drawnClumps"] = double(camera.LastRecord().clumps.size());

        // The design's camera: the whole scene against the clumps in view alone, turn about.
        r3d::Scene* inView = SceneOfClumpsInView(scene, camera);
        TurnAbout([&] { Draw(scene, camera); }, [&] { Draw(*inView, camera); }, out["frameMs"], out["inViewFrameMs"]);
        r3d::Scene::Destroy(inView);

        // The picture's pixels: the viewport's times the screen's pixel ratio (QT_SCALE_FACTOR).
        out["pixelRatio"] = camera.PixelRatio();
        out["imageWidth"] = camera.ImageWidth();
        out["imageHeight"] = camera.ImageHeight();
        // Mesa draws the same scene from the same camera, at as many pixels.
        {
            MesaRenderer mesa(threads, camera.ImageWidth(), camera.ImageHeight(), r3d::RenderLibrary::GetTextureFiltering());
            if (mesa.Ready()) {
                mesa.Upload(scene, camera);
                TurnAbout([&] { Draw(scene, camera); }, [&] { mesa.DrawFrame(camera); }, out["oursAgainstMesaMs"],
                          out["mesaFrameMs"]);
                Draw(scene, camera);
                out["mesaDifferPercent"] = mesa.DifferingPercent(camera);
            }
        }

        // Looking up at the sky, against a scene with nothing in it.
        const r3d::Vector3 look = camera.LookAt();
        r3d::Vector3 heading{look.x, 0.0f, look.z};
        heading = heading.Length() > 1e-4f ? heading.Normalized() : r3d::Vector3(0, 0, 1);
        camera.SetLookAt(heading * std::cos(1.05f) + r3d::Vector3(0, 1, 0) * std::sin(1.05f));
        camera.SetLookUp({0, 1, 0});
        r3d::Scene* empty = SceneWithLightsOf(scene);
        TurnAbout([&] { Draw(scene, camera); }, [&] { Draw(*empty, camera); }, out["skyFrameMs"], out["emptyFrameMs"]);
        Draw(scene, camera);
        out["skyDrawnClumps"] = double(camera.LastRecord().clumps.size());
        r3d::Scene::Destroy(empty);
        camera.SetLookAt(look);
        camera.SetLookUp({0, 1, 0});
    });
    return out;
}
