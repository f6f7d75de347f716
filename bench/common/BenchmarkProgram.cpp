#include "BenchmarkProgram.h"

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

namespace {

constexpr std::uint16_t ExitCommand = 1108;

std::map<std::string, double> FiguresOf(const std::string& text)
{
    std::map<std::string, double> figures;
    std::stringstream in(text);
    std::string name;
    double value;
    while (in >> name >> value)
        figures[name] = value;
    return figures;
}

} // namespace

void RunProgram(const std::function<void()>& step)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR, 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdalis-bench-program-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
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

std::map<std::string, double> RunApart(const std::function<std::map<std::string, double>()>& measure)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string text;
        for (const auto& [name, value] : measure())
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
    return FiguresOf(text);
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
    return FiguresOf(text);
}

std::vector<int> ListOf(const char* variable, std::vector<int> fallback, int least)
{
    const char* s = std::getenv(variable);
    if (s == nullptr)
        return fallback;
    std::vector<int> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        if (std::atoi(item.c_str()) >= least)
            out.push_back(std::atoi(item.c_str()));
    return out.empty() ? fallback : out;
}
