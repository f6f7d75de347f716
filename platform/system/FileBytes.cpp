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

namespace {

// A file's bytes as they are read into a text.
struct TextBytes
{
    std::string text;
    char* Make(std::size_t size)
    {
        text.assign(size, '\0');
        return text.data();
    }
    void Keep(std::size_t size) { text.resize(size); }
    void Append(const char* more, std::size_t count) { text.append(more, count); }
    std::size_t Size() const { return text.size(); }
};

// A file's bytes as they are read into an array that is not set before: a large file is then
// written once, by the system.
struct ArrayBytes
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    char* Make(std::size_t count)
    {
        bytes = std::make_unique_for_overwrite<char[]>(count);
        size = count;
        return bytes.get();
    }
    void Keep(std::size_t count) { size = count; }
    void Append(const char* more, std::size_t count)
    {
        if (count == 0)
            return;
        std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(size + count);
        if (size != 0)
            std::memcpy(larger.get(), bytes.get(), size);
        std::memcpy(larger.get() + size, more, count);
        bytes = std::move(larger);
        size += count;
    }
    std::size_t Size() const { return size; }
};

template <typename Bytes>
bool ReadFileBytes(const std::string& path, Bytes& result, std::uint64_t limit, std::string* error)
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
    char* into = result.Make(measured);
    const std::size_t got = measured == 0 ? 0 : std::fread(into, 1, measured, file.get());
    result.Keep(got);
    if (got == measured) {
        char block[65536];
        for (;;) {
            const std::size_t more = std::fread(block, 1, sizeof block, file.get());
            result.Append(block, more);
            // A file that grows while it is read is held to the same limit.
            if (result.Size() > limit)
                return Refuse(error, "The file is larger than " + Megabytes(limit) + " and is taken as damaged");
            if (more < sizeof block)
                break;
        }
    }
    if (std::ferror(file.get()))
        return Refuse(error, std::strerror(errno ? errno : EIO));
    return true;
}

} // namespace

bool FileBytes::Read(const std::string& path, std::string& bytes, std::uint64_t limit, std::string* error)
{
    TextBytes result;
    if (!ReadFileBytes(path, result, limit, error))
        return false;
    bytes = std::move(result.text);
    return true;
}

bool FileBytes::Read(const std::string& path, std::unique_ptr<char[]>& bytes, std::size_t& size, std::uint64_t limit,
                     std::string* error)
{
    ArrayBytes result;
    if (!ReadFileBytes(path, result, limit, error))
        return false;
    bytes = std::move(result.bytes);
    size = result.size;
    return true;
}
