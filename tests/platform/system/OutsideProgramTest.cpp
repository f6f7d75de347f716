// Outside programs: found along $PATH or by their path, and started detached with their arguments
// whole.
#include "OutsideProgram.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

std::string MakeOutsideProgramScript(const ScratchFolder& folder, const std::string& name,
                                     const std::string& body, bool executable)
{
    const std::string path = folder / name;
    ScratchFolder::WriteText(path, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, executable ? std::filesystem::perms::owner_all
                                                  : std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
    return path;
}

} // namespace

// fails if a program is found where it cannot run (a folder, a file that is not executable, the
// current folder of an empty $PATH entry), or not found where it can
TEST(OutsideProgramTest, FindsExecutableFilesAlongThePathOnly)
{
    ScratchFolder bin;
    ScratchFolder other;
    const std::string tool = MakeOutsideProgramScript(bin, "printit", "exit 0\n", true);
    MakeOutsideProgramScript(bin, "readonly", "exit 0\n", false);
    std::filesystem::create_directory(bin / "folder");
    MakeOutsideProgramScript(other, "elsewhere", "exit 0\n", true);
    ScopedEnv path("PATH", "::" + bin.Path() + ":/usr/bin:/bin");
    struct Case
    {
        std::string program;
        std::string found;
    };
    const Case cases[] = {
        {"printit", tool},
        {"readonly", ""},
        {"folder", ""},
        {"elsewhere", ""},
        {other / "elsewhere", other / "elsewhere"},
        {bin / "readonly", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutsideProgram::Find(c.program), c.found) << c.program;
    EXPECT_FALSE(OutsideProgram::Start("no-such-program-here", {"x"}));
}

// fails if the program does not run on its own with each argument whole, blanks and quotes included
TEST(OutsideProgramTest, StartsTheProgramWithItsArgumentsWhole)
{
    ScratchFolder folder;
    const std::string out = folder / "out.txt";
    const std::string script = MakeOutsideProgramScript(
        folder, "echoargs",
        "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$OUT.part\"\nmv \"$OUT.part\" \"$OUT\"\n", true);
    ScopedEnv target("OUT", out);
    ASSERT_TRUE(OutsideProgram::Start(script, {"-d", "My Printer", "it's \"here\""}));
    // The program runs detached: its file appears when it is done.
    for (int i = 0; i < 2000 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ScratchFolder::ReadText(out), "[-d][My Printer][it's \"here\"]");
}

TEST(OutsideProgramTest, AStarterTakesEveryStart)
{
    std::string seen;
    OutsideProgram::SetStarter([&](const std::string& program, const std::vector<std::string>& arguments) {
        seen = program + ":" + std::to_string(arguments.size());
        return false;
    });
    EXPECT_FALSE(OutsideProgram::Start("lp", {"a", "b"}));
    EXPECT_EQ(seen, "lp:2");
    OutsideProgram::SetStarter({});
}
