#include "IniFile.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>


namespace {

const char* const Sample = "; settings of the program\n"
                           "[VERDAL2]\n"
                           "BinDir=/opt/verdalis/bin/\n"
                           "  units = Use Metric Units  \n"
                           "Quickstart=\n"
                           "\n"
                           "[VERDAL ADDON PATH]\n"
                           "ADDONPATH1=/media/cd/addon/\n"
                           "ADDONPATH2=\n"
                           "# hand-written note\n"
                           "[Development]\n"
                           "Debug=\"1\"\n";

} // namespace

TEST(IniFileTest, GroupsAndKeysMatchWithoutRegardToCase)
{
    IniFile ini;
    ini.Parse(Sample);
    struct Case
    {
        const char* group;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"VERDAL2", "BinDir", "/opt/verdalis/bin/"},
        {"verdal2", "BINDIR", "/opt/verdalis/bin/"},
        {"Verdal2", "UNITS", "Use Metric Units"}, // blanks around key and value dropped
        {"verdal addon path", "addonpath1", "/media/cd/addon/"},
        {"DEVELOPMENT", "debug", "1"}, // quotes around a value dropped
        {"VERDAL2", "Quickstart", ""},  // present but empty: not the fallback
        {"VERDAL2", "Last", "fallback"},
        {"Nowhere", "BinDir", "fallback"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.Read(c.group, c.key, "fallback"), c.expected) << c.group << " " << c.key;
    EXPECT_EQ(ini.KeyCount("verdal addon PATH"), 2);
    EXPECT_EQ(ini.KeyCount("VERDAL2"), 3);
    EXPECT_EQ(ini.KeyCount("Nowhere"), 0);
    EXPECT_TRUE(ini.Contains("verdal2", "QUICKSTART"));
    EXPECT_FALSE(ini.Contains("Development", "BinDir")); // a key belongs to its own group only
}

TEST(IniFileTest, FileWrittenAndReadBackUnchanged)
{
    ScratchFolder folder;
    std::string path = folder / "ZEL.INI";
    ScratchFolder::WriteText(path, Sample);
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ScratchFolder::ReadText(path), Sample);
}

// fails if a change rewrites lines it did not touch, or puts a new key outside its group
TEST(IniFileTest, ChangesKeepEveryOtherLineInPlace)
{
    IniFile ini;
    ini.Parse(Sample);
    EXPECT_TRUE(ini.Write("verdal2", "UNITS", "Use Imperial Units"));
    EXPECT_TRUE(ini.Write("VERDAL2", "Last", "/home/me/My Garden.YRD"));
    EXPECT_TRUE(ini.Delete("Verdal Addon Path", "addonpath2"));
    EXPECT_FALSE(ini.Delete("Verdal Addon Path", "addonpath9"));
    EXPECT_TRUE(ini.Write("VERDAL ADDON DB", "DBCOUNT", "1"));
    EXPECT_EQ(ini.Text(), "; settings of the program\n"
                          "[VERDAL2]\n"
                          "BinDir=/opt/verdalis/bin/\n"
                          "units=Use Imperial Units\n"
                          "Quickstart=\n"
                          "Last=/home/me/My Garden.YRD\n"
                          "\n"
                          "[VERDAL ADDON PATH]\n"
                          "ADDONPATH1=/media/cd/addon/\n"
                          "# hand-written note\n"
                          "[Development]\n"
                          "Debug=\"1\"\n"
                          "\n"
                          "[VERDAL ADDON DB]\n"
                          "DBCOUNT=1\n");
}

TEST(IniFileTest, ValuesSurviveAWriteAndAReadOfTheFile)
{
    struct Case
    {
        const char* value;
        const char* readBack;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"  padded  ", "  padded  "},
        {"\"quoted\"", "\"quoted\""},
        {"a=b;c", "a=b;c"},
        {"two\nlines\r", "two lines "}, // a value never breaks the file's lines
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ASSERT_TRUE(ini.Write("G", "k", c.value));
        IniFile again;
        again.Parse(ini.Text());
        EXPECT_EQ(again.Read("g", "K"), c.readBack);
        EXPECT_EQ(again.KeyCount("G"), 1);
    }
}

TEST(IniFileTest, RefusesNamesTheFileCannotHold)
{
    IniFile ini;
    for (const char* key : {"", "a=b", " lead", "line\nbreak", "[x", ";x"})
        EXPECT_FALSE(ini.Write("G", key, "v")) << key;
    for (const char* group : {"", "a]b", "two\nlines"})
        EXPECT_FALSE(ini.Write(group, "k", "v")) << group;
    EXPECT_EQ(ini.Text(), "");
}

TEST(IniFileTest, SavingMakesTheFolderAndAMissingFileReadsEmpty)
{
    ScratchFolder folder;
    std::string path = folder / "config/verdalis/ZEL.INI";
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.KeyCount("VERDAL2"), 0);
    ASSERT_TRUE(ini.Write("VERDAL2", "Quickstart", "No Show"));
    std::string error;
    ASSERT_TRUE(ini.Save(&error)) << error;
    EXPECT_EQ(ScratchFolder::ReadText(path), "[VERDAL2]\nQuickstart=No Show\n");
}

// fails if a line ending in two carriage returns keeps one in its value, which the file written back
// loses, so that the setting changes on its way through a save
TEST(IniFileTest, WindowsLineEndsAreRead)
{
    IniFile ini;
    ini.Parse("[VERDAL2]\r\r\nunits=Use Metric Units\r\nLast=/home/a.YRD\r\r\n");
    EXPECT_EQ(ini.Read("VERDAL2", "units"), "Use Metric Units");
    EXPECT_EQ(ini.Read("VERDAL2", "Last"), "/home/a.YRD");
    IniFile again;
    again.Parse(ini.Text());
    EXPECT_EQ(again.Read("VERDAL2", "Last"), "/home/a.YRD");
    EXPECT_EQ(again.KeyCount("VERDAL2"), 2);
}

TEST(IniFileTest, LocationFollowsTheEnvironment)
{
    ScopedEnv home("HOME", "/home/gardener");
    {
        ScopedEnv ini("VERDALIS_INI", "/tmp/x/test.ini");
        EXPECT_EQ(IniFile::DefaultPath(), "/tmp/x/test.ini");
    }
    ScopedEnv ini("VERDALIS_INI", nullptr);
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(IniFile::DefaultPath(), "/tmp/config/verdalis/ZEL.INI");
    }
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(IniFile::DefaultPath(), "/home/gardener/.config/verdalis/ZEL.INI");
}
