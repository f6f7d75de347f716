#include "Folders.h"
#include "ProgramTreeFixture.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace {

struct Getter
{
    const char* name;
    std::function<std::string()> get;
    const char* key;
};

const Getter Getters[] = {
    {"GetBinDir", GetBinDir, "BinDir"},
    {"GetBinCDDir", GetBinCDDir, "BinCDDir"},
    {"GetModelsDir", GetModelsDir, "ModelsDir"},
    {"Get2DDir", Get2DDir, "2DDir"},
    {"GetBitmapDir", GetBitmapDir, "BitmapDir"},
    {"GetTextureDir", GetTextureDir, "TextureDir"},
    {"GetPlantTextureDir", GetPlantTextureDir, "PlantTextureDir"},
    {"GetDBDir", GetDBDir, "DBDir"},
    {"GetSoundDir", GetSoundDir, "SoundDir"},
    {"GetBackdropDir", GetBackdropDir, "BackdropDir"},
    {"GetSamplesDir", GetSamplesDir, "SamplesDir"},
    {"GetSmallPhotosDir", GetSmallPhotosDir, "SmallPhotosDir"},
    {"GetLargePhotosDir", GetLargePhotosDir, "LargePhotosDir"},
    {"GetHouseTextureDir", GetHouseTextureDir, "HouseTextureDir"},
    {"GetPlantTextureCDDir", GetPlantTextureCDDir, "PlantTextureCDDir"},
    {"GetAddOnDir", GetAddOnDir, "addOnDir"},
};

const Getter& Find(const std::string& name)
{
    for (const Getter& g : Getters)
        if (g.name == name)
            return g;
    throw std::logic_error(name);
}

} // namespace

using FoldersTest = ProgramTreeFixture;

TEST_F(FoldersTest, DefaultsWithoutASettingsFile)
{
    const std::pair<const char*, const char*> expected[] = {
        {"GetBinDir", "bin/"},
        {"GetBinCDDir", "binCD/"},
        {"GetModelsDir", "bin/Models/"},
        {"Get2DDir", "bin/2D/"},
        {"GetBitmapDir", "bin/Bitmap/"},
        {"GetTextureDir", "bin/textures/"},
        {"GetPlantTextureDir", "bin/Cache/NoPal/"},
        {"GetDBDir", "binCD/"},
        {"GetSoundDir", "binCD/Sounds/"},
        {"GetBackdropDir", "binCD/backdrop/"},
        {"GetSamplesDir", "binCD/Samples/"},
        {"GetSmallPhotosDir", "binCD/photos/200pixel/"},
        {"GetLargePhotosDir", "binCD/photos/440pixel/"},
        {"GetHouseTextureDir", "binCD/HouseTXR/"},
        {"GetPlantTextureCDDir", "binCD/PTexCD/NoPal/"},
    };
    EXPECT_EQ(ProgramDir(), Program());
    for (const auto& [name, tail] : expected)
        EXPECT_EQ(Find(name).get(), Program() + tail) << name;
    EXPECT_EQ(GetAddOnDir(), "");
}

TEST_F(FoldersTest, TextureFoldersFollowThePaletteMode)
{
    ThePaletteMode = 1;
    EXPECT_EQ(PaletteSubdir(), "Pal/");
    EXPECT_EQ(GetPlantTextureDir(), Program() + "bin/Cache/Pal/");
    EXPECT_EQ(GetPlantTextureCDDir(), Program() + "binCD/PTexCD/Pal/");
    ThePaletteMode = 0;
    EXPECT_EQ(PaletteSubdir(), "NoPal/"); // not kept
}

// Every key configured, half of them without the trailing separator, in a group and keys spelt in
// another case.
TEST_F(FoldersTest, ConfiguredFoldersWinAndGetATrailingSeparator)
{
    std::string ini = "[verdal2]\n";
    int i = 0;
    for (const Getter& g : Getters) {
        std::string key = g.key;
        for (char& c : key)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ini += key + "=" + scratch / g.key + (i++ % 2 ? "/" : "") + "\n";
    }
    WriteIni(ini);
    ThePaletteMode = 1;
    for (const Getter& g : Getters) {
        std::string expected = scratch / g.key + "/";
        if (std::string(g.key).find("PlantTexture") == 0)
            expected += "Pal/"; // appended to a configured folder too
        EXPECT_EQ(g.get(), expected) << g.name;
    }
}

