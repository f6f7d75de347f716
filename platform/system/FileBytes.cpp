#include "FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

bool Refuse(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return false;
}

std::string Megabytes(std::uint64_t bytes)
{
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

} // namespace

bool FileBytes::Read(const std::string& path, std::string& bytes, std::uint64_t limit, std::string* error)
{
    if (path.empty())
        return Refuse(error, "No file name");
    // Asked before opening too: opening a pipe would wait for a writer.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Refuse(error, "Not a regular file");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return Refuse(error, std::strerror(errno));
    if (::fstat(::fileno(file.get()), &st) != 0)
        return Refuse(error, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Refuse(error, "Not a regular file");
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return Refuse(error, "The file is larger than " + Megabytes(limit) + " and is taken as damaged");
    // Read straight into the result, at its measured size: a large file is copied once, from the system.
    const auto measured = static_cast<std::size_t>(st.st_size);
    std::string result(measured, '\0');
    const std::size_t got = measured == 0 ? 0 : std::fread(result.data(), 1, measured, file.get());
    result.resize(got);
    if (got == measured) {
        char block[65536];
        for (;;) {
            const std::size_t more = std::fread(block, 1, sizeof block, file.get());
            result.append(block, more);
            // A file that grows while it is read is held to the same limit.
            if (result.size() > limit)
                return Refuse(error, "The file is larger than " + Megabytes(limit) + " and is taken as damaged");
            if (more < sizeof block)
                break;
        }
    }
    if (std::ferror(file.get()))
        return Refuse(error, std::strerror(errno ? errno : EIO));
    bytes = std::move(result);
    return true;
}
