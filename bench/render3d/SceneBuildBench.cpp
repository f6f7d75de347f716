// The 3D view's scene build of the benchmark garden's kinds of parts (textured boxes, masked panels and
// walls in the garden's proportions, on the default plot's tessellated ground) at 1,000 and 10,000 design
// objects, through the program's own build: the object list, each object's 3D part, the surface looks,
// the progress window and the ground. Prints the time of each and their ratio (10,000 / 1,000), which a
// build that grows with the design, and no faster, keeps near 10.
// VERDALIS_BENCH_ROUNDS sets the rounds (5).
#include "EditCommands.h"
#include "ModelOwner.h"
#include "ProgramResources.h"
#include "RendererStartup.h"
#include "View3D.h"
#include "ZELGrobj.h"
#include "ZELLandscape.h"
#include "ZELSurfaceMaterialTable.h"

#include "Clump.h"
#include "ModelBuilder.h"
#include "Scene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

enum class Part
{
    Box,
    Panel,
    Wall
};

// A design object whose 3D part is one of the garden's: a textured box, an upright masked panel or a
// long wall, dressed in a look of the surface table, placed by the root's rule and tagged with itself.
class GardenPart : public ZELGrobj
{
public:
    GardenPart(Part part, std::uint8_t look, const ZELVector2& at, const ZELVector3& size)
        : ZELGrobj(20, 1, at, size, nullptr), mPart(part), mLook(look)
    {
    }
    const char* TypeName() const override { return "Garden Part"; }
    ZELGrobj* Clone() const override { return nullptr; }
    void DrawPlan(const Rectangle&, OutputDevice*) override {}
    void AddMaterials(ZELEstimateSink*) override {}
    void AddToScene(r3d::Scene* scene) override
    {
        const ZELVector3 s = GetSize();
        r3d::ModelBuilder& b = r3d::ModelBuilder::Immediate();
        b.BeginModel();
        b.BeginClump();
        const float w = float(s.x) / 2, h = float(s.z) / 2, l = mPart == Part::Panel ? 0.05f : float(s.y) / 2;
        int v[8];
        for (int i = 0; i < 8; ++i)
            v[i] = b.VertexUV({i & 1 ? w : -w, i & 2 ? h : -h, i & 4 ? l : -l}, i & 1 ? 1.0f : 0.0f,
                              i & 2 ? 1.0f : 0.0f);
        b.Quad(v[4], v[5], v[7], v[6]);
        if (mPart != Part::Panel) {
            b.Quad(v[0], v[2], v[3], v[1]);
            b.Quad(v[0], v[1], v[5], v[4]);
            b.Quad(v[2], v[6], v[7], v[3]);
            b.Quad(v[0], v[4], v[6], v[2]);
            b.Quad(v[1], v[3], v[7], v[5]);
        }
        r3d::Clump* clump = b.EndClump();
        b.EndModel();
        ZELSurfaceMaterial* look = nullptr;
        if (GetSurfaceMaterial(mLook, &look))
            look->ApplyToClump(clump);
        PlaceClump(clump);
        SetModelOwner(clump, this);
        scene->AddClump(clump);
    }

private:
    Part mPart;
    std::uint8_t mLook;
};

// The garden at a size: per 32 objects 10 boxes, 20 panels and 2 walls, in rows over the plot.
void PlantGarden(int count)
{
    const ZELRect2 plot = TheLandscape->GetBounds();
    const std::uint8_t boxLooks[] = {1, 15, 42, 17, 23};
    for (int i = 0; i < count; ++i) {
        const int kind = i % 32;
        const float x = float(plot.x0) + 2.0f + float((i * 7) % 96) * (float(plot.Width()) - 4.0f) / 96.0f;
        const float y = float(plot.y0) + 2.0f + float((i * 13) % 76) * (float(plot.Height()) - 4.0f) / 76.0f;
        if (kind < 10)
            new GardenPart(Part::Box, boxLooks[i % 5], {x, y}, {2.0f, 2.0f, 2.0f});
        else if (kind < 30)
            new GardenPart(Part::Panel, 103, {x, y}, {3.0f, 0.1f, 4.0f});
        else
            new GardenPart(Part::Wall, 72, {x, y}, {12.0f, 0.7f, 3.0f});
    }
}

View3D* TheBenchView = nullptr;

void Build(benchmark::State& state)
{
    DeleteAllObjects();
    PlantGarden(int(state.range(0)));
    TheBenchView->Rebuild(false); // warm-up: textures read, materials made
    for (auto _ : state)
        TheBenchView->Rebuild(false);
    state.counters["clumps"] = double(TheBenchView->GetScene()->Clumps().size());
    DeleteAllObjects();
}

class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration) {
                auto [it, fresh] = times.emplace(r.run_name.str(), r.GetAdjustedRealTime());
                if (!fresh && r.GetAdjustedRealTime() < it->second)
                    it->second = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    // The view is a window of the display-less platform; its pictures and textures are the build's tree.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR, 0);
    RegisterProgramResources();
    ZELLandscape landscape;
    SetTheLandscape(&landscape);
    landscape.Grid().SetTessellate(true);
    OpenRenderer();
    auto view = std::make_unique<View3D>(nullptr);
    view->SetOutputSizePixel(Size(640, 520));
    view->Resize();
    TheBenchView = view.get();

    const char* s = std::getenv("VERDALIS_BENCH_ROUNDS");
    const int rounds = s && std::atoi(s) > 0 ? std::atoi(s) : 5;
    for (int round = 0; round < rounds; ++round)
        for (int n : {1000, 10000})
            benchmark::RegisterBenchmark("scene_build", Build)->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto small = collector.times.find("scene_build/1000/real_time");
    const auto large = collector.times.find("scene_build/10000/real_time");
    if (small != collector.times.end() && large != collector.times.end())
        std::printf("\nscene build: 1,000 objects %.3f ms, 10,000 objects %.3f ms, ratio %.2f (bar 11)\n", small->second,
                    large->second, large->second / small->second);
    benchmark::Shutdown();
    TheBenchView = nullptr;
    view.reset();
    CloseRenderer();
    SetTheLandscape(nullptr);
    return 0;
}
