// The placeable metafile header: any bytes are refused or give the header they hold, the same from
// memory as from a stream, and reading it sets a metafile's size to the picture's width and height.
#include "Metafile.h"
#include "PlaceableMetafileHeader.h"
#include "SystemServices.h"
#include "TemporaryFile.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = PlaceableMetafileHeader::Parse(data, size);
    std::uint32_t key = 0;
    if (size >= 4)
        key = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 | std::uint32_t(data[3]) << 24;
    if (parsed.has_value() != (size >= PlaceableMetafileHeader::Size && key == PlaceableMetafileHeader::Key))
        std::abort();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto read = PlaceableMetafileHeader::Read(in);
    if (read.has_value() != parsed.has_value())
        std::abort();
    if (read && (read->left != parsed->left || read->top != parsed->top || read->right != parsed->right ||
                 read->bottom != parsed->bottom || read->unitsPerInch != parsed->unitsPerInch))
        std::abort();

    // The loading of a plan symbol reads it from the open file.
    static const std::string path = [] {
        static std::string made = TemporaryFile::MakeName("verdalis-fuzz-wmf-", ".wmf");
        std::atexit([] { ::unlink(made.c_str()); });
        return made;
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ifstream file(path, std::ios::binary);
    Metafile metafile;
    const Size before = metafile.GetPrefSize();
    ReadPlaceableHeader(file, metafile);
    const Size expected = parsed ? Size(parsed->Width(), parsed->Height()) : before;
    if (metafile.GetPrefSize() != expected || file.is_open())
        std::abort();
    return 0;
}
