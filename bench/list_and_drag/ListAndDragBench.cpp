// Two roads of the user through the whole running program on large designs, which should cost what the
// work costs, not what the design holds: the shopping list of the whole design opened from Features >
// Shopping List (the real window built from the estimate, its list painted, then closed), and a drag of
// one object with the select pointer (the press on it, the moves of the drag, the release that moves
// it), through mouse events on the plan view, each followed by the repaint it asks for.
//
// The designs are the largest sample garden tiled to 1,000, 10,000 and 100,000 objects (TiledDesign.h),
// each written by the program in a process of its own. One further process runs the program and, in
// every round, opens each design through File > Open, the order of the sizes alternating from round to
// round, and measures both roads on it; the dragged object is the same object of the first garden at
// every size, shown at the same scale in the middle of the plan. Prints the medians of the rounds with
// their least and greatest, and the ratios of 100,000 objects to 10,000 taken in each round: the list's
// open (bar: at most 10) and a move of the drag (bar: at most 2), with the press and the release.
// VERDALIS_BENCH_ROUNDS sets the rounds (5), VERDALIS_BENCH_SIZES the sizes (1000,10000,100000).
#include "BenchmarkSettings.h"
#include "BenchmarkSpread.h"
#include "ProgramRun.h"
#include "TiledDesign.h"

#include "AppMenuBar.h"
#include "DesignWalks.h"
#include "GuiScript.h"
#include "MessBox.h"
#include "ModalDialog.h"
#include "MouseEvent.h"
#include "ObjectSelection.h"
#include "PaintMask.h"
#include "ShellGlobals.h"
#include "ShoppingListWindow.h"
#include "TopView.h"
#include "ZELGrobj.h"
#include "ZELObjectList.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t OpenCommand = 1102;
constexpr std::uint16_t ShoppingListCommand = 1313;
// The drags of a design in a round, the moves of a drag and how far each goes, in pixels.
constexpr int Drags = 5;
constexpr int Moves = 20;
constexpr int MoveStep = 3;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TopView& Plan()
{
    return dynamic_cast<TopView&>(*TheTopView);
}

bool Choose(std::uint16_t id)
{
    return TheMenuBar != nullptr && GuiScript::SendMenuChoice(*TheMenuBar, id);
}

// File > Open with the design chosen in the file dialog, the question on the changed design answered No.
bool OpenThroughMenu(const std::string& path)
{
    if (Plan().IsModified())
        GuiScript::AnswerMessageBox(RET_NO);
    GuiScript::AnswerFileDialog(path);
    return Choose(OpenCommand);
}

// The object on top at the point, as the select pointer picks it.
const ZELGrobj* TopmostAt(const Point& p)
{
    for (const ZELGrobj* object = TheObjectList.Last(); object != nullptr; object = TheObjectList.Prev(object))
        if (IsShown(*object) && object->IsHit(p))
            return object;
    return nullptr;
}

// The first of the list's plants that the select pointer takes at the middle of its symbol, shown in
// the middle of a plan at 10 pixels a foot, and the point it is taken at; null when none of the first
// plants is on top at its own place. The list keeps a garden's plants in its order at every size.
ZELGrobj* PlaceDragged(Point& at)
{
    constexpr int Tries = 40;
    TopView& plan = Plan();
    const Size out = plan.GetOutputSizePixel();
    int tries = 0;
    for (ZELGrobj* object : TheObjectList) {
        if (std::string(object->TypeName()) != "Plant" || !object->IsMoveable() || !IsShown(*object))
            continue;
        if (++tries > Tries)
            break;
        plan.SetScale(10.0f);
        const ZELVector2 p = object->GetPosition();
        plan.SetOffset(ZELVector2(float(out.Width() / 2) - 10.0f * p.x.ToFloat(),
                                  float(out.Height() / 2) + 10.0f * p.y.ToFloat()));
        NotifyViewChanged(&plan);
        at = object->ScreenRect().Center();
        if (TopmostAt(at) == object)
            return object;
    }
    return nullptr;
}

