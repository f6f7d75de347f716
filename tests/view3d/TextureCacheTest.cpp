// The texture cache on disk: which files a trim keeps, what the write and the fill put there, what
// the other palette mode's folder loses, and the Texture Cache Optimisation dialog that sets it.
#include "TextureCache.h"
#include "Folders.h"
#include "GuiScript.h"
#include "ModelFiles.h"
#include "PaletteMode.h"
#include "ProgramResources.h"
#include "RecordingSoundSink.h"
#include "ResourceRegistry.h"
#include "ScopedEnv.h"
#include "ScratchFolder.h"
#include "Settings.h"
#include "SoundService.h"
#include "TextureCacheDialog.h"

#include "RenderLibrary.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class TextureCacheFixture : public ::testing::Test
{
protected:
    TextureCacheFixture()
        : tree_("VERDALIS_PROGRAM_DIR", VERDALIS_TREE_DIR), ini_("VERDALIS_INI", scratch / "ZEL.INI")
    {
    }
    void SetUp() override
    {
        GuiScript::Reset();
        ThePaletteMode = 0;
        ResetFolderCaches();
        ResourceRegistry::Clear();
        RegisterProgramResources();
        SoundService::SetBeepSink(&beeps);
        r3d::RenderLibrary::Open();
        WriteSetting(MainSettingsGroup, "PlantTextureDir", scratch / "cache");
        WriteSetting(MainSettingsGroup, "PlantTextureCDDir", scratch / "cd");
        cache = scratch / "cache/NoPal/";
        other = scratch / "cache/Pal/";
        cd = scratch / "cd/NoPal/";
    }
    void TearDown() override
    {
        r3d::RenderLibrary::Close();
        SoundService::SetBeepSink(nullptr);
        ResourceRegistry::Clear();
        ResetFolderCaches();
        EXPECT_EQ(GuiScript::PendingAnswers(), 0u);
        GuiScript::Reset();
    }

    // A texture of the library by that name; flagged, it passes the library's test as a texture read
    // from a texture file does.
    static r3d::Texture* Loaded(const std::string& name, bool flagged = true)
    {
        r3d::Texture* t =
            r3d::Texture::Create(name, 2, 2, {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u});
        t->SetFlag(flagged ? 1 : 0);
        return t;
    }
    // count texture files named <prefix>000.rwt and on in the folder, written as the program writes them.
    static void Files(const std::string& folder, const std::string& prefix, int count)
    {
        std::filesystem::create_directories(folder);
        for (int i = 0; i < count; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "%03d", i);
            const std::string name = prefix + number;
            r3d::Texture* t = Loaded(name);
            WriteTextureFile(folder + name + ".rwt", t);
            r3d::Texture::Destroy(t);
        }
    }
    static std::set<std::string> Names(const std::string& folder)
    {
        const std::vector<std::string> files = TextureFilesIn(folder);
        return {files.begin(), files.end()};
    }

    ScratchFolder scratch;
    RecordingSoundSink beeps;
    std::string cache, other, cd;

private:
    ScopedEnv tree_;
    ScopedEnv ini_;
};

// fails if the trim keeps the wrong number of old files, the write ignores its budget or writes
// textures the library's test refuses, or the other palette mode's cache is left full
TEST_F(TextureCacheFixture, TrimAndWriteKeepTheSetNumberOfFiles)
{
    struct Case
    {
        const char* size; // "cacheSize", or null for none
        int oldFiles;
        int expectOld;     // old files still there
        int expectWritten; // of the three loaded textures
    };
    const Case cases[] = {
        {nullptr, 85, 77, 3}, // 80 less the three loaded
        {"10", 20, 7, 3},
        {"2", 20, 0, 2}, // fewer than the loaded: every old file goes, two of three are written
        {"0", 20, 0, 0},
        {"-5", 20, 0, 0},
        {"abc", 85, 77, 3}, // no number: the default, never an empty cache
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(scratch / "cache");
        Files(cache, "old", c.oldFiles);
        Files(other, "pal", 4);
        if (c.size)
            WriteSetting(MainSettingsGroup, cacheSize, c.size);
        else
            DeleteSetting(MainSettingsGroup, cacheSize);
        Loaded("new_a");
        Loaded("new_b");
        Loaded("new_c");
        Loaded("surface", false);
        UpdateTextureCache();
        const std::set<std::string> names = Names(cache);
        int old = 0, written = 0;
        for (const std::string& n : names) {
            old += n.rfind("old", 0) == 0;
            written += n.rfind("new_", 0) == 0;
        }
        const std::string what = c.size ? c.size : "absent";
        EXPECT_EQ(old, c.expectOld) << what;
        EXPECT_EQ(written, c.expectWritten) << what;
        EXPECT_EQ(names.count("surface.rwt"), 0u) << what << ": a texture the test refuses is not cached";
        EXPECT_TRUE(Names(other).empty()) << what << ": the other palette mode's cache is emptied";
        if (c.expectOld > 0) {
            EXPECT_EQ(names.count("old000.rwt"), 1u) << what << ": the first by name are kept";
        }
        r3d::Texture::DestroyAll();
    }
}

