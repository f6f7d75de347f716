#include "TextureCache.h"

#include "Application.h"
#include "AtomicFileWriter.h"
#include "FileBytes.h"
#include "FilePaths.h"
#include "Folders.h"
#include "MainWindow.h"
#include "ModelFiles.h"
#include "PaletteMode.h"
#include "ProgressWindow.h"
#include "Settings.h"
#include "ShellGlobals.h"
#include "WaitPointer.h"

#include "Texture.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* TextureCacheMessage = "Optimizing Textures....";
constexpr int TextureCacheDefaultSize = 80;
// The library's texture names fit a buffer of 256 bytes with its terminating zero.
constexpr std::size_t TextureCacheNameLimit = 255;

bool IsTextureCacheFileName(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".rwt";
}

// The cache folder of the other palette mode: the cache folder's sibling "Pal" or "NoPal".
std::string OtherPaletteCacheFolder(const std::string& cache)
{
    return FilePaths::Absolute(cache + "../" + (ThePaletteMode != 0 ? "NoPal" : "Pal")) + "/";
}

bool IsSameCacheFolder(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

void ShowTextureCacheProgress(float percent)
{
    if (TheProgressWindow != nullptr) {
        TheProgressWindow->SetPercent(percent);
        TheProgressWindow->NextFrame();
    }
}

void LetCacheEventsRun()
{
    if (Application* app = Application::Get())
        app->RescheduleWhenDue(false);
}

} // namespace

int TextureCacheSizeSetting(int fallback)
{
    const std::string text = ReadSetting(MainSettingsGroup, cacheSize);
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t'))
        ++first;
    int n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    // A key that holds no number would otherwise read as 0 and empty the whole cache.
    if (ec != std::errc() || end == first)
        return fallback;
    return n;
}

std::vector<std::string> TextureFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (IsTextureCacheFileName(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void TrimTextureFolder(const std::string& folder, int keep)
{
    WaitPointer wait;
    const std::vector<std::string> names = TextureFilesIn(folder);
    const std::size_t kept = keep > 0 ? std::size_t(keep) : 0;
    for (std::size_t i = kept; i < names.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(FilePaths::WithTrailingSeparator(folder) + names[i], ec);
    }
}

void CopyTexturesToCache(const std::string& source, const std::string& target, int count)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(source, ec) || !std::filesystem::is_directory(target, ec))
        return;
    ProgressWindow progress(TheMainWindow, TextureCacheMessage, &ProgressWindow::BuildPictures);
    progress.Show();
    progress.Start();
    WaitPointer wait;
    const std::string from = FilePaths::WithTrailingSeparator(source);
    const std::string to = FilePaths::WithTrailingSeparator(target);
    int copied = 0;
    for (const std::string& name : TextureFilesIn(source)) {
        std::string bytes;
        // A file that cannot be read or written is passed over; the old copy in the cache stays.
        if (FileBytes::Read(from + name, bytes))
            AtomicFileWriter::WriteFile(to + name, bytes);
        if (copied > 0)
            LetCacheEventsRun();
        ++copied;
        // Every file is copied, also those the cache holds already: the figure stops at 100.
        const float percent = count > 0 ? std::min(100.0f, float(copied) / float(count) * 100.0f) : 100.0f;
        ShowTextureCacheProgress(percent);
    }
    progress.Stop();
}

bool CountCacheableTexture(r3d::Texture* texture, int* count)
{
    if (texture != nullptr && texture->Test() && count != nullptr)
        ++*count;
    return true;
}

bool WriteTextureToCache(r3d::Texture* texture, TextureCacheWrite* write)
{
    if (texture == nullptr || write == nullptr || write->remaining <= 0 || !texture->Test())
        return true;
    const std::string& name = texture->Name();
    if (name.size() <= TextureCacheNameLimit && FilePaths::IsPlainName(name)) {
        // A file that cannot be written is told by its beep and still counts against the budget.
        WriteTextureFile(FilePaths::WithTrailingSeparator(write->folder) + name + ".rwt", texture);
        LetCacheEventsRun();
        --write->remaining;
    }
    if (write->total > 0)
        ShowTextureCacheProgress(float(write->remaining) / float(write->total) * 100.0f);
    return true;
}

void UpdateTextureCache()
{
    WaitPointer wait;
    const int size = TextureCacheSizeSetting(TextureCacheDefaultSize);
    if (size == -1)
        return;
    const std::string cache = FilePaths::WithTrailingSeparator(FilePaths::Absolute(GetPlantTextureDir()));
    std::error_code ec;
    std::filesystem::create_directories(cache, ec);
    const std::string other = OtherPaletteCacheFolder(cache);
    const std::string cd = FilePaths::Resolve(GetPlantTextureCDDir());
    // A cache set to the CD folder would trim away the textures it is filled from.
    if (IsSameCacheFolder(cache, cd))
        return;

    TrimTextureFolder(other, 0);
    if (!ReadSetting(MainSettingsGroup, cacheFill).empty()) {
        const int inCache = int(TextureFilesIn(cache).size());
        const int onCd = int(TextureFilesIn(cd).size());
        if (inCache < onCd)
            CopyTexturesToCache(cd, cache, onCd - inCache);
        return;
    }

    int loaded = 0;
    r3d::Texture::ForAll([&loaded](r3d::Texture* t) { return CountCacheableTexture(t, &loaded); });
    TrimTextureFolder(cache, size - loaded);
    ProgressWindow progress(TheMainWindow, TextureCacheMessage, &ProgressWindow::BuildPictures);
    progress.Show();
    progress.Start();
    TextureCacheWrite write{cache, size, size};
    r3d::Texture::ForAll([&write](r3d::Texture* t) { return WriteTextureToCache(t, &write); });
    progress.Stop();
}
