#include "ProgramRun.h"

#include "AppMenuBar.h"
#include "GuiScript.h"
#include "ProgramRegistration.h"
#include "ShellGlobals.h"
#include "Timer.h"
#include "TopView.h"
#include "Verdapp.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint16_t ExitCommand = 1108;

} // namespace

void RunProgram(const std::function<void()>& step)
{
    setenv("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR, 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdalis-bench-program-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // A screen as large as a desktop's at a scale of 2 (the offscreen platform's own is 800 x 600):
    // the main window opens at its own size, cut to the screen only where it is larger, and the 3D
    // picture keeps its size at any QT_SCALE_FACTOR up to 2.
    std::ofstream(folder / "screen.json")
        << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2732, "height": 1536, "logicalDpi": 96,)"
        << R"( "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (folder / "screen.json").string()).c_str(), 0);
    std::ofstream(folder / "ZEL.INI") << "[VERDAL2]\nNoSplash=TRUE\nQuickstart=No Show\n";
    setenv("VERDALIS_INI", (folder / "ZEL.INI").string().c_str(), 1);
    GuiScript::SetTestMode(true);
    GuiScript::SetUnscriptedHandler([](const std::string&) {});
    RegisterProgramParts();
    Timer tick;
    tick.SetTimeout(50);
    tick.SetTimeoutHdl([&](Timer&) {
        step();
        if (auto* top = dynamic_cast<TopView*>(TheTopView))
            top->SetModified(false);
        if (TheMenuBar != nullptr)
            GuiScript::SendMenuChoice(*TheMenuBar, ExitCommand);
    });
    tick.Start();
    TheApp.Main({});
    std::filesystem::remove_all(folder);
}

bool RunApart(const std::function<bool()>& work)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const bool ok = work();
        std::fflush(stdout);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double StatusMiB(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    return 0;
}

void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::map<std::string, double> FiguresOfText(const std::string& text)
{
    std::map<std::string, double> figures;
    std::stringstream in(text);
    std::string name;
    double value;
    while (in >> name >> value)
        figures[name] = value;
    return figures;
}

std::map<std::string, double> FiguresOfCommand(const std::string& command)
{
    std::fflush(stdout);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return FiguresOfText(text);
}
