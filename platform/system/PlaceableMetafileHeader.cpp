#include "PlaceableMetafileHeader.h"
#include "LittleEndian.h"

std::optional<PlaceableMetafileHeader> PlaceableMetafileHeader::Parse(const std::uint8_t* data, std::size_t size)
{
    if (size < Size)
        return std::nullopt;
    const std::uint32_t key = LittleU16(data) | (static_cast<std::uint32_t>(LittleU16(data + 2)) << 16);
    if (key != Key)
        return std::nullopt;
    // The published layout: the bounding box at bytes 6 to 13, after the key and a 16-bit handle.
    PlaceableMetafileHeader header;
    header.left = static_cast<std::int16_t>(LittleU16(data + 6));
    header.top = static_cast<std::int16_t>(LittleU16(data + 8));
    header.right = static_cast<std::int16_t>(LittleU16(data + 10));
    header.bottom = static_cast<std::int16_t>(LittleU16(data + 12));
    header.unitsPerInch = LittleU16(data + 14);
    return header;
}

std::optional<PlaceableMetafileHeader> PlaceableMetafileHeader::Read(std::istream& in)
{
    in.clear();
    in.seekg(0);
    std::uint8_t bytes[Size];
    in.read(reinterpret_cast<char*>(bytes), Size);
    if (in.gcount() != static_cast<std::streamsize>(Size)) {
        in.clear();
        return std::nullopt;
    }
    return Parse(bytes, Size);
}
