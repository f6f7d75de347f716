#include "Folders.h"

#include "FilePaths.h"
#include "PaletteMode.h"
#include "Settings.h"
#include "SystemServices.h"

#include <array>
#include <cstdlib>
#include <unistd.h>

namespace {

enum class Folder
{
    Program,
    Bin,
    BinCD,
    Models,
    TwoD,
    Bitmap,
    Texture,
    PlantTexture,
    DB,
    Sound,
    Backdrop,
    Samples,
    SmallPhotos,
    LargePhotos,
    HouseTexture,
    PlantTextureCD,
    AddOn,
    Count
};

struct FolderRule
{
    const char* key;  // in the main group; none for the program folder
    Folder base;      // the default is this folder's getter...
    const char* tail; // ...followed by this
    bool byPalette;   // PaletteSubdir follows, configured or not
};

// One row per folder, in the order of Folder.
constexpr FolderRule Rules[] = {
    {nullptr, Folder::Program, "", false},
    {"BinDir", Folder::Program, "bin/", false},
    {"BinCDDir", Folder::Program, "binCD/", false},
    {"ModelsDir", Folder::Bin, "Models/", false},
    {"2DDir", Folder::Bin, "2D/", false},
    {"BitmapDir", Folder::Bin, "Bitmap/", false},
    {"TextureDir", Folder::Bin, "textures/", false},
    {"PlantTextureDir", Folder::Bin, "Cache/", true},
    {"DBDir", Folder::BinCD, "", false},
    {"SoundDir", Folder::BinCD, "Sounds/", false},
    {"BackdropDir", Folder::BinCD, "backdrop/", false},
    {"SamplesDir", Folder::BinCD, "Samples/", false},
    {"SmallPhotosDir", Folder::BinCD, "photos/200pixel/", false},
    {"LargePhotosDir", Folder::BinCD, "photos/440pixel/", false},
    {"HouseTextureDir", Folder::BinCD, "HouseTXR/", false},
    {"PlantTextureCDDir", Folder::BinCD, "PTexCD/", true},
    {"addOnDir", Folder::AddOn, nullptr, false},
};
static_assert(std::size(Rules) == static_cast<std::size_t>(Folder::Count));

std::array<std::string, static_cast<std::size_t>(Folder::Count)> TheKeptFolders;
std::string TheKeptAddOnPath;

// Whether the program could write into the folder, or make it: the nearest existing folder on the
// way to it decides.
bool IsWritable(std::string folder)
{
    while (!folder.empty()) {
        if (::access(folder.c_str(), F_OK) == 0)
            return ::access(folder.c_str(), W_OK) == 0;
        std::size_t cut = folder.find_last_of('/', folder.size() >= 2 ? folder.size() - 2 : 0);
        if (cut == std::string::npos)
            return false;
        folder.resize(cut + 1);
    }
    return false;
}

// The texture cache is written by the program; an installed tree that it cannot write into sends
// the cache to the user's cache folder instead.
std::string DefaultCacheFolder(const std::string& inTree)
{
    if (IsWritable(inTree))
        return inTree;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string base = cache && *cache ? std::string(cache) : std::string(home && *home ? home : ".") + "/.cache";
    return FilePaths::WithTrailingSeparator(base) + "verdalis/Cache/";
}

// A folder the program writes the user's own data into: in the tree when the program may write
// there, else below the user's data folder.
std::string DefaultDataFolder(const std::string& inTree, const std::string& name)
{
    if (IsWritable(inTree))
        return inTree;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = data && *data ? std::string(data) : std::string(home && *home ? home : ".") + "/.local/share";
    return FilePaths::WithTrailingSeparator(base) + "verdalis/" + name;
}

std::string GetFolder(Folder folder)
{
    std::string& kept = TheKeptFolders[static_cast<std::size_t>(folder)];
    if (!kept.empty())
        return kept;
    const FolderRule& rule = Rules[static_cast<std::size_t>(folder)];
    std::string value;
    if (folder == Folder::Program) {
        value = FilePaths::ProgramDir();
    } else {
        value = FilePaths::WithTrailingSeparator(ReadSetting(MainSettingsGroup, rule.key));
        if (value.empty() && rule.tail) {
            value = GetFolder(rule.base) + rule.tail;
            if (folder == Folder::PlantTexture)
                value = DefaultCacheFolder(value);
        }
        if (rule.byPalette)
            value += PaletteSubdir();
    }
    kept = value;
    return value;
}

} // namespace

std::string ProgramDir() { return GetFolder(Folder::Program); }
std::string GetBinDir() { return GetFolder(Folder::Bin); }
std::string GetBinCDDir() { return GetFolder(Folder::BinCD); }
std::string GetModelsDir() { return GetFolder(Folder::Models); }
std::string Get2DDir() { return GetFolder(Folder::TwoD); }
std::string GetBitmapDir() { return GetFolder(Folder::Bitmap); }
std::string GetTextureDir() { return GetFolder(Folder::Texture); }
std::string GetPlantTextureDir() { return GetFolder(Folder::PlantTexture); }
std::string GetDBDir() { return GetFolder(Folder::DB); }
std::string GetSoundDir() { return GetFolder(Folder::Sound); }
std::string GetBackdropDir() { return GetFolder(Folder::Backdrop); }
std::string GetSamplesDir() { return GetFolder(Folder::Samples); }
std::string GetSmallPhotosDir() { return GetFolder(Folder::SmallPhotos); }
std::string GetLargePhotosDir() { return GetFolder(Folder::LargePhotos); }
std::string GetHouseTextureDir() { return GetFolder(Folder::HouseTexture); }
std::string GetPlantTextureCDDir() { return GetFolder(Folder::PlantTextureCD); }
std::string GetAddOnDir() { return GetFolder(Folder::AddOn); }

std::string GetCustomPlantDir()
{
    const std::string installation = FilePaths::WithTrailingSeparator(ReadSetting(MainSettingsGroup, "path"));
    if (!installation.empty())
        return installation + "custom/";
    return DefaultDataFolder(ProgramDir() + "custom/", "custom/");
}

std::string PaletteSubdir()
{
    return ThePaletteMode != 0 ? "Pal/" : "NoPal/";
}

std::string AddOnPath()
{
    if (TheKeptAddOnPath == "-1")
        return {};
    if (!TheKeptAddOnPath.empty())
        return TheKeptAddOnPath;
    const int count = SettingsKeyCount(AddOnPathSettingsGroup);
    if (count == 0) {
        TheKeptAddOnPath = "-1";
        return {};
    }
    std::string path;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            path += ';';
        path += ReadSetting(AddOnPathSettingsGroup, "addonpath" + std::to_string(i));
    }
    TheKeptAddOnPath = path;
    return path;
}

void ResetFolderCaches()
{
    for (std::string& kept : TheKeptFolders)
        kept.clear();
    TheKeptAddOnPath.clear();
    ResetSearchPaths();
    ResetSettingsCache();
}
