// The model generator: writes the text model of every item model, in full and in the least detail,
//   modelgen <destination folder>
// as <tag>.rwx and minimal/<tag>.rwx, for the packager to turn into the install tree's model files.
// A model drawn more than a twentieth off its kind's size stops the build.
#include "ItemModels.h"
#include "ModelMesh.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

bool FitsSize(const ModelMesh& mesh, const ItemModel& model, std::string& why)
{
    const MeshPoint lo = mesh.Min(), hi = mesh.Max();
    const struct
    {
        const char* axis;
        float drawn;
        float wanted;
    } axes[] = {{"width", hi.x - lo.x, model.width}, {"height", hi.y - lo.y, model.height}, {"length", hi.z - lo.z, model.length}};
    for (const auto& a : axes)
        if (std::fabs(a.drawn - a.wanted) > 0.05f * a.wanted) {
            why = std::string(a.axis) + " " + std::to_string(a.drawn) + " instead of " + std::to_string(a.wanted);
            return false;
        }
    // Centred across and front to back, standing on the ground.
    if (std::fabs(lo.x + hi.x) > 0.05f * model.width || std::fabs(lo.z + hi.z) > 0.05f * model.length ||
        lo.y < 0.0f || lo.y > 0.02f) {
        why = "not centred on its base: from " + std::to_string(lo.x) + " " + std::to_string(lo.y) + " " +
              std::to_string(lo.z) + " to " + std::to_string(hi.x) + " " + std::to_string(hi.y) + " " + std::to_string(hi.z);
        return false;
    }
    return true;
}

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: modelgen <destination folder>\n");
        return 2;
    }
    const std::filesystem::path to = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(to / "minimal", ec);
    if (ec) {
        std::fprintf(stderr, "modelgen: cannot make %s: %s\n", (to / "minimal").string().c_str(), ec.message().c_str());
        return 1;
    }
    int failures = 0, written = 0;
    for (const ItemModel& model : ItemModels())
        for (bool full : {true, false}) {
            ModelMesh mesh;
            model.draw(mesh, full);
            std::string why;
            if (!FitsSize(mesh, model, why)) {
                std::fprintf(stderr, "modelgen: %s (%s): %s\n", model.tag, full ? "full" : "minimal", why.c_str());
                ++failures;
                continue;
            }
            const std::string comment = std::string(1, char(std::toupper(static_cast<unsigned char>(model.what[0])))) +
                                        (model.what + 1) + (full ? "" : ", in the least detail") +
                                        ". Made by modelgen; do not edit.";
            const std::filesystem::path path = (full ? to : to / "minimal") / (std::string(model.tag) + ".rwx");
            if (!WriteText(path, mesh.Text(comment, model.height))) {
                std::fprintf(stderr, "modelgen: cannot write %s\n", path.string().c_str());
                ++failures;
                continue;
            }
            ++written;
        }
    std::printf("modelgen: %d text models written to %s\n", written, to.string().c_str());
    return failures == 0 ? 0 : 1;
}