struct Figures
{
    double openMs = 0, listOpenMs = 0, listWholeMs = 0, pressMs = 0, moveMs = 0, releaseMs = 0;
    bool moved = false;
};

// The shopping list of the whole design from the menu: the time to the window standing with its list
// painted, and with its closing.
void MeasureList(Figures& f)
{
    const Clock::time_point start = Clock::now();
    GuiScript::AnswerDialog(RET_CANCEL, [&](ModalDialog& dialog) {
        auto& list = dynamic_cast<ShoppingListWindow&>(dialog);
        list.Update();
        list.GetListBox().Update();
        f.listOpenMs = MsSince(start);
    });
    Choose(ShoppingListCommand);
    f.listWholeMs = MsSince(start);
}

// Drags of the object with the select pointer, each its moves away and the next back: the median press,
// move and release, each with the repaint it asks for.
void MeasureDrags(Figures& f)
{
    TopView& plan = Plan();
    plan.setacttool(TopView::SelectTool);
    Point at;
    ZELGrobj* dragged = PlaceDragged(at);
    if (dragged == nullptr)
        return;
    plan.Invalidate();
    plan.Update();
    std::vector<double> presses, moves, releases;
    bool movedRight = true;
    for (int d = 0; d < Drags; ++d) {
        DeselectAllObjects(&plan);
        plan.Update();
        const ZELVector2 before = dragged->GetPosition();
        const int step = d % 2 == 0 ? MoveStep : -MoveStep;
        Clock::time_point start = Clock::now();
        GuiScript::SendMouse(plan, GuiScript::MouseAction::Press, at, MOUSE_LEFT);
        plan.Update();
        presses.push_back(MsSince(start));
        Point p = at;
        for (int m = 0; m < Moves; ++m) {
            p = Point(p.X() + step, p.Y());
            start = Clock::now();
            GuiScript::SendMouse(plan, GuiScript::MouseAction::Move, p, MOUSE_LEFT);
            plan.Update();
            moves.push_back(MsSince(start));
        }
        start = Clock::now();
        GuiScript::SendMouse(plan, GuiScript::MouseAction::Release, p, MOUSE_LEFT);
        plan.Update();
        releases.push_back(MsSince(start));
        movedRight = movedRight && TheObjectList.OnlySelected() == dragged &&
                     (step > 0) == (dragged->GetPosition().x > before.x);
        at = dragged->ScreenRect().Center();
    }
    f.pressMs = SpreadOf(presses).median;
    f.moveMs = SpreadOf(moves).median;
    f.releaseMs = SpreadOf(releases).median;
    f.moved = movedRight;
}

} // namespace

