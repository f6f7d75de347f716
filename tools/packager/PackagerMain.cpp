// The packager of the install tree's 3D data: text models into model files, texture bitmaps with their
// masks into texture files, through the program's own file writers.
//   packager models <source folder> <destination folder> [<texture folder>]
//   packager textures <source folder> <destination folder>
// A text model that does not read fails the packaging with its file and line: shipped, it would only
// show as the stand-in for a missing model.
#include "ModelFiles.h"
#include "ModelPackaging.h"

#include "RenderLibrary.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: packager models|textures <source folder> <destination folder> [<texture folder>]\n");
        return 2;
    }
    const std::string what = argv[1];
    const std::string from = argv[2];
    const std::string to = argv[3];
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (ec) {
        std::fprintf(stderr, "packager: cannot make %s: %s\n", to.c_str(), ec.message().c_str());
        return 1;
    }
    r3d::RenderLibrary::Open();
    // The textures the models name are looked up as they are read, and a model keeps the one it found.
    if (argc == 5)
        r3d::RenderLibrary::AddSearchPath(argv[4]);
    int written = 0;
    std::vector<std::string> failures;
    if (what == "models") {
        // The polygon tags go into the files: the panes of the house's windows keep their glass by them.
        SetModelTagFlag(true);
        written = PackageModelFolder(from, to, &failures);
    } else if (what == "textures") {
        written = PackageTextureFolder(from, to);
    } else {
        std::fprintf(stderr, "packager: unknown kind %s\n", what.c_str());
        return 2;
    }
    r3d::RenderLibrary::Close();
    for (const std::string& failure : failures)
        std::fprintf(stderr, "packager: %s\n", failure.c_str());
    if (!failures.empty())
        return 1;
    std::printf("packager: %d %s written to %s\n", written, what.c_str(), to.c_str());
    return 0;
}
