#include "ProgramRun.h"

#include "AppMenuBar.h"
#include "GuiScript.h"
#include "ProgramRegistration.h"
#include "ShellGlobals.h"
#include "Timer.h"
#include "TopView.h"
#include "Verdapp.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::uint16_t ExitCommand = 1108;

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
