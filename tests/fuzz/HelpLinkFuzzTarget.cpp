// Links in help pages: whatever a link says, the help window follows it only to a file inside the
// help's own folder; everything else is refused or, for an outside address, left to the browser.
#include "Help.h"
#include "TemporaryFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct HelpTree
{
    std::string folder;
    std::string secret;

    HelpTree()
    {
        const std::string base = TemporaryFile::SystemFolder() + "/verdalis-fuzz-help-" + std::to_string(::getpid());
        folder = base + "/verdal2";
        secret = base + "/secret.html";
        std::filesystem::create_directories(folder + "/pictures");
        std::ofstream(folder + "/index.html") << "<a href=\"924.html\">x</a>";
        std::ofstream(folder + "/924.html") << "page";
        std::ofstream(folder + "/pictures/plan.png") << "png";
        std::ofstream(secret) << "secret";
        std::filesystem::create_symlink(secret, folder + "/link.html");
        static std::string removed = base;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed, ec);
        });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const HelpTree tree;
    const std::string href(reinterpret_cast<const char*>(data), size);
    for (const std::string& from : {tree.folder + "/index.html", tree.folder + "/pictures/plan.png"}) {
        const std::string file = Help::OwnFileOfLink(tree.folder, from, href);
        if (file.empty())
            continue;
        std::error_code ec;
        const std::string real = std::filesystem::canonical(file, ec).string();
        const std::string inside = std::filesystem::canonical(tree.folder).string() + "/";
        if (ec || real.compare(0, inside.size(), inside) != 0 || !std::filesystem::is_regular_file(real))
            std::abort();
        if (Help::IsOutsideLink(href))
            std::abort();
    }
    return 0;
}
