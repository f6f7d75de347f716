#include "ModelPackaging.h"

#include "Application.h"
#include "Clump.h"
#include "FileDialog.h"
#include "FilePaths.h"
#include "MessBox.h"
#include "ModelFiles.h"
#include "SoundService.h"
#include "TextModelReader.h"
#include "Material.h"
#include "Texture.h"
#include "TextureTags.h"
#include "WinBits.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

bool EndsWithNoCase(const std::string& name, const std::string& suffix)
{
    if (name.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - std::ptrdiff_t(suffix.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The names of the folder's files ending so (without regard to case), in name order.
std::vector<std::string> FilesEnding(const std::string& dir, const std::string& suffix)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWithNoCase(name, suffix) && it->is_regular_file(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Stem(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The folder a dialog chose, absolute, with its separator; empty when cancelled.
std::string ChooseFolder(const std::string& title)
{
    Window* parent = Application::Get() ? Application::Get()->GetAppWindow() : nullptr;
    FileDialog dialog(parent, FileDialogMode::Folder);
    dialog.SetText(title);
    if (dialog.Execute() != 1)
        return {};
    return FilePaths::WithTrailingSeparator(FilePaths::Absolute(dialog.GetPath()));
}

bool AskYes(const std::string& title, const std::string& text)
{
    Window* parent = Application::Get() ? Application::Get()->GetAppWindow() : nullptr;
    MessBox box(parent, WB_YES_NO | WB_DEF_YES, title, text);
    return box.Execute() == RET_YES;
}

class BusyPointer
{
public:
    BusyPointer()
    {
        if (Application* app = Application::Get())
            app->EnterWait();
    }
    ~BusyPointer()
    {
        if (Application* app = Application::Get())
            app->LeaveWait();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A texture the text names that the layer could not find reads as the stand-in "invalid", and the model
// would show that instead of its surface.
bool NamesTextureNotFound(r3d::Clump& clump)
{
    bool missing = false;
    clump.ForAllClumps([&](r3d::Clump* c) {
        for (const r3d::Clump::Polygon& p : c->Polygons())
            if (p.material && p.material->GetTexture() == r3d::Texture::Invalid())
                missing = true;
        return !missing;
    });
    return missing;
}

} // namespace

int PackageModelFolder(const std::string& sourceDir, const std::string& destDir, std::vector<std::string>* failures)
{
    const std::string from = FilePaths::WithTrailingSeparator(sourceDir);
    const std::string to = FilePaths::WithTrailingSeparator(destDir);
    int written = 0;
    for (const std::string& name : FilesEnding(from, ".rwx")) {
        std::string error;
        r3d::Clump* clump = r3d::TextModelReader::ReadFile(from + name, &error);
        if (!clump) {
            if (failures)
                failures->push_back(from + name + ": " + error);
            continue;
        }
        if (failures && NamesTextureNotFound(*clump))
            failures->push_back(from + name + ": a texture it names is in none of the texture folders");
        WriteModelFile(to + Stem(name) + ".rwb", clump);
        r3d::Clump::Destroy(clump);
        ++written;
    }
    return written;
}

int PackageTextureFolder(const std::string& sourceDir, const std::string& destDir)
{
    const std::string from = FilePaths::WithTrailingSeparator(sourceDir);
    const std::string to = FilePaths::WithTrailingSeparator(destDir);
    int written = 0;
    for (const std::string& name : FilesEnding(from, "t.bmp")) {
        const std::string stem = Stem(name);
        r3d::Texture* texture = r3d::Texture::ReadBmp(from + name, stem);
        if (!texture)
            continue;
        const std::string maskName = MaskFileName(name);
        if (!maskName.empty()) {
            if (const std::optional<std::string> maskPath = FilePaths::Find(from + maskName)) {
                if (r3d::Texture* mask = r3d::Texture::ReadBmpMask(*maskPath, Stem(maskName))) {
                    texture->SetMask(*mask);
                    r3d::Texture::Destroy(mask);
                }
            }
        }
        WriteTextureFile(to + stem + ".rwt", texture);
        r3d::Texture::Destroy(texture);
        ++written;
    }
    return written;
}

int MeasureMaskFolder(const std::string& dir, std::FILE* out)
{
    const std::string from = FilePaths::WithTrailingSeparator(dir);
    int measured = 0;
    for (const std::string& name : FilesEnding(from, "m.bmp")) {
        float left = 0, top = 0, right = 0, bottom = 0;
        if (!MaskBitmapBounds(from + name, &left, &top, &right, &bottom))
            continue;
        ++measured;
        if (out)
            std::fprintf(out, "%s  %.4f %.4f %.4f %.4f  (%.0f %.0f %.0f %.0f of 127)\n", name.c_str(), double(left),
                         double(top), double(right), double(bottom), double(left) * 127, double(top) * 127,
                         double(right) * 127, double(bottom) * 127);
    }
    return measured;
}

void PackageModelsAndTextures()
{
    if (AskYes("Models", "Do you wish to package models?")) {
        const std::string dir = ChooseFolder("Model Directory");
        if (!dir.empty()) {
            BusyPointer busy;
            SetModelTagFlag(AskYes("tags", "Save the tags (only for window in vdl)?"));
            PackageModelFolder(dir, dir);
            SetModelTagFlag(false);
        }
        SoundService::Beep();
    }
    if (AskYes("Textures", "Do you wish to package textures?")) {
        Window* parent = Application::Get() ? Application::Get()->GetAppWindow() : nullptr;
        MessBox(parent, WB_OK, "Note", "Note that you need to package textures in both 256 color & 16 bit color.")
            .Execute();
        const std::string dir = ChooseFolder("Texture Directory");
        if (!dir.empty()) {
            BusyPointer busy;
            PackageTextureFolder(dir, dir);
        }
        SoundService::Beep();
    }
}

void MeasureMaskBounds()
{
    const std::string dir = ChooseFolder("");
    if (dir.empty())
        return;
    BusyPointer busy;
    MeasureMaskFolder(dir, stdout);
}
