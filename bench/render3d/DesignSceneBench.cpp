// The 3D view of a large design, through the whole program: the largest sample garden tiled to 10,000 and
// 100,000 objects (TiledDesign.h) and written as a design file, opened by the plan view, and shown in 3D by
// the main window's command, which builds the scene from the design's real objects (their kinds, their
// models by tag, their plants and textures) and draws its first frame. Each run is a process of its own,
// so that the first build is cold (no model or texture read yet) and its memory its own; the sizes and
// thread counts take turns over the rounds. Prints, as medians of the rounds with their least and
// greatest:
//   - the design's open (read and first plan paint) and the first switch to 3D (build and first frame),
//     apart from warm rebuilds; first build 100k / 10k (bar 11) and first build / open at 100k (bar 2);
//   - a frame from the design's camera against the same frame drawn from a scene holding only the
//     clumps in view (bar 1.3), and a frame looking at the empty sky against a frame of an empty scene
//     (bar 3);
//   - the peak memory in 3D against the memory with the design open in the plan view (bar 2.5);
//   - our frame against Mesa's llvmpipe drawing the same scene, culling its own objects by their bounds
//     (bar 0.6), and the share of pixels in which the two pictures differ.
// QT_SCALE_FACTOR=2 draws the frames as on a screen scaled 2, at four times the pixels.
// VERDALIS_BENCH_ROUNDS sets the rounds (3), VERDALIS_BENCH_THREADS the thread counts (1,4),
// VERDALIS_BENCH_SIZES the sizes (10000,100000). `bench_designscene --write N path` writes the tiled
// design of N objects and nothing else (for a walk through it in the program).
#include "BenchmarkSettings.h"
#include "BenchmarkSpread.h"
#include "DesignSceneRun.h"
#include "ProgramRun.h"
#include "TiledDesign.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The tiled design written by the program in a process of its own.
bool WriteDesignApart(int objects, const std::string& path)
{
    return RunApart([&] { return WriteDesignOf(objects, path); });
}

// One run in a process of its own; its figures come back as "name value" lines through a pipe.
std::map<std::string, double> MeasureApart(int objects, int threads, const std::string& design)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::map<std::string, double> figures = MeasureDesignScene(objects, threads, design);
        std::string text;
        for (const auto& [name, value] : figures)
            text += name + " " + std::to_string(value) + "\n";
        const char* p = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            const ssize_t n = write(fds[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= std::size_t(n);
        }
        close(fds[1]);
        std::fflush(stdout);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return FiguresOfText(text);
}