// fails if a written cache entry is not a texture file the plant loader can read back
TEST_F(TextureCacheFixture, AWrittenEntryReadsBackAsItsTexture)
{
    r3d::Texture* t = r3d::Texture::Create("p_q__s_t", 2, 1, {0xFF112233u, 0xFF445566u});
    t->SetFlag(1);
    UpdateTextureCache();
    r3d::Texture::Destroy(t);
    r3d::Texture* back = ReadTextureFile(cache + "p_q__s_t.rwt");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "p_q__s_t");
    EXPECT_EQ(back->Texels(), (std::vector<std::uint32_t>{0xFF112233u, 0xFF445566u}));
    EXPECT_EQ(beeps.beeps, 0) << "written in this palette mode";
}

// fails if a texture whose name could lead out of the cache folder is written, or uses up the budget
TEST_F(TextureCacheFixture, NamesThatAreNoPlainFileNamesAreNotWritten)
{
    WriteSetting(MainSettingsGroup, cacheSize, "1");
    Loaded("");
    Loaded("../escaped");
    Loaded(std::string(256, 'x'));
    Loaded("plain");
    UpdateTextureCache();
    EXPECT_EQ(Names(cache), std::set<std::string>{"plain.rwt"});
    EXPECT_FALSE(std::filesystem::exists(scratch / "cache/escaped.rwt"));
}

// fails if the cache that is off touches any folder, even the other palette mode's
TEST_F(TextureCacheFixture, ACacheThatIsOffTouchesNoFolder)
{
    WriteSetting(MainSettingsGroup, cacheSize, "-1");
    Files(other, "pal", 3);
    Loaded("new_a");
    UpdateTextureCache();
    EXPECT_EQ(Names(other).size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(cache));
}

// fails if the fill copies when the cache already holds as many files as the CD, copies fewer than all
// of them when it lacks some, or leaves the other palette mode's files
TEST_F(TextureCacheFixture, FillCopiesTheWholeCdFolderWhenTheCacheLacksFiles)
{
    WriteSetting(MainSettingsGroup, cacheFill, "TRUE");
    WriteSetting(MainSettingsGroup, cacheSize, "5"); // no part in the fill
    Files(cd, "cd", 120);
    Files(cache, "cd", 30);
    Files(other, "pal", 2);
    Loaded("new_a");
    UpdateTextureCache();
    EXPECT_EQ(Names(cache).size(), 120u);
    EXPECT_EQ(Names(cache), Names(cd));
    EXPECT_TRUE(Names(other).empty());
    EXPECT_EQ(ScratchFolder::ReadText(cache + "cd119.rwt"), ScratchFolder::ReadText(cd + "cd119.rwt"));

    std::filesystem::remove_all(cd);
    Files(cd, "cd", 100);
    Files(cd, "fresh", 1);
    UpdateTextureCache();
    EXPECT_EQ(Names(cache).count("fresh000.rwt"), 0u)
        << "a cache of 120 files takes nothing from a CD of 101";
}

// fails if a cache folder set to the CD folder itself trims away the textures it is filled from
TEST_F(TextureCacheFixture, ACacheFolderThatIsTheCdFolderIsLeftAlone)
{
    WriteSetting(MainSettingsGroup, "PlantTextureDir", scratch / "cd");
    ResetFolderCaches();
    WriteSetting(MainSettingsGroup, cacheSize, "0");
    Files(cd, "cd", 6);
    Files(scratch / "cd/Pal/", "pal", 2);
    UpdateTextureCache();
    EXPECT_EQ(Names(cd).size(), 6u);
    EXPECT_EQ(Names(scratch / "cd/Pal/").size(), 2u);
}

