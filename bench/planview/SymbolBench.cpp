// Plan symbols played from the symbol cache into 24-pixel rectangles, one of each file form, against
// the same figures drawn straight onto the device. Prints the ratio (bar: at most 1.5).
#include "DrawResources.h"
#include "Folders.h"
#include "GuiScript.h"
#include "Metafile.h"
#include "SymbolFileBytes.h"
#include "SymbolMetafile.h"
#include "VirtualDevice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace symbolbytes;
constexpr int Plays = 10000;
constexpr int Side = 24;

Point At(int i)
{
    return Point((i % 40) * Side, ((i / 40) % 20) * Side);
}

double Seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PlaySymbols(VirtualDevice& d)
{
    const Metafile* shrub = SymbolMetafile(14);
    const Metafile* table = SymbolMetafile(39);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Plays; ++i)
        (i % 2 == 0 ? shrub : table)->Play(d, At(i), Size(Side, Side));
    return Seconds(start);
}

// The same figures at 24 pixels, each drawn with its own pen and brush, state saved around each.
double DrawStraight(VirtualDevice& d)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Plays; ++i) {
        const int x = At(i).X();
        const int y = At(i).Y();
        d.Push();
        if (i % 2 == 0) {
            d.SetPen(Pen(Color(0, 128, 0)));
            d.SetFillInBrush(Brush(Color(ColorName::LightGray)));
            d.DrawEllipse(Rectangle(x + 1, y + 1, x + 22, y + 22));
            d.SetFillInBrush(Brush(Color(0, 128, 0)));
            d.DrawPolygon(Polygon({Point(x + 12, y + 2), Point(x + 20, y + 19), Point(x + 4, y + 19)}));
            d.SetPen(Pen(Color(0, 0, 128), 0));
            d.DrawLine(Point(x + 12, y + 2), Point(x + 12, y + 22));
            d.SetPen(Pen(PenStyle::Null));
            d.SetFillInBrush(Brush(Color(255, 0, 0)));
            d.DrawRect(Rectangle(x + 10, y + 10, x + 13, y + 13));
        } else {
            d.SetPen(Pen(Color(ColorName::Black)));
            d.SetFillInBrush(Brush(Color(128, 128, 0)));
            d.DrawRect(Rectangle(x + 1, y + 2, x + 22, y + 21));
            d.SetFillInBrush(Brush(Color(0, 0, 192)));
            d.DrawEllipse(Rectangle(x + 8, y + 7, x + 15, y + 16));
            d.DrawPolygon(Polygon({Point(x + 1, y + 2), Point(x + 3, y + 2), Point(x + 3, y + 7), Point(x + 1, y + 7)}));
            d.DrawLine(Point(x + 1, y + 21), Point(x + 22, y + 2));
        }
        d.Pop();
    }
    return Seconds(start);
}

void BM_PlaySymbols(benchmark::State& state)
{
    VirtualDevice d(Size(40 * Side, 20 * Side));
    for (auto _ : state)
        state.SetIterationTime(PlaySymbols(d));
}

void BM_DrawStraight(benchmark::State& state)
{
    VirtualDevice d(Size(40 * Side, 20 * Side));
    for (auto _ : state)
        state.SetIterationTime(DrawStraight(d));
}

BENCHMARK(BM_PlaySymbols)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawStraight)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdalis-bench-symbols-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "2d");
    std::ofstream(folder / "ZEL.INI") << "[VERDAL2]\n2DDir=" << (folder / "2d").string() << "/\n";
    setenv("VERDALIS_INI", (folder / "ZEL.INI").string().c_str(), 1);
    const std::string fixtures = std::string(VERDALIS_BENCH_FIXTURES) + "/planview/";
    std::filesystem::copy_file(fixtures + "symbol-stream-shrub.wmf", folder / "2d/s2_round.wmf");
    std::filesystem::copy_file(fixtures + "symbol-placeable-table.wmf", folder / "2d/Tablem_e.wmf");
    ResetFolderCaches();
    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        // The least of many runs: on a shared machine the other work only ever adds time.
        VirtualDevice d(Size(40 * Side, 20 * Side));
        double played = 1e9;
        double straight = 1e9;
        for (int run = 0; run < 10; ++run) {
            played = std::min(played, PlaySymbols(d));
            straight = std::min(straight, DrawStraight(d));
        }
        std::printf("%d symbols played %.1f ms, the same figures drawn straight %.1f ms\n", Plays, played * 1e3,
                    straight * 1e3);
        std::printf("played / straight: %.2f (bar: at most 1.5)\n", played / straight);
    }
    FreeDrawResources();
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
