// The whole-list commands a user waits for, at 10,000 and 100,000 objects of a realistic design, with
// the program's own Edit menu, selection bar and plan view attached: select all, deselect all (a click
// on empty ground), delete all, delete the back half, copy, paste, move and the sort of the plants by
// height. Prints each command's median time over alternating runs and the cost of 100,000 objects
// against 10,000.
#include "AppMenuBar.h"
#include "BenchmarkDesign.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "ObjectSelection.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "PlantWalks.h"
#include "ProgramResources.h"
#include "ResourceRegistry.h"
#include "SelectionBar.h"
#include "SelectionMoves.h"
#include "ShellGlobals.h"
#include "TopView.h"
#include "Window.h"
#include "ZELGrobj.h"
#include "ZELLandscape.h"
#include "ZELObjectList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The windows and menu bar of the program that the selection changes reach.
struct Shell
{
    Window frame{nullptr};
    TopView top{&frame};
    SelectionBar bar{&frame};
    AppMenuBar menu;
    ZELLandscape landscape;

    Shell()
    {
        frame.SetOutputSizePixel(Size(1200, 900));
        top.SetOutputSizePixel(Size(1000, 700));
        SetTheLandscape(&landscape);
        TheMenuBar = &menu;
        TheEditMenu = &menu;
    }
    ~Shell()
    {
        DeleteAllObjects();
        TheClipboardList.Clear();
        TheEditMenu = nullptr;
        TheMenuBar = nullptr;
        SetTheLandscape(nullptr);
    }
};

Shell* TheShell = nullptr;

const std::string& Body(int n)
{
    static std::map<int, std::string> bodies;
    auto& body = bodies[n];
    if (body.empty())
        body = MakeDesignBody(n, RecordOrder::DrawOrder);
    return body;
}

void ReadDesign(int n)
{
    TheClipboardList.Clear();
    std::istringstream in(Body(n));
    if (!ReadObjectRecords(in, true) || TheObjectList.Count() != std::size_t(n))
        std::abort();
}

// A point of the plan view that no object covers: the objects stand on the plot, this far outside it.
const Point EmptyGround(-20000, -20000);

struct Operation
{
    const char* name;
    std::function<void(int)> prepare; // after the design is read, untimed
    std::function<void()> run;        // timed
};

const std::vector<Operation>& Operations()
{
    static const std::vector<Operation> operations = {
        {"select all", [](int) {}, [] { SelectAllObjects(&TheShell->top); }},
        {"deselect all", [](int) { SelectAllObjects(&TheShell->top); },
         [] { SelectObjectAt(EmptyGround, false, &TheShell->top); }},
        {"delete all", [](int) { SelectAllObjects(&TheShell->top); }, [] { DeleteSelectedObjects(&TheShell->top); }},
        {"delete back half",
         [](int n) {
             int i = 0;
             for (ZELGrobj* object : TheObjectList.Snapshot())
                 if (i++ >= n / 2)
                     object->Select(&TheShell->top);
         },
         [] { DeleteSelectedObjects(&TheShell->top); }},
        {"copy", [](int) { SelectAllObjects(&TheShell->top); }, [] { CopySelectedObjects(); }},
        {"paste",
         [](int) {
             SelectAllObjects(&TheShell->top);
             CopySelectedObjects();
         },
         [] { PasteObjects(&TheShell->top); }},
        {"move", [](int) { SelectAllObjects(&TheShell->top); },
         [] { MoveSelectedObjects({10.0f, 10.0f}, {13.0f, 8.5f}, &TheShell->top); }},
        {"sort plants by height", [](int) {}, [] { SortPlantsByHeight(); }},
    };
    return operations;
}

double TimeOperation(const Operation& op, int n)
{
    ReadDesign(n);
    op.prepare(n);
    const double start = CpuSeconds();
    op.run();
    const double seconds = CpuSeconds() - start;
    DeleteAllObjects();
    TheClipboardList.Clear();
    return seconds;
}

void BM_Operation(benchmark::State& state)
{
    const Operation& op = Operations()[std::size_t(state.range(0))];
    state.SetLabel(op.name);
    for (auto _ : state)
        state.SetIterationTime(TimeOperation(op, int(state.range(1))));
}

BENCHMARK(BM_Operation)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {10000, 100000}})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR, 0);
    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    ResourceRegistry::Clear();
    RegisterProgramResources();
    RegisterPlanViewKinds();
    RegisterPlantKinds();
    RegisterItemKinds();
    Shell shell;
    TheShell = &shell;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Medians of alternating runs: the two sizes and the commands take turns, so that a busy spell of
    // the machine falls on all of them alike.
    constexpr int Runs = 5;
    const int sizes[2] = {10000, 100000};
    const auto& ops = Operations();
    std::vector<std::vector<double>> times(ops.size() * 2);
    for (int run = 0; run < Runs; ++run)
        for (std::size_t o = 0; o < ops.size(); ++o)
            for (int k = 0; k < 2; ++k) {
                const int i = run % 2 == 0 ? k : 1 - k;
                times[o * 2 + std::size_t(i)].push_back(TimeOperation(ops[o], sizes[i]));
            }
    std::printf("%-22s %12s %12s %10s\n", "command", "10000 (ms)", "100000 (ms)", "ratio");
    double worst = 0.0;
    for (std::size_t o = 0; o < ops.size(); ++o) {
        const double small = Median(times[o * 2]);
        const double large = Median(times[o * 2 + 1]);
        const double ratio = large / std::max(small, 1e-9);
        worst = std::max(worst, ratio);
        std::printf("%-22s %12.2f %12.2f %10.2f\n", ops[o].name, small * 1e3, large * 1e3, ratio);
    }
    std::printf("largest 100000 / 10000: %.2f (bar: at most 12 for each)\n", worst);
    TheShell = nullptr;
    benchmark::Shutdown();
    return 0;
}
