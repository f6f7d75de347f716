// The packager of the install tree's 3D data: text models into model files, texture bitmaps with their
// masks into texture files, through the program's own file writers.
//   packager models <source folder> <destination folder>
//   packager textures <source folder> <destination folder>
#include "ModelPackaging.h"

#include "RenderLibrary.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: packager models|textures <source folder> <destination folder>\n");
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
    int written = 0;
    if (what == "models") {
        written = PackageModelFolder(from, to);
    } else if (what == "textures") {
        written = PackageTextureFolder(from, to);
    } else {
        std::fprintf(stderr, "packager: unknown kind %s\n", what.c_str());
        return 2;
    }
    r3d::RenderLibrary::Close();
    std::printf("packager: %d %s written to %s\n", written, what.c_str(), to.c_str());
    return 0;
}