TEST_F(TextureCacheFixture, TheTrimKeepsOnlyTextureFiles)
{
    Files(cache, "t", 3);
    ScratchFolder::WriteText(cache + "notes.txt", "keep");
    ScratchFolder::WriteText(cache + "UPPER.RWT", "");
    std::filesystem::create_directories(cache + "folder.rwt");
    EXPECT_EQ(TextureFilesIn(cache),
              (std::vector<std::string>{"UPPER.RWT", "t000.rwt", "t001.rwt", "t002.rwt"}));
    TrimTextureFolder(cache, 1);
    EXPECT_EQ(TextureFilesIn(cache), std::vector<std::string>{"UPPER.RWT"});
    EXPECT_TRUE(std::filesystem::exists(cache + "notes.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(cache + "folder.rwt"));
    TrimTextureFolder(scratch / "missing/", 0); // passed over
}

// The dialog's state on opening from the settings, and what OK writes back.
class TextureCacheDialogFixture : public TextureCacheFixture
{
};

// fails if the dialog opens in a state its settings do not say, or with the field or the box usable
// where they mean nothing
TEST_F(TextureCacheDialogFixture, OpensInTheStateOfTheSettings)
{
    struct Case
    {
        const char* size;
        const char* fill;
        bool on;
        std::int64_t value;
        bool fieldEnabled, boxEnabled, boxChecked;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, 50, true, true, false}, {"120", nullptr, true, 120, true, true, false},
        {"120", "TRUE", true, 120, false, true, true},   {"-1", nullptr, false, 0, false, false, false},
        {"-1", "yes", false, 0, false, false, true},
    };
    for (const Case& c : cases) {
        for (auto [key, value] : {std::pair{cacheSize, c.size}, std::pair{cacheFill, c.fill}}) {
            if (value)
                WriteSetting(MainSettingsGroup, key, value);
            else
                DeleteSetting(MainSettingsGroup, key);
        }
        TextureCacheDialog dialog(nullptr);
        const std::string what = std::string(c.size ? c.size : "-") + "/" + (c.fill ? c.fill : "-");
        EXPECT_EQ(dialog.onButton.IsChecked(), c.on) << what;
        EXPECT_EQ(dialog.offButton.IsChecked(), !c.on) << what;
        EXPECT_EQ(dialog.countField.GetValue(), c.value) << what;
        EXPECT_EQ(dialog.countField.IsEnabled(), c.fieldEnabled) << what;
        EXPECT_EQ(dialog.countLabel.IsEnabled(), c.fieldEnabled) << what;
        EXPECT_EQ(dialog.allTexturesBox.IsEnabled(), c.boxEnabled) << what;
        EXPECT_EQ(dialog.allTexturesBox.IsChecked(), c.boxChecked) << what;
    }
}

// fails if Off, On and the box do not enable what they leave meaningful, or OK writes other settings
// than the dialog shows
TEST_F(TextureCacheDialogFixture, OkWritesWhatTheDialogShowsAndCancelNothing)
{
    WriteSetting(MainSettingsGroup, cacheSize, "120");
    {
        TextureCacheDialog dialog(nullptr);
        dialog.allTexturesBox.Check(true);
        dialog.allTexturesBox.Click();
        EXPECT_FALSE(dialog.countField.IsEnabled());
        dialog.offButton.Check(true);
        dialog.offButton.Click();
        EXPECT_FALSE(dialog.allTexturesBox.IsEnabled());
        dialog.onButton.Check(true);
        dialog.onButton.Click();
        EXPECT_TRUE(dialog.allTexturesBox.IsEnabled());
        EXPECT_FALSE(dialog.countField.IsEnabled()) << "the box is still checked";
        dialog.allTexturesBox.Check(false);
        dialog.allTexturesBox.Click();
        EXPECT_TRUE(dialog.countField.IsEnabled());
        dialog.countField.SetValue(7);
        GuiScript::AnswerDialog(0,
                                [](ModalDialog& d) { static_cast<TextureCacheDialog&>(d).okButton.Click(); });
        EXPECT_EQ(dialog.Execute(), 1);
    }
    EXPECT_EQ(ReadSetting(MainSettingsGroup, cacheSize), "7");
    EXPECT_EQ(ReadSetting(MainSettingsGroup, cacheFill), "");

    {
        TextureCacheDialog dialog(nullptr);
        dialog.offButton.Check(true);
        dialog.offButton.Click();
        dialog.allTexturesBox.Check(true);
        GuiScript::AnswerDialog(0,
                                [](ModalDialog& d) { static_cast<TextureCacheDialog&>(d).okButton.Click(); });
        dialog.Execute();
    }
    EXPECT_EQ(ReadSetting(MainSettingsGroup, cacheSize), "-1");
    EXPECT_EQ(ReadSetting(MainSettingsGroup, cacheFill), "TRUE");

    {
        TextureCacheDialog dialog(nullptr);
        dialog.onButton.Check(true);
        dialog.onButton.Click();
        dialog.allTexturesBox.Check(false);
        GuiScript::AnswerDialog(
            0, [](ModalDialog& d) { static_cast<TextureCacheDialog&>(d).cancelButton.Click(); });
        EXPECT_EQ(dialog.Execute(), 0);
    }
    EXPECT_EQ(ReadSetting(MainSettingsGroup, cacheSize), "-1") << "Cancel writes nothing";
    EXPECT_EQ(ReadSetting(MainSettingsGroup, cacheFill), "TRUE");
}

} // namespace