int main()
{
    const std::vector<int> sizes = NumbersFrom("VERDALIS_BENCH_SIZES", {1000, 10000, 100000});
    const int rounds = NumbersFrom("VERDALIS_BENCH_ROUNDS", {5}).front();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdalis-bench-list-drag-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::map<int, std::string> designs;
    for (int n : sizes) {
        designs[n] = (folder / ("tiled-" + std::to_string(n) + ".yr1")).string();
        const bool written = RunApart([&] {
            bool ok = false;
            RunProgram([&] { ok = WriteTiledDesign(n, designs[n]); });
            return ok;
        });
        if (!written) {
            std::fprintf(stderr, "the tiled design of %d objects could not be written\n", n);
            return 1;
        }
    }

    // Every figure of every round by size, written by the measuring process into a file of its own.
    const std::string results = (folder / "figures.txt").string();
    const bool measured = RunApart([&] {
        bool ok = true;
        RunProgram([&] {
            FILE* out = std::fopen(results.c_str(), "w");
            if (out == nullptr) {
                ok = false;
                return;
            }
            for (int round = 0; round < rounds && ok; ++round)
                for (std::size_t k = 0; k < sizes.size() && ok; ++k) {
                    const int n = sizes[round % 2 == 0 ? k : sizes.size() - 1 - k];
                    Figures f;
                    const Clock::time_point start = Clock::now();
                    ok = OpenThroughMenu(designs[n]);
                    Plan().Update();
                    f.openMs = MsSince(start);
                    MeasureList(f);
                    MeasureDrags(f);
                    ok = ok && f.moved;
                    std::fprintf(out, "%d %d %zu %.4f %.4f %.4f %.4f %.4f %.4f\n", round, n, TheObjectList.Count(),
                                 f.openMs, f.listOpenMs, f.listWholeMs, f.pressMs, f.moveMs, f.releaseMs);
                    std::printf("round %d, %d objects: open %.1f ms, list %.1f ms (with closing %.1f), press %.3f, "
                                "move %.3f, release %.3f ms\n",
                                round + 1, n, f.openMs, f.listOpenMs, f.listWholeMs, f.pressMs, f.moveMs, f.releaseMs);
                    std::fflush(stdout);
                }
            std::fclose(out);
        });
        return ok;
    });
    if (!measured) {
        std::fprintf(stderr, "a road could not be taken (a design not opened, or the drag did not move its object)\n");
        return 1;
    }

    enum Figure { Open, ListOpen, ListWhole, Press, Move, Release, FigureCount };
    const char* names[FigureCount] = {"design open (File > Open, first paint)",
                                      "shopping list open (window up, list painted)",
                                      "shopping list open and closed",
                                      "drag press (with its repaint)",
                                      "drag move (with its repaint)",
                                      "drag release (the move and its repaint)"};
    // [size][figure] over the rounds, and [round][size][figure].
    std::map<int, std::vector<double>> bySize[FigureCount];
    std::map<int, std::map<int, double>> byRound[FigureCount];
    {
        FILE* in = std::fopen(results.c_str(), "r");
        int round = 0, n = 0;
        std::size_t count = 0;
        double v[FigureCount];
        while (in != nullptr && std::fscanf(in, "%d %d %zu %lf %lf %lf %lf %lf %lf", &round, &n, &count, &v[0], &v[1],
                                            &v[2], &v[3], &v[4], &v[5]) == 9)
            for (int i = 0; i < FigureCount; ++i) {
                bySize[i][n].push_back(v[i]);
                byRound[i][round][n] = v[i];
            }
        if (in != nullptr)
            std::fclose(in);
    }
    std::filesystem::remove_all(folder);

    std::printf("\nmedians of %d rounds, ms (least, greatest):\n", rounds);
    for (int i = 0; i < FigureCount; ++i) {
        std::printf("  %-46s", names[i]);
        for (int n : sizes) {
            const Spread s = SpreadOf(bySize[i][n]);
            std::printf("  %d: %9.3f (%.3f, %.3f)", n, s.median, s.min, s.max);
        }
        std::printf("\n");
    }
    if (sizes.size() < 2)
        return 0;
    const int large = sizes.back(), small = sizes[sizes.size() - 2];
    const char* bars[FigureCount] = {"", "at most 10", "", "", "at most 2", ""};
    std::printf("\n%d / %d, median of the rounds' ratios (least, greatest):\n", large, small);
    for (int i = 0; i < FigureCount; ++i) {
        std::vector<double> ratios;
        for (const auto& [round, bySizeOfRound] : byRound[i])
            if (bySizeOfRound.count(large) != 0 && bySizeOfRound.count(small) != 0 && bySizeOfRound.at(small) > 0)
                ratios.push_back(bySizeOfRound.at(large) / bySizeOfRound.at(small));
        const Spread r = SpreadOf(ratios);
        std::printf("  %-46s %8.2f (%.2f, %.2f)%s%s\n", names[i], r.median, r.min, r.max, bars[i][0] ? "  bar: " : "",
                    bars[i]);
    }
    return 0;
}
