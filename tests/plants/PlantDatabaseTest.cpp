// Opening the plant database: its first line must be the program's version line.
#include "GuiScript.h"
#include "MessBox.h"
#include "ScratchFolder.h"
#include "ZELPlantDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(PlantDatabase, HeaderLineDecidesWhetherTheFileIsLoaded)
{
    struct Case
    {
        const char* name;
        const char* text; // null: no such file
        short answer;     // to the question, when one is asked
        bool opens;
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, 0, false, "Couldn't open database.  Is the CD inserted?"},
        {"empty", "", 0, false, "Reading of database aborted due to error in header"},
        {"right", "Verdalis 2.0\n0\nheader\n", 0, true, nullptr},
        {"right with CR LF", "Verdalis 2.0\r\n0\r\n", 0, true, nullptr},
        {"old, loaded anyway", "Verdalis 1.0\n0\n", RET_OK, true, "Attempt to load obsolete (or corrupt) database.\nProceed anyway?"},
        {"old, declined", "Verdalis 2.0 beta\n0\n", RET_CANCEL, false,
         "Attempt to load obsolete (or corrupt) database.\nProceed anyway?"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string path = folder / "plants.db";
        if (c.text)
            ScratchFolder::WriteText(path, c.text);
        GuiScript::Reset();
        if (c.message)
            GuiScript::AnswerMessageBox(c.answer);
        ZELPlantDatabase database;
        EXPECT_EQ(database.Open(path), c.opens) << c.name;
        EXPECT_EQ(database.IsOpen(), c.opens) << c.name;
        if (c.message) {
            ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u) << c.name;
            EXPECT_EQ(GuiScript::MessageBoxes()[0].kind, "ErrorBox") << c.name;
            EXPECT_EQ(GuiScript::MessageBoxes()[0].text, c.message) << c.name;
        } else {
            EXPECT_TRUE(GuiScript::MessageBoxes().empty()) << c.name;
        }
    }
    GuiScript::Reset();
}

TEST(PlantDatabase, OnlyTheFirst255CharactersOfTheHeaderCount)
{
    const std::string header = "Verdalis 2.0";
    for (const std::string& text : {header + std::string(300, ' ') + "\n", header + "\r\n", std::string(255, 'x') + "\r\n",
                                    std::string(256, 'x') + "\r\n", std::string(1000, 'y')}) {
        std::istringstream in(text + "0\n");
        std::string read;
        ASSERT_TRUE(ZELPlantDatabase::ReadHeaderLine(in, read));
        std::string expected = text.substr(0, text.find('\n'));
        if (!expected.empty() && expected.back() == '\r')
            expected.pop_back();
        EXPECT_EQ(read, expected.substr(0, 255));
        std::string next;
        EXPECT_EQ(std::getline(in, next) ? next : "<end>", text.find('\n') == std::string::npos ? "<end>" : "0")
            << "the whole line is read, nothing spills into the next";
    }
    std::istringstream empty("");
    std::string read;
    EXPECT_FALSE(ZELPlantDatabase::ReadHeaderLine(empty, read));
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERDALIS_UNDER_ASAN 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(VERDALIS_UNDER_ASAN)
// fails if the header line is read whole into memory: a damaged file of one endless line must not
// take the memory its size asks for. Run in a child whose memory is capped.
TEST(PlantDatabase, AnEndlessHeaderLineIsReadInBoundedMemory)
{
    ScratchFolder folder;
    const std::string path = folder / "plants.db";
    ScratchFolder::WriteText(path, "");
    std::filesystem::resize_file(path, std::uintmax_t{160} << 20); // one line of NUL bytes, no end
    const pid_t child = ::fork();
    if (child == 0) {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{64} << 20);
        ::setrlimit(RLIMIT_AS, &limit);
        GuiScript::Reset();
        GuiScript::AnswerMessageBox(RET_CANCEL);
        ZELPlantDatabase database;
        try {
            const bool opened = database.Open(path);
            std::_Exit(!opened && GuiScript::MessageBoxes().size() == 1 ? 0 : 1);
        } catch (...) {
            std::_Exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

TEST(PlantDatabase, TheInstallTreesDatabaseOpens)
{
    GuiScript::Reset();
    ZELPlantDatabase database;
    EXPECT_TRUE(database.Open(std::string(VERDALIS_TREE_DIR) + "/binCD/plants.db"));
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

} // namespace
