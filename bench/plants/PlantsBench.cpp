// Loads the install tree's plants.db, and a database ten times larger made from it, through the
// plant database as the program opens it, and reads the same files' lines with std::getline alone.
// Prints loading against bare line reading, and the larger database's load against the real one's.
// Then searches the larger database with every criterion set, against a bare scan that upper-cases
// each record's four names and looks for the same name in them.
// Times are the process's CPU time, which other work on a shared machine does not stretch.
#include "GuiScript.h"
#include "PlantNameMatch.h"
#include "ZELPlantDatabase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

const std::string RealDatabase = std::string(VERDALIS_TREE_DIR) + "/binCD/plants.db";

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real records copied `copies` times, each copy with plant indices of its own; the names of the
// copies' generic records are changed, so that every generic name is still found once.
std::string ScaledDatabase(int copies)
{
    std::istringstream in(ReadText(RealDatabase));
    std::string header;
    std::vector<std::string> records;
    std::string line;
    for (int i = 0; i < 3 && std::getline(in, line); ++i)
        header += line + "\n";
    while (std::getline(in, line))
        records.push_back(line);
    std::string text = header;
    for (int copy = 0; copy < copies; ++copy)
        for (const std::string& record : records) {
            const std::size_t tab = record.find('\t');
            std::string rest = record.substr(tab);
            if (copy > 0)
                for (std::size_t at; (at = rest.find("Generic ")) != std::string::npos;)
                    rest.replace(at, 8, "Copied " + std::to_string(copy) + " ");
            text += std::to_string(std::stoi(record.substr(0, tab)) + copy * 100000) + rest + "\n";
        }
    return text;
}

struct DatabaseFile
{
    std::string path;
    explicit DatabaseFile(int copies)
        : path((std::filesystem::temp_directory_path() /
                ("verdalis-bench-plants-" + std::to_string(::getpid()) + "-" + std::to_string(copies) + ".db"))
                   .string())
    {
        std::ofstream(path, std::ios::binary) << ScaledDatabase(copies);
    }
    ~DatabaseFile() { std::filesystem::remove(path); }
};

// Opens the database into an instance that held it before, as the program's reload does.
double Load(ZELPlantDatabase& database, const std::string& path)
{
    const double start = CpuSeconds();
    if (!database.Open(path))
        std::abort();
    benchmark::DoNotOptimize(database.RecordCount());
    return CpuSeconds() - start;
}

double ReadLines(const std::string& path)
{
    const double start = CpuSeconds();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::size_t count = 0;
    while (std::getline(in, line))
        count += line.size();
    benchmark::DoNotOptimize(count);
    return CpuSeconds() - start;
}

// Every criterion, each wide enough that most records pass it, so that the search tests them all.
ZELPlantRecord EveryCriterion(const std::string& name)
{
    ZELPlantRecord c;
    c.plantIndex = -1;
    c.genus = name;
    c.defaultHeight = 0.1f;
    c.matureHeight = 500;
    c.defaultWidth = 0.1f;
    c.matureWidth = 500;
    c.kind = 0x3f;
    c.sun = 7;
    c.foliage = 3;
    c.zones = 0x7ff;
    c.bloomSeason = 0xfff;
    c.flowerColours = 0x7ff;
    c.noFlowers = 1;
    c.column21Bits = 0xffffffff;
    c.use = 0x1ffff;
    c.shape = 0xffff;
    c.features = 0x7f;
    c.landscapeColour = 0xf;
    c.soil = 0x1f;
    c.gardenType = 0x3ff;
    c.column25Bits = 0xffffffff;
    c.column29Bits = 0xffffffff;
    c.customMark = 0;
    return c;
}

const std::string SearchedName = "a";

double SearchAll(const ZELPlantDatabase& database)
{
    const ZELPlantRecord criteria = EveryCriterion(SearchedName);
    const double start = CpuSeconds();
    ZELPlantIndexList found;
    database.Search(&found, &criteria);
    benchmark::DoNotOptimize(found.Count());
    return CpuSeconds() - start;
}

// What a search cannot do with less: each record's names upper-cased and searched for the name.
double BareNameScan(const ZELPlantDatabase& database)
{
    const std::string wanted = UpperPlantName(SearchedName);
    const double start = CpuSeconds();
    std::size_t found = 0;
    for (int r = 0; r < database.RecordCount(); ++r) {
        const ZELPlantRecord& record = *database.GetRecord(unsigned(r));
        for (const PlantText* name : {&record.genus, &record.variety, &record.species, &record.commonName})
            if (name->has_value() && UpperPlantName(**name).find(wanted) != std::string::npos) {
                ++found;
                break;
            }
    }
    benchmark::DoNotOptimize(found);
    return CpuSeconds() - start;
}

void BM_Load(benchmark::State& state)
{
    const DatabaseFile file(int(state.range(0)));
    ZELPlantDatabase database;
    for (auto _ : state)
        state.SetIterationTime(Load(database, file.path));
}

void BM_GetlineOnly(benchmark::State& state)
{
    const DatabaseFile file(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(ReadLines(file.path));
}

BENCHMARK(BM_Load)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetlineOnly)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    // No add-ons: the settings file of the benchmark is one that does not exist.
    setenv("VERDALIS_INI", "/nonexistent/verdalis-bench/ZEL.INI", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The least of many runs: on a shared machine the other work only ever adds time. The sizes take
    // turns, so that a busy spell falls on both alike.
    const DatabaseFile small(1);
    const DatabaseFile large(10);
    const std::string* paths[2] = {&small.path, &large.path};
    double load[2] = {1e9, 1e9};
    double lines[2] = {1e9, 1e9};
    ZELPlantDatabase databases[2];
    for (int run = 0; run < 15; ++run)
        for (int i = 0; i < 2; ++i) {
            load[i] = std::min(load[i], Load(databases[i], *paths[i]));
            lines[i] = std::min(lines[i], ReadLines(*paths[i]));
        }
    std::printf("plants.db: load %.2f ms, getline alone %.2f ms; ten times larger: load %.2f ms, getline alone %.2f ms\n",
                load[0] * 1e3, lines[0] * 1e3, load[1] * 1e3, lines[1] * 1e3);
    std::printf("load / getline alone: %.2f for plants.db, %.2f ten times larger (bar: at most 3)\n",
                load[0] / lines[0], load[1] / lines[1]);
    std::printf("load ten times larger / load of plants.db: %.2f (bar: at most 11)\n", load[1] / load[0]);

    double search = 1e9;
    double scan = 1e9;
    for (int run = 0; run < 15; ++run) {
        search = std::min(search, SearchAll(databases[1]));
        scan = std::min(scan, BareNameScan(databases[1]));
    }
    std::printf("%d records: search of every criterion %.2f ms, bare name scan %.2f ms\n",
                databases[1].RecordCount(), search * 1e3, scan * 1e3);
    std::printf("search / bare name scan: %.2f (bar: at most 3)\n", search / scan);
    if (GuiScript::MessageBoxes().size() != 0)
        std::printf("note: %zu messages were shown while loading\n", GuiScript::MessageBoxes().size());
    benchmark::Shutdown();
    return 0;
}
