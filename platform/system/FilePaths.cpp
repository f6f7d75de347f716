#include "FilePaths.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The entry of the folder whose name matches without regard to case; of several, the first in byte
// order, so the answer does not depend on the order the folder lists them.
std::optional<std::string> MatchInFolder(const std::string& folder, std::string_view name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view candidate = entry->d_name;
        if (SameIgnoringCase(candidate, name) && (!best || candidate < *best))
            best = std::string(candidate);
    }
    ::closedir(dir);
    return best;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::string FilePaths::ProgramDir()
{
    if (const char* dir = std::getenv("VERDALIS_PROGRAM_DIR"); dir && *dir)
        return WithTrailingSeparator(dir);
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "./";
    return WithTrailingSeparator(exe.parent_path().string());
}

std::string FilePaths::WithTrailingSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string FilePaths::Join(const std::string& folder, const std::string& relative)
{
    std::string tail = relative;
    std::replace(tail.begin(), tail.end(), '\\', '/');
    std::size_t skip = tail.find_first_not_of('/');
    tail = skip == std::string::npos ? std::string() : tail.substr(skip);
    if (folder.empty())
        return tail;
    return WithTrailingSeparator(folder) + tail;
}

std::optional<std::string> FilePaths::Find(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    if (Exists(path))
        return path;
    std::string found = path.front() == '/' ? "/" : "";
    for (const std::string& part : Split(path, '/')) {
        if (part.empty())
            continue;
        std::string candidate = found + part;
        if (part == "." || part == ".." || Exists(candidate)) {
            found = candidate + "/";
            continue;
        }
        std::optional<std::string> match = MatchInFolder(found, part);
        if (!match)
            return std::nullopt;
        found += *match + "/";
    }
    if (path.back() != '/')
        found.pop_back();
    return found;
}

std::string FilePaths::Resolve(const std::string& path)
{
    return Find(path).value_or(path);
}

bool FilePaths::IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> FilePaths::Search(const std::string& name, const std::string& folders)
{
    if (!IsPlainName(name))
        return std::nullopt;
    for (const std::string& folder : Split(folders, ';')) {
        // An empty entry would mean the current folder, which nobody asked to search.
        if (folder.empty())
            continue;
        if (std::optional<std::string> found = Find(Join(folder, name)); found && IsRegularFile(*found))
            return Absolute(*found);
    }
    return std::nullopt;
}

std::string FilePaths::Absolute(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}
