// Writes and reads back design bodies of 10,000 and 100,000 objects (a third line objects, a third
// outlines of 8 points, a third pictures, all with notes) through a real file, and reads the same
// file's lines with std::getline alone. Prints reading against bare line reading, and the cost of
// 100,000 objects against 10,000. Times are the process's CPU time, which other work on a shared
// machine does not stretch.
#include "DesignRecords.h"
#include "EditCommands.h"
#include "GuiScript.h"
#include "ItemKinds.h"
#include "PlanViewKinds.h"
#include "PlantKinds.h"
#include "ZELObjectList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string FixtureRecord(const std::string& design, const std::string& firstLine)
{
    const std::size_t start = design.find(firstLine);
    const std::size_t body = design.find('\n', start) + 1;
    return design.substr(body, design.find("\n>\n", start) + 3 - body);
}

// A body of n records in draw order, as the program writes them: the outlines, the lines, the pictures.
std::string MakeBody(int n)
{
    std::ifstream in(std::string(VERDALIS_FIXTURES_DIR) + "/design-body-of-every-base.yrd", std::ios::binary);
    const std::string design{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::pair<const char*, std::string> kinds[] = {
        {"Lawn", FixtureRecord(design, "0\tLawn")},
        {"Kennel", FixtureRecord(design, "2\tKennel")},
        {"Spa", FixtureRecord(design, "3\tSpa")},
    };
    std::string body;
    int id = 0;
    for (const auto& [name, record] : kinds) {
        const std::size_t notes = record.find("\tNOTES:\t") + 8;
        const std::size_t noteEnd = record.find('\n', notes);
        for (int i = 0; i < n / 3 + (id % 3 < n % 3 ? 1 : 0) && id < n; ++i, ++id)
            body += std::to_string(id) + "\t" + name + "\n" + record.substr(0, notes) + "notes of object " +
                    std::to_string(id) + ", kept with the design" + record.substr(noteEnd);
    }
    return body;
}

struct BodyFile
{
    std::filesystem::path path;
    explicit BodyFile(int n)
        : path(std::filesystem::temp_directory_path() / ("verdalis-bench-" + std::to_string(n) + ".yrd"))
    {
        std::istringstream in(MakeBody(n));
        ReadObjectRecords(in, true);
        std::ofstream out(path, std::ios::binary);
        WriteObjectRecords(out);
    }
    ~BodyFile() { std::filesystem::remove(path); }
};

double ReadBody(const BodyFile& file)
{
    DeleteAllObjects();
    const double start = CpuSeconds();
    std::ifstream in(file.path, std::ios::binary);
    if (!ReadObjectRecords(in, false))
        std::abort();
    return CpuSeconds() - start;
}

double WriteBody(const BodyFile& file)
{
    const double start = CpuSeconds();
    std::ofstream out(file.path, std::ios::binary);
    if (!WriteObjectRecords(out))
        std::abort();
    out.close();
    return CpuSeconds() - start;
}

double ReadLines(const BodyFile& file)
{
    const double start = CpuSeconds();
    std::ifstream in(file.path, std::ios::binary);
    std::string line;
    std::size_t count = 0;
    while (std::getline(in, line))
        count += line.size();
    benchmark::DoNotOptimize(count);
    return CpuSeconds() - start;
}

void BM_Read(benchmark::State& state)
{
    BodyFile file(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(ReadBody(file));
    DeleteAllObjects();
}

void BM_Write(benchmark::State& state)
{
    BodyFile file(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(WriteBody(file));
    DeleteAllObjects();
}

void BM_GetlineOnly(benchmark::State& state)
{
    BodyFile file(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(ReadLines(file));
    DeleteAllObjects();
}

BENCHMARK(BM_Read)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineOnly)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    RegisterPlanViewKinds();
    RegisterPlantKinds();
    RegisterItemKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The least of many runs: on a shared machine the other work only ever adds time. The sizes take
    // turns, so that a busy spell falls on both alike, and an untimed read of the same size goes
    // before each timed one, so that a read follows work of its own size.
    double read[2] = {1e9, 1e9};
    double lines[2] = {1e9, 1e9};
    double write[2] = {1e9, 1e9};
    const int sizes[2] = {10000, 100000};
    const BodyFile small(sizes[0]);
    const BodyFile large(sizes[1]);
    const BodyFile* files[2] = {&small, &large};
    for (int run = 0; run < 15; ++run)
        for (int i = 0; i < 2; ++i) {
            ReadBody(*files[i]);
            read[i] = std::min(read[i], ReadBody(*files[i]));
            write[i] = std::min(write[i], WriteBody(*files[i]));
            lines[i] = std::min(lines[i], ReadLines(*files[i]));
        }
    DeleteAllObjects();
    for (int i = 0; i < 2; ++i)
        std::printf("%d objects: read %.1f ms, write %.1f ms, getline alone %.1f ms\n", sizes[i], read[i] * 1e3,
                    write[i] * 1e3, lines[i] * 1e3);
    std::printf("read / getline alone: %.2f at 10000 objects, %.2f at 100000 (bar: at most 3)\n", read[0] / lines[0],
                read[1] / lines[1]);
    std::printf("read of 100000 / read of 10000: %.2f (bar: at most 11)\n", read[1] / read[0]);
    benchmark::Shutdown();
    return 0;
}
