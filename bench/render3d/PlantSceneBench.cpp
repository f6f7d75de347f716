// The 3D view's scene build of a garden of 1,000 plants, through the program's own build (the object
// list, each plant's picture panel, the ground): first with no plant texture loaded, so each picture is
// read from its texture file, then again with the textures the first build loaded. Prints both times
// and the ratio of the second to the first, which sharing the loaded textures keeps under 0.5.
// VERDALIS_BENCH_ROUNDS sets the rounds (5); each time is the best of its rounds.
#include "DesignWalks.h"
#include "EditCommands.h"
#include "Folders.h"
#include "GuiScript.h"
#include "ModelFiles.h"
#include "ProgramResources.h"
#include "RendererStartup.h"
#include "View3D.h"
#include "ZELLandscape.h"
#include "ZELPlantDatabase.h"
#include "ZELPlantGrobj.h"
#include "ZELSurfaceMaterialTable.h"

#include "Scene.h"
#include "Texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The pictures of the garden: evergreen trees, shrubs and perennials of 40 families and colours.
const char* const Families[] = {"tcb", "tcc", "tci", "tco", "tcr", "tcv", "tcw", "tcy", "tbb", "tbc",
                                "tbi", "tbo", "tbr", "tbv", "tbw", "tby", "sca", "sch", "scm", "scr",
                                "scs", "sct", "scv", "scy", "sba", "sbh", "sbm", "sbr", "sbs", "sbt",
                                "sbv", "sby", "p_1", "p_2", "p_n", "p_u", "p_z", "v__", "tbb", "sbr"};
constexpr int Pictures = 40;

std::string Folder()
{
    static const std::string folder = std::filesystem::temp_directory_path().string() + "/verdalis-plantbench-" +
                                      std::to_string(::getpid()) + "/";
    return folder;
}

// Texture files of 128 texels a side, one per record, and the database of those records.
void MakePlants()
{
    const std::string cd = Folder() + "cd/NoPal/";
    std::filesystem::create_directories(cd);
    std::filesystem::create_directories(Folder() + "cache/NoPal");
    std::ofstream db(Folder() + "plants.db");
    db << "Verdalis 2.0\n0\nthe plants of the benchmark garden\n";
    for (int i = 0; i < Pictures; ++i) {
        const std::string code = std::string(Families[i]) + "__d" + char('a' + i % 26);
        std::vector<std::uint32_t> texels(128 * 128);
        for (std::size_t t = 0; t < texels.size(); ++t)
            texels[t] = (t % 128 > 20 && t % 128 < 108 ? 0xFF000000u : 0u) | std::uint32_t(i * 6151 + t * 37) % 0xFFFFFFu;
        r3d::Texture* texture = r3d::Texture::Create(code + "t", 128, 128, texels);
        WriteTextureFile(cd + code + "t.rwt", texture);
        r3d::Texture::Destroy(texture);
        db << i + 1 << "\tGenus\tspecies\t\tPlant " << i << "\t6\t4\t40\t30\t3\t20\t0\t1\t3\t2\t496\t1\t1\t0\t0\t1\t4096\t32"
           << "\t0\t0\t0\t1\tSomewhere\t0\t0\t8\tphoto\t" << code << "\t" << code << "\t" << code << "\t" << code
           << "\t\t0\tsound\t\t0\n";
    }
    std::ofstream ini(Folder() + "ZEL.INI");
    ini << "[VERDAL2]\nPlantTextureDir=" << Folder() << "cache/\nPlantTextureCDDir=" << Folder() << "cd/\n";
}

void PlantGarden(int count)
{
    const ZELRect2 plot = TheLandscape->GetBounds();
    for (int i = 0; i < count; ++i) {
        // As the plant tool places them: the plant's own record, size and flower colour.
        const ZELVector2 at{float(plot.x0) + 2.0f + float((i * 7) % 96) * (float(plot.Width()) - 4.0f) / 96.0f,
                            float(plot.y0) + 2.0f + float((i * 13) % 76) * (float(plot.Height()) - 4.0f) / 76.0f};
        auto* plant = new ZELPlantGrobj(ThePlantDatabase.RecordOfPlantIndex(i % Pictures + 1), at, nullptr);
        plant->AddToDesign();
    }
}

View3D* TheBenchView = nullptr;
std::vector<double> FirstTimes, SecondTimes, FirstPlantTimes, SecondPlantTimes;

double Seconds()
{
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count()) /
           1e9;
}

void Build(benchmark::State& state)
{
    for (auto _ : state) {
        // No plant texture held: the first build reads every picture's file.
        DestroyUnusedTextures();
        double t0 = Seconds();
        TheBenchView->Rebuild(false);
        const double first = Seconds() - t0;
        t0 = Seconds();
        TheBenchView->Rebuild(false);
        const double second = Seconds() - t0;
        FirstTimes.push_back(first);
        SecondTimes.push_back(second);
        // The plants' own part of the build, the object walk into a scene of its own, without the ground.
        DestroyUnusedTextures();
        double plants[2];
        for (double& t : plants) {
            r3d::Scene* scene = r3d::Scene::Create();
            t0 = Seconds();
            render3drwall(scene);
            t = Seconds() - t0;
            r3d::Scene::Destroy(scene);
        }
        FirstPlantTimes.push_back(plants[0]);
        SecondPlantTimes.push_back(plants[1]);
        state.SetIterationTime(first + second);
    }
    state.counters["clumps"] = double(TheBenchView->GetScene()->Clumps().size());
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR, 0);
    setenv("VERDALIS_INI", (Folder() + "ZEL.INI").c_str(), 1);
    RegisterProgramResources();
    ZELLandscape landscape;
    SetTheLandscape(&landscape);
    OpenRenderer();
    MakePlants();
    ResetFolderCaches();
    // The small database lacks the generic plants; the messages about them are not the benchmark's.
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    if (!ThePlantDatabase.Open(Folder() + "plants.db")) {
        std::fprintf(stderr, "the benchmark's plant database did not open\n");
        return 1;
    }
    auto view = std::make_unique<View3D>(nullptr);
    view->SetOutputSizePixel(Size(640, 520));
    view->Resize();
    TheBenchView = view.get();
    PlantGarden(1000);

    const char* s = std::getenv("VERDALIS_BENCH_ROUNDS");
    const int rounds = s && std::atoi(s) > 0 ? std::atoi(s) : 5;
    benchmark::RegisterBenchmark("plant_scene_build_twice", Build)
        ->Iterations(rounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!FirstTimes.empty()) {
        const double first = *std::min_element(FirstTimes.begin(), FirstTimes.end());
        const double second = *std::min_element(SecondTimes.begin(), SecondTimes.end());
        std::printf("\nscene of 1,000 plants: first build %.3f ms, second build (textures loaded) %.3f ms, "
                    "ratio %.2f (bar 0.5)\n",
                    first * 1e3, second * 1e3, second / first);
        const double plantsFirst = *std::min_element(FirstPlantTimes.begin(), FirstPlantTimes.end());
        const double plantsSecond = *std::min_element(SecondPlantTimes.begin(), SecondPlantTimes.end());
        std::printf("the plants' part alone: first %.3f ms, second %.3f ms, ratio %.2f\n", plantsFirst * 1e3,
                    plantsSecond * 1e3, plantsSecond / plantsFirst);
    }
    benchmark::Shutdown();
    TheBenchView = nullptr;
    DeleteAllObjects();
    view.reset();
    CloseRenderer();
    SetTheLandscape(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
