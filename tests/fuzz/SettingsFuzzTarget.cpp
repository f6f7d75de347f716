// The settings layer over the settings file: whatever text the file holds, every option reader and
// folder getter answers by its rule, a setting written reads back at once and after the file is read
// again, and no other setting changes on the way.
#include "Folders.h"
#include "Settings.h"
#include "TemporaryFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct Options
{
    bool printBitmap, stretch, noFreeMem, conserveOff, freeTextures, freeMaterials;
    bool quickstart, imperial, balloon, noSplash, debug;
    std::string last;
    bool operator==(const Options&) const = default;
};

Options ReadOptions()
{
    return {UsePrintBitmap3D(), PrintStretchAllowed3D(), NoFreeMem3D(),          ConserveMemoryDisabled(),
            FreeTextures3D(),   FreeMaterials3D(),       QuickstartShownSetting(), ImperialUnitsSetting(),
            BalloonHelpSetting(), NoSplashSetting(),     DebugMenuSetting(),      ReadSetting(MainSettingsGroup, "Last")};
}

std::string Folder()
{
    static const std::string folder = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : TemporaryFile::SystemFolder();
        std::string made = base + "/verdalis-fuzz-settings-" + std::to_string(::getpid());
        std::filesystem::create_directories(made + "/app");
        ::setenv("VERDALIS_INI", (made + "/ZEL.INI").c_str(), 1);
        ::setenv("VERDALIS_PROGRAM_DIR", (made + "/app").c_str(), 1);
        static std::string removed = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed, ec);
        });
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + "/ZEL.INI";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ResetFolderCaches();
    const Options before = ReadOptions();
    if (before.imperial != (ReadSetting(MainSettingsGroup, "units", "Use Imperial Units") == "Use Imperial Units"))
        std::abort();
    if (ReadSetting(MainSettingsGroup, "units", "fallback").empty())
        std::abort(); // an empty value gives the fallback
    for (const std::string& folder : {GetBinDir(), GetModelsDir(), GetSamplesDir(), GetPlantTextureDir(), GetDBDir()})
        if (folder.empty() || folder.back() != '/')
            std::abort();
    const std::string addOns = AddOnPath();
    if (!addOns.empty() && SettingsKeyCount(AddOnPathSettingsGroup) == 0)
        std::abort();

    // A change of one option leaves the others as they were, in this run and in the file.
    if (!WriteSetting(MainSettingsGroup, "units", before.imperial ? "Use Metric Units" : "Use Imperial Units"))
        return 0; // a file the settings layer may not write over
    Options expected = before;
    expected.imperial = !before.imperial;
    if (ReadOptions() != expected)
        std::abort();
    ResetSettingsCache();
    if (ReadOptions() != expected)
        std::abort();
    return 0;
}
