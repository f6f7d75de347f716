// The whole-list commands a user waits for, at 10,000 and 100,000 objects of a realistic design, with
// the program's own Edit menu, selection bar and plan view attached: select all, deselect all (a click
// on empty ground), delete all, delete the back half, copy, paste, move and the sort of the plants by
// height. Each command is timed alone and together with the repaint of the plan view that follows it
// in the program (the plan zoomed to fit the plot the objects stand on). Prints each command's median
// over alternating runs, with the ratio of 100,000 objects to 10,000 as the median, min and max of the
// runs' ratios; a run times the 10,000 objects several times and takes the median, as one such
// command takes too short a time for one timing to be stable.
#include "AppMenuBar.h"
#include "BenchmarkDesign.h"
#include "BenchmarkSpread.h"
#include "DesignWalks.h"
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
#include "SystemMemory.h"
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
        frame.Show();
        top.SetPosSizePixel(Point(20, TopView::ViewTop), Size(1000, 700));
        SetTheLandscape(&landscape);
        // The plot the design's objects stand on, all of it in view.
        landscape.SetBounds(ZELRect2(ZELVector2(0, 0), ZELVector2(420, 420)));
        top.ZoomToFit();
        top.Update();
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

struct Timing
{
    double command = 0.0;
    double withRepaint = 0.0;
};

// The command on the design as read and shown, alone and with the repaint the program does after it.
Timing TimeOperation(const Operation& op, int n)
{
    ReadDesign(n);
    NotifyViewChanged(&TheShell->top);
    TheShell->top.Invalidate();
    TheShell->top.Update();
    op.prepare(n);
    TheShell->top.Update();
    Timing t;
    const double start = CpuSeconds();
    op.run();
    t.command = CpuSeconds() - start;
    TheShell->top.Update();
    t.withRepaint = CpuSeconds() - start;
    DeleteAllObjects();
    TheClipboardList.Clear();
    TheShell->top.Update();
    return t;
}

void BM_Operation(benchmark::State& state)
{
    const Operation& op = Operations()[std::size_t(state.range(0))];
    state.SetLabel(op.name);
    for (auto _ : state)
        state.SetIterationTime(TimeOperation(op, int(state.range(1))).withRepaint);
}

BENCHMARK(BM_Operation)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {10000, 100000}})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR, 0);
    // The program's start-up keeps what it frees for reuse.
    SystemMemory::KeepFreedMemory();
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

    // Alternating runs: the two sizes and the commands take turns, so that a busy spell of the machine
    // falls on all of them alike. Within a run the 10,000 objects are timed several times.
    constexpr int Runs = 7;
    constexpr int SmallRepeats = 9;
    const auto& ops = Operations();
    struct Figures
    {
        std::vector<double> small[2], large[2], ratios[2]; // [0] the command, [1] with the repaint
    };
    std::vector<Figures> figures(ops.size());
    for (int run = 0; run < Runs; ++run)
        for (std::size_t o = 0; o < ops.size(); ++o) {
            std::vector<double> small[2];
            Timing large;
            for (int k = 0; k < 2; ++k) {
                if ((run % 2 == 0) == (k == 0)) {
                    for (int r = 0; r < SmallRepeats; ++r) {
                        const Timing t = TimeOperation(ops[o], 10000);
                        small[0].push_back(t.command);
                        small[1].push_back(t.withRepaint);
                    }
                } else {
                    large = TimeOperation(ops[o], 100000);
                }
            }
            const double largeTimes[2] = {large.command, large.withRepaint};
            for (int w = 0; w < 2; ++w) {
                const double s = SpreadOf(small[w]).median;
                figures[o].small[w].push_back(s);
                figures[o].large[w].push_back(largeTimes[w]);
                figures[o].ratios[w].push_back(largeTimes[w] / std::max(s, 1e-9));
            }
        }
    const char* what[2] = {"the command alone", "the command and the repaint after it"};
    for (int w = 0; w < 2; ++w) {
        std::printf("%s\n%-22s %12s %12s %24s\n", what[w], "command", "10000 (ms)", "100000 (ms)",
                    "ratio median (min, max)");
        double worst = 0.0;
        for (std::size_t o = 0; o < ops.size(); ++o) {
            const Spread r = SpreadOf(figures[o].ratios[w]);
            worst = std::max(worst, r.median);
            std::printf("%-22s %12.2f %12.2f %10.2f (%5.2f, %5.2f)\n", ops[o].name,
                        SpreadOf(figures[o].small[w]).median * 1e3, SpreadOf(figures[o].large[w]).median * 1e3,
                        r.median, r.min, r.max);
        }
        std::printf("largest median 100000 / 10000, %s: %.2f (bar: at most 12 for each)\n", what[w], worst);
    }
    TheShell = nullptr;
    benchmark::Shutdown();
    return 0;
}