TEST_F(FoldersTest, DefaultsAreBuiltOnTheConfiguredBase)
{
    WriteIni("[VERDAL2]\nBinCDDir=/media/cdrom\nBinDir=/opt/verdalis/bin/\n");
    EXPECT_EQ(GetSamplesDir(), "/media/cdrom/Samples/");
    EXPECT_EQ(GetLargePhotosDir(), "/media/cdrom/photos/440pixel/");
    EXPECT_EQ(GetDBDir(), "/media/cdrom/");
    EXPECT_EQ(GetModelsDir(), "/opt/verdalis/bin/Models/");
    EXPECT_EQ(GetPlantTextureDir(), "/opt/verdalis/bin/Cache/NoPal/");
}

// fails if a getter reads the file again after its first use
TEST_F(FoldersTest, AFolderIsReadOnceUntilReset)
{
    WriteIni("[VERDAL2]\nBinDir=/first/\n");
    EXPECT_EQ(GetModelsDir(), "/first/Models/");
    WriteIni("[VERDAL2]\nBinDir=/second/\n");
    EXPECT_EQ(GetBinDir(), "/first/");
    EXPECT_EQ(GetModelsDir(), "/first/Models/");
    ResetFolderCaches();
    EXPECT_EQ(GetModelsDir(), "/second/Models/");
}

TEST_F(FoldersTest, AnUnsetAddOnFolderIsReadAgainUntilSet)
{
    EXPECT_EQ(GetAddOnDir(), "");
    WriteIni("[VERDAL2]\naddOnDir=/media/addon\n");
    EXPECT_EQ(GetAddOnDir(), "/media/addon/");
    WriteIni("[VERDAL2]\naddOnDir=/elsewhere\n");
    EXPECT_EQ(GetAddOnDir(), "/media/addon/");
}

TEST_F(FoldersTest, AddOnPathJoinsTheRegisteredFolders)
{
    struct Case
    {
        const char* ini;
        const char* path;
    };
    const Case cases[] = {
        {"[VERDAL ADDON PATH]\nADDONPATH1=/media/a/\naddonpath2=\n", "/media/a/;"},
        {"[Verdal Addon Path]\nAddOnPath2=/b/\nADDONPATH1=/a/\nADDONPATH3=/c/\n", "/a/;/b/;/c/"},
        // The count is of every key in the group; the keys are then read by number.
        {"[VERDAL ADDON PATH]\nADDONPATH1=/a/\nnote=x\n", "/a/;"},
        {"[VERDAL ADDON PATH]\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        WriteIni(c.ini);
        ResetFolderCaches();
        EXPECT_EQ(AddOnPath(), c.path) << c.ini;
    }
}

// fails if the "-1" mark is lost and an empty group is read at every call
TEST_F(FoldersTest, AddOnPathIsKeptIncludingAnEmptyOne)
{
    WriteIni("[VERDAL ADDON PATH]\nADDONPATH1=/a/\n");
    EXPECT_EQ(AddOnPath(), "/a/");
    WriteIni("[VERDAL ADDON PATH]\nADDONPATH1=/changed/\n");
    EXPECT_EQ(AddOnPath(), "/a/");

    ResetFolderCaches();
    WriteIni("");
    EXPECT_EQ(AddOnPath(), "");
    WriteIni("[VERDAL ADDON PATH]\nADDONPATH1=/late/\n");
    EXPECT_EQ(AddOnPath(), "");
    ResetFolderCaches();
    EXPECT_EQ(AddOnPath(), "/late/");
}

// fails if the custom plant folder is not below the installation folder the settings name (read
// at every call), not in the program's tree without one, or in a tree the program cannot write
// instead of the user's data folder
TEST_F(FoldersTest, TheCustomPlantFolderIsBelowTheInstallationFolder)
{
    EXPECT_EQ(GetCustomPlantDir(), Program() + "custom/");
    WriteIni("[VERDAL2]\npath=/opt/garden\n");
    EXPECT_EQ(GetCustomPlantDir(), "/opt/garden/custom/");
    WriteIni("[VERDAL2]\npath=/srv/verdalis/\n");
    EXPECT_EQ(GetCustomPlantDir(), "/srv/verdalis/custom/") << "read again, without a reset";

    // A tree below a folder that cannot be written: a read-only one where the test may make one,
    // the kernel's settings folder for the superuser, who writes into any other.
    WriteIni("");
    std::string unwritable = scratch / "locked";
    std::filesystem::create_directories(unwritable);
    std::filesystem::permissions(unwritable, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(unwritable.c_str(), W_OK) == 0)
        unwritable = "/proc/sys";
    if (::access(unwritable.c_str(), W_OK) != 0) {
        ScopedEnv program("VERDALIS_PROGRAM_DIR", unwritable + "/verdalis/");
        ScopedEnv data("XDG_DATA_HOME", scratch / "data");
        ResetFolderCaches();
        EXPECT_EQ(GetCustomPlantDir(), scratch / "data/verdalis/custom/");
    }
    std::filesystem::permissions(scratch / "locked", std::filesystem::perms::owner_all);
}
