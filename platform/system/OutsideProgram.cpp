#include "OutsideProgram.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

OutsideProgram::Starter TheOutsideProgramStarter;

bool IsOutsideProgramFile(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0 && ::access((path + "/.").c_str(), F_OK) != 0;
}

// The program runs under a shell that puts it in the background and ends at once: waiting for the
// shell leaves no finished child behind, and the program outlives the call.
bool SpawnDetached(const std::string& path, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{"sh", "-c", "\"$0\" \"$@\" </dev/null >/dev/null 2>&1 &", path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string OutsideProgram::Find(const std::string& program)
{
    if (program.empty())
        return {};
    if (program.find('/') != std::string::npos)
        return IsOutsideProgramFile(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = folders.find(':');
        std::string folder(folders.substr(0, colon));
        // An empty entry would be the current folder, where no program of the system lives.
        if (!folder.empty()) {
            const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + program;
            if (IsOutsideProgramFile(candidate))
                return candidate;
        }
        if (colon == std::string_view::npos)
            return {};
        folders.remove_prefix(colon + 1);
    }
}

bool OutsideProgram::Start(const std::string& program, const std::vector<std::string>& arguments)
{
    if (TheOutsideProgramStarter)
        return TheOutsideProgramStarter(program, arguments);
    const std::string path = Find(program);
    return !path.empty() && SpawnDetached(path, arguments);
}

void OutsideProgram::SetStarter(Starter starter)
{
    TheOutsideProgramStarter = std::move(starter);
}
