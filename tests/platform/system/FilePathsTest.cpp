#include "FilePaths.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"
#include "TemporaryFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>


TEST(FilePathsTest, ProgramDirIsTheExecutablesFolderUnlessOverridden)
{
    {
        ScopedEnv none("VERDALIS_PROGRAM_DIR", nullptr);
        std::string dir = FilePaths::ProgramDir();
        ASSERT_FALSE(dir.empty());
        EXPECT_EQ(dir.back(), '/');
        EXPECT_TRUE(std::filesystem::exists(dir + "test_system")) << dir;
    }
    ScopedEnv set("VERDALIS_PROGRAM_DIR", "/opt/verdalis");
    EXPECT_EQ(FilePaths::ProgramDir(), "/opt/verdalis/");
}

TEST(FilePathsTest, JoinTurnsBackslashFoldersIntoPaths)
{
    struct Case
    {
        const char* folder;
        const char* relative;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/v/", "bin\\Models\\", "/opt/v/bin/Models/"},
        {"/opt/v", "ARTWORK\\buttons\\psprev.bmp", "/opt/v/ARTWORK/buttons/psprev.bmp"},
        {"/opt/v/", "\\minimal\\tree.rwb", "/opt/v/minimal/tree.rwb"},
        {"", "Sounds\\eagle.wav", "Sounds/eagle.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilePaths::Join(c.folder, c.relative), c.expected);
}

TEST(FilePathsTest, FindTriesTheExactPathThenEachPartWithoutCase)
{
    ScratchFolder folder;
    ScratchFolder::WriteText(folder / "artwork/Buttons/PSPREV.BMP", "x");
    ScratchFolder::WriteText(folder / "bin/Models/tree.rwb", "exact");
    ScratchFolder::WriteText(folder / "bin/models/TREE.RWB", "other case");
    const std::string base = folder.Path();
    EXPECT_EQ(FilePaths::Find(base + "ARTWORK/buttons/psprev.bmp"), base + "artwork/Buttons/PSPREV.BMP");
    // An exact match wins over a folder that differs only in case.
    EXPECT_EQ(FilePaths::Find(base + "bin/Models/tree.rwb"), base + "bin/Models/tree.rwb");
    // Of two that match without case, the first in byte order, every time.
    EXPECT_EQ(FilePaths::Find(base + "BIN/MODELS/Tree.Rwb"), base + "bin/Models/tree.rwb");
    EXPECT_EQ(FilePaths::Find(base + "Artwork/"), base + "artwork/");
    EXPECT_FALSE(FilePaths::Find(base + "artwork/missing.bmp"));
    EXPECT_EQ(FilePaths::Resolve(base + "artwork/missing.bmp"), base + "artwork/missing.bmp");
}

// fails if a name from a data file is looked for along $PATH or leads out of its folders
TEST(FilePathsTest, SearchGoesThroughTheFoldersInOrderAndNowhereElse)
{
    ScratchFolder folder;
    ScratchFolder::WriteText(folder / "cd/PRONOUNC/acer.wav", "first");
    ScratchFolder::WriteText(folder / "addon/acer.wav", "second");
    ScratchFolder::WriteText(folder / "addon/betula.wav", "only here");
    ScratchFolder::WriteText(folder / "system/cornus.wav", "on the path");
    std::filesystem::create_directory(folder / "addon/Folder.wav");
    const std::string base = folder.Path();
    const std::string folders = base + "cd/PRONOUNC;;" + base + "addon/";
    ScopedEnv path("PATH", "/nonexistent:" + base + "system");
    EXPECT_EQ(FilePaths::Search("ACER.wav", folders), base + "cd/PRONOUNC/acer.wav");
    EXPECT_EQ(FilePaths::Search("betula.wav", folders), base + "addon/betula.wav");
    EXPECT_FALSE(FilePaths::Search("cornus.wav", folders)) << "never along $PATH";
    EXPECT_FALSE(FilePaths::Search("folder.wav", folders)); // a folder is not a file
    EXPECT_FALSE(FilePaths::Search("", folders));
    for (const char* outside : {"../system/cornus.wav", "..\\system\\cornus.wav", "PRONOUNC/acer.wav", "..", "."})
        EXPECT_FALSE(FilePaths::Search(outside, base + "cd;" + base + "addon")) << outside;
    EXPECT_FALSE(FilePaths::Search(base + "system/cornus.wav", folders)) << "an absolute name";
}

TEST(TemporaryFileTest, NamesAreUniqueAndTheirFilesExist)
{
    ScratchFolder folder;
    ScopedEnv tmp("TMPDIR", folder.Path());
    std::string a = TemporaryFile::MakeName("vd", ".bmp");
    std::string b = TemporaryFile::MakeName("vd", ".bmp");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind(folder.Path() + "vd", 0), 0u) << a;
    EXPECT_EQ(a.substr(a.size() - 4), ".bmp");
    EXPECT_TRUE(std::filesystem::exists(a));
    EXPECT_TRUE(std::filesystem::exists(b));
    EXPECT_EQ(TemporaryFile::CreateIn(folder / "missing", "x", ""), "");
}
