// The generators must give the same files on every run, so that a rebuild changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Contents(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

[[maybe_unused]] void ExpectSameOutputTwice(const std::string& tool, const std::string& name)
{
    fs::path base = fs::temp_directory_path() / ("verdalis-gen-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(base);
    for (const char* run : {"a", "b"}) {
        std::string command = "\"" + tool + "\" \"" + (base / run).string() + "\" > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    auto a = Contents(base / "a");
    auto b = Contents(base / "b");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a)
        EXPECT_TRUE(b.count(path) && b[path] == bytes) << path << " differs between two runs";
    fs::remove_all(base);
}

#ifdef PICTUREGEN_PATH
// fails if the picture generator passes a surface tag it draws no texture for, or does not name it
TEST(Generators, SurfaceTagWithoutATextureFailsByItsName)
{
    const fs::path log = fs::temp_directory_path() / ("verdalis-gen-tags-" + std::to_string(::getpid()) + ".txt");
    const auto run = [&](const std::string& tags) {
        const std::string command =
            "\"" + std::string(PICTUREGEN_PATH) + "\" --surface-tags " + tags + " > \"" + log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        return std::make_pair(status, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    const auto [drawn, drawnText] = run("defgrndt lattic2m");
    EXPECT_EQ(drawn, 0) << drawnText;
    const auto [missing, missingText] = run("defgrndt nosuchtx lattic2m");
    EXPECT_NE(missing, 0);
    EXPECT_NE(missingText.find("\"nosuchtx\""), std::string::npos) << missingText;
    EXPECT_EQ(missingText.find("defgrndt"), std::string::npos) << missingText;
    fs::remove(log);
}

TEST(Generators, PicturesAreTheSameOnEveryRun)
{
    ExpectSameOutputTwice(PICTUREGEN_PATH, "pictures");
}
#endif

#ifdef SOUNDGEN_PATH
TEST(Generators, SoundsAreTheSameOnEveryRun)
{
    ExpectSameOutputTwice(SOUNDGEN_PATH, "sounds");
}
#endif

#ifdef SYMBOLGEN_PATH
TEST(Generators, SymbolsAndBrushesAreTheSameOnEveryRun)
{
    ExpectSameOutputTwice(SYMBOLGEN_PATH, "symbols");
}
#endif

} // namespace
