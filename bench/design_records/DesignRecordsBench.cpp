// Reads and writes design bodies of 10,000 and 100,000 objects of a realistic garden (a quarter plants,
// areas, fences, kennels, items and notes of different lengths) through real files: one as the program
// writes it, in draw order, and one with the same records shuffled. Reads the first file's lines with
// std::getline alone and writes its lines bare through a buffered stream. Prints reading against bare
// line reading, writing against bare line writing, and the cost of 100,000 objects against 10,000.
// Times are the process's CPU time, which other work on a shared machine does not stretch.
#include "BenchmarkDesign.h"
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "ZELObjectList.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The records of a body, each from its id line to its closing line, in a seeded shuffle and numbered
// anew: the same records, not in draw order, as a design written by another program or by hand.
std::string Shuffled(const std::string& body)
{
    std::vector<std::string> records;
    std::size_t at = 0;
    while (at < body.size()) {
        const std::size_t end = body.find("\n>\n", at) + 3;
        const std::size_t tab = body.find('\t', at);
        records.push_back(body.substr(tab, end - tab));
        at = end;
    }
    unsigned seed = 99;
    for (std::size_t i = records.size(); i > 1; --i) {
        seed = seed * 1103515245u + 12345u;
        std::swap(records[i - 1], records[(seed >> 8) % i]);
    }
    std::string out;
    for (std::size_t i = 0; i < records.size(); ++i)
        out += std::to_string(i) + records[i];
    return out;
}

// A design of n objects as the program writes it, and the same records in another order.
struct BodyFile
{
    std::filesystem::path path;
    BodyFile(int n, bool drawOrder)
        : path(std::filesystem::temp_directory_path() /
               ("verdalis-bench-" + std::to_string(getpid()) + "-" + std::to_string(n) +
                (drawOrder ? "" : "-shuffled") + ".yrd"))
    {
        std::istringstream in(MakeDesignBody(n, RecordOrder::AsPlaced));
        if (!ReadObjectRecords(in, true))
            std::abort();
        std::ostringstream written;
        WriteObjectRecords(written);
        DeleteAllObjects();
        std::ofstream out(path, std::ios::binary);
        out << (drawOrder ? written.str() : Shuffled(written.str()));
    }
    ~BodyFile() { std::filesystem::remove(path); }
    BodyFile(const BodyFile&) = delete;
    BodyFile& operator=(const BodyFile&) = delete;
};

double ReadBody(const BodyFile& file)
{
    DeleteAllObjects();
    // Opened before the clock: the stream's buffer is the first large block asked for after the
    // deletion, and the allocator settles the deleted objects' blocks then, which is the deletion's cost.
    std::ifstream in(file.path, std::ios::binary);
    const double start = CpuSeconds();
    if (!ReadObjectRecords(in, false))
        std::abort();
    return CpuSeconds() - start;
}

double WriteBody(const BodyFile& file)
{
    const double start = CpuSeconds();
    std::ofstream out(file.path.string() + ".written", std::ios::binary);
    if (!WriteObjectRecords(out))
        std::abort();
    out.close();
    return CpuSeconds() - start;
}

// The same bytes written line by line through a buffered stream, with nothing to format.
double WriteLines(const BodyFile& file, const std::vector<std::string>& lines)
{
    const double start = CpuSeconds();
    std::ofstream out(file.path.string() + ".lines", std::ios::binary);
    for (const std::string& line : lines)
        out << line << '\n';
    out.close();
    return CpuSeconds() - start;
}

std::vector<std::string> LinesOf(const BodyFile& file)
{
    std::ifstream in(file.path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

double ReadLines(const BodyFile& file)
{
    std::ifstream in(file.path, std::ios::binary);
    const double start = CpuSeconds();
    std::string line;
    std::size_t count = 0;
    while (std::getline(in, line))
        count += line.size();
    benchmark::DoNotOptimize(count);
    return CpuSeconds() - start;
}

// Google Benchmark's own runs: range(0) the size, range(1) 1 for the file in draw order.
void BM_Read(benchmark::State& state)
{
    BodyFile file(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        state.SetIterationTime(ReadBody(file));
    DeleteAllObjects();
}

void BM_Write(benchmark::State& state)
{
    BodyFile file(int(state.range(0)), true);
    ReadBody(file);
    for (auto _ : state)
        state.SetIterationTime(WriteBody(file));
    DeleteAllObjects();
}

void BM_GetlineOnly(benchmark::State& state)
{
    BodyFile file(int(state.range(0)), true);
    for (auto _ : state)
        state.SetIterationTime(ReadLines(file));
}

BENCHMARK(BM_Read)->ArgsProduct({{10000, 100000}, {1, 0}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineOnly)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string& what) { std::fprintf(stderr, "%s\n", what.c_str()); });
    RegisterPlanViewKinds();
    RegisterPlantKinds();
    RegisterItemKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Medians of alternating runs: the sizes and the two files take turns, so that a busy spell of
    // the machine falls on all alike, and an untimed read of the same file goes before each timed one.
    constexpr int Runs = 9;
    const int sizes[2] = {10000, 100000};
    struct Side
    {
        std::unique_ptr<BodyFile> ordered, shuffled;
        std::vector<std::string> lines;
        std::vector<double> read, readShuffled, lineRead, write, lineWrite;
    } sides[2];
    for (int i = 0; i < 2; ++i) {
        sides[i].ordered = std::make_unique<BodyFile>(sizes[i], true);
        sides[i].shuffled = std::make_unique<BodyFile>(sizes[i], false);
        sides[i].lines = LinesOf(*sides[i].ordered);
    }
    for (int run = 0; run < Runs; ++run)
        for (int k = 0; k < 2; ++k) {
            Side& side = sides[run % 2 == 0 ? k : 1 - k];
            ReadBody(*side.ordered);
            side.read.push_back(ReadBody(*side.ordered));
            side.write.push_back(WriteBody(*side.ordered));
            side.lineWrite.push_back(WriteLines(*side.ordered, side.lines));
            side.lineRead.push_back(ReadLines(*side.ordered));
            ReadBody(*side.shuffled);
            side.readShuffled.push_back(ReadBody(*side.shuffled));
        }
    DeleteAllObjects();
    double read[2], shuffled[2];
    for (int i = 0; i < 2; ++i) {
        const Side& side = sides[i];
        read[i] = Median(side.read);
        shuffled[i] = Median(side.readShuffled);
        const double lines = Median(side.lineRead);
        const double write = Median(side.write);
        const double lineWrite = Median(side.lineWrite);
        std::printf("%d objects (%zu lines): read %.1f ms, read not in draw order %.1f ms, getline alone %.1f ms, "
                    "write %.1f ms, bare line write %.1f ms\n",
                    sizes[i], side.lines.size(), read[i] * 1e3, shuffled[i] * 1e3, lines * 1e3, write * 1e3,
                    lineWrite * 1e3);
        std::printf("  read / getline alone: %.2f in draw order, %.2f not in draw order (bar: at most 2.5)\n",
                    read[i] / lines, shuffled[i] / lines);
        std::printf("  write / bare line write: %.2f (bar: at most 2)\n", write / lineWrite);
        std::filesystem::remove(side.ordered->path.string() + ".written");
        std::filesystem::remove(side.ordered->path.string() + ".lines");
    }
    std::printf("read of 100000 / read of 10000: %.2f in draw order, %.2f not in draw order (bar: at most 11)\n",
                read[1] / read[0], shuffled[1] / shuffled[0]);
    benchmark::Shutdown();
    return 0;
}
