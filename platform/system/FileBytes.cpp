#include "FileBytes.h"

#include "SystemError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// The fault a test sets on reads of one file, as a failing disk or a lost network folder gives it.
struct ReadFault
{
    std::string path;
    std::uint64_t after = 0;
};
std::optional<ReadFault>& TheReadFault()
{
    static std::optional<ReadFault> fault;
    return fault;
}

// Reads up to count bytes of the file at offset `at`; false on a read error, with errno set.
bool ReadSome(std::FILE* file, const std::string& path, std::uint64_t at, char* into, std::size_t count,
              std::size_t& got)
{
    got = count == 0 ? 0 : std::fread(into, 1, count, file);
    const std::optional<ReadFault>& fault = TheReadFault();
    if (fault && fault->path == path && at + got > fault->after) {
        got = at < fault->after ? std::size_t(fault->after - at) : 0;
        errno = EIO;
        return false;
    }
    return !std::ferror(file);
}

std::string WhyNotRegular(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? SystemError::Text(EISDIR) : "Not a regular file";
}

template <typename Bytes>
bool ReadFileBytes(const std::string& path, Bytes& result, std::uint64_t limit, std::string* error)
{
    if (path.empty())
        return Refuse(error, "No file name");
    // Asked before opening too, so that a device is never opened.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Refuse(error, WhyNotRegular(st));
    // Opened without waiting: a pipe put in the file's place since would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Refuse(error, SystemError::Text(errno));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        const int why = errno;
        ::close(fd);
        return Refuse(error, SystemError::Text(why));
    }
    if (::fstat(fd, &st) != 0)
        return Refuse(error, SystemError::Text(errno));
    if (!S_ISREG(st.st_mode))
        return Refuse(error, WhyNotRegular(st));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return Refuse(error, "The file is larger than " + Megabytes(limit) + " and is taken as damaged");
    // Read straight into the result, at its measured size: a large file is copied once, from the system.
    const auto measured = static_cast<std::size_t>(st.st_size);
    char* into = result.Make(measured);
    std::size_t got = 0;
    if (!ReadSome(file.get(), path, 0, into, measured, got))
        return Refuse(error, SystemError::Text(errno ? errno : EIO));
    result.Keep(got);
    // A file that ends before its measured size was cut while it was read: what was read is not
    // the file.
    if (got < measured)
        return Refuse(error, "The file became shorter while it was read");
    char block[65536];
    for (;;) {
        std::size_t more = 0;
        if (!ReadSome(file.get(), path, result.Size(), block, sizeof block, more))
            return Refuse(error, SystemError::Text(errno ? errno : EIO));
        result.Append(block, more);
        // A file that grows while it is read is held to the same limit.
        if (result.Size() > limit)
            return Refuse(error, "The file is larger than " + Megabytes(limit) + " and is taken as damaged");
        if (more < sizeof block)
            break;
    }
    return true;
}

} // namespace

void FileBytes::SetReadFault(const std::string& path, std::uint64_t after)
{
    TheReadFault() = ReadFault{path, after};
}

void FileBytes::ClearReadFault()
{
    TheReadFault().reset();
}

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