std::string Key(int objects, int threads)
{
    return std::to_string(objects) + "/" + std::to_string(threads);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        const bool written = WriteDesignOf(std::atoi(argv[2]), argv[3]);
        std::printf("%s\n", written ? "written" : "not written");
        return written ? 0 : 1;
    }
    const std::vector<int> sizes = NumbersFrom("VERDALIS_BENCH_SIZES", {10000, 100000});
    const std::vector<int> threadCounts = NumbersFrom("VERDALIS_BENCH_THREADS", {1, 4});
    const int rounds = NumbersFrom("VERDALIS_BENCH_ROUNDS", {3}).front();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdalis-bench-designscene-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::map<int, std::string> designs;
    for (int n : sizes) {
        designs[n] = (folder / ("tiled-" + std::to_string(n) + ".yr1")).string();
        if (!WriteDesignApart(n, designs[n])) {
            std::fprintf(stderr, "the tiled design of %d objects could not be written\n", n);
            return 1;
        }
    }
    // Every figure of every run, by size and thread count.
    std::map<std::string, std::map<std::string, std::vector<double>>> runs;
    for (int round = 0; round < rounds; ++round)
        for (int threads : threadCounts)
            for (int n : sizes) {
                const std::map<std::string, double> figures = MeasureApart(n, threads, designs[n]);
                std::printf("round %d, %d objects, %d threads:", round + 1, n, threads);
                for (const auto& [name, value] : figures) {
                    runs[Key(n, threads)][name].push_back(value);
                    std::printf(" %s %.4g", name.c_str(), value);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
    std::filesystem::remove_all(folder);

    auto figure = [&](int n, int threads, const std::string& name) {
        return SpreadOf(runs[Key(n, threads)][name]);
    };
    // A ratio of two figures of each run (so that both halves saw the same load), or of one figure of two
    // kinds of run taken in the same round.
    auto ratioOf = [](const std::vector<double>& a, const std::vector<double>& b) {
        std::vector<double> r;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (b[i] > 0)
                r.push_back(a[i] / b[i]);
        return SpreadOf(r);
    };
    auto ratio = [&](int n, int threads, const std::string& top, const std::string& bottom) {
        return ratioOf(runs[Key(n, threads)][top], runs[Key(n, threads)][bottom]);
    };
    auto across = [&](int threads, const std::string& name, int top, int bottom) {
        return ratioOf(runs[Key(top, threads)][name], runs[Key(bottom, threads)][name]);
    };
    auto row = [](const char* what, const Spread& s, const char* unit, const char* bar) {
        std::printf("  %-58s %10.3f %-3s (least %.3f, most %.3f, %d runs)%s%s\n", what, s.median, unit, s.min, s.max,
                    s.count, bar[0] ? "  bar: " : "", bar);
    };
    std::printf("\nmedians of %d rounds (the sizes and thread counts taking turns, each run a process of its own):\n",
                rounds);
    for (int threads : threadCounts)
        for (int n : sizes) {
            std::printf("%d objects, %d threads (%d clumps in the scene, %d drawn from the design's camera; a picture of "
                        "%d x %d pixels at a pixel ratio of %.3g):\n",
                        n, threads, int(figure(n, threads, "clumps").median), int(figure(n, threads, "drawnClumps").median),
                        int(figure(n, threads, "imageWidth").median), int(figure(n, threads, "imageHeight").median),
                        figure(n, threads, "pixelRatio").median);
            row("design open (read and first plan paint)", figure(n, threads, "openMs"), "ms", "");
            row("first switch to 3D (cold scene build and first frame)", figure(n, threads, "firstBuildMs"), "ms", "");
            row("warm rebuild (build and frame)", figure(n, threads, "rebuildMs"), "ms", "");
            row("first build / design open", ratio(n, threads, "firstBuildMs", "openMs"), "",
                n >= 100000 ? "at most 2" : "");
            row("frame from the design's camera", figure(n, threads, "frameMs"), "ms", "");
            row("frame of a scene of only the clumps in view", figure(n, threads, "inViewFrameMs"), "ms", "");
            row("frame / frame of only the clumps in view", ratio(n, threads, "frameMs", "inViewFrameMs"), "",
                "at most 1.3");
            row("frame looking at the empty sky", figure(n, threads, "skyFrameMs"), "ms", "");
            row("frame of an empty scene", figure(n, threads, "emptyFrameMs"), "ms", "");
            row("sky frame / empty scene frame", ratio(n, threads, "skyFrameMs", "emptyFrameMs"), "", "at most 3");
            row("memory with the design open in the plan view", figure(n, threads, "planRssMiB"), "MiB", "");
            row("peak memory in 3D", figure(n, threads, "peakRssMiB"), "MiB", "");
            row("peak memory in 3D / memory in the plan view", ratio(n, threads, "peakRssMiB", "planRssMiB"), "",
                "at most 2.5");
            row("Mesa llvmpipe frame, culling its own objects", figure(n, threads, "mesaFrameMs"), "ms", "");
            row("ours / Mesa (turn about)", ratio(n, threads, "oursAgainstMesaMs", "mesaFrameMs"), "", "at most 0.6");
            row("pixels that differ from Mesa's picture (any channel by more than 16)",
                figure(n, threads, "mesaDifferPercent"), "%", "");
        }
    if (sizes.size() >= 2)
        for (int threads : threadCounts)
            row(("first build " + std::to_string(sizes.back()) + " / " + std::to_string(sizes.front()) + ", " +
                 std::to_string(threads) + " threads")
                    .c_str(),
                across(threads, "firstBuildMs", sizes.back(), sizes.front()), "", "at most 11");
    return 0;
}
