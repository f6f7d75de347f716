#include "BmpFile.h"
#include "LittleEndian.h"
#include "FileBytes.h"

#include "AtomicFileWriter.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t LargestHeaderSize = 256;
constexpr std::uint32_t PixelsPerMetre72Dpi = 2835;

void PutU16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

bool IsSupportedDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

// Bytes of one stored row: pixels packed at the depth, padded to four bytes.
std::int64_t StoredRowBytes(std::int64_t width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

bool Refuse(std::string& error, const char* reason)
{
    error = reason;
    return false;
}

} // namespace

bool BmpFile::Decode(const std::uint8_t* data, std::size_t size, RasterImage& image, std::string& error)
{
    if (size < FileHeaderSize + CoreHeaderSize || data[0] != 'B' || data[1] != 'M')
        return Refuse(error, "Not a BMP file");
    const std::uint32_t pixelOffset = LittleU32(data + 10);
    const std::uint32_t headerSize = LittleU32(data + 14);
    const bool core = headerSize == CoreHeaderSize;
    if (!core && (headerSize < InfoHeaderSize || headerSize > LargestHeaderSize))
        return Refuse(error, "Damaged BMP header: unknown header size");
    if (FileHeaderSize + headerSize > size)
        return Refuse(error, "Damaged BMP header: the file ends inside the header");

    const std::uint8_t* h = data + FileHeaderSize;
    std::int64_t width, height;
    std::uint32_t planes, bits, compression = 0, colorsUsed = 0;
    if (core) {
        width = LittleU16(h + 4);
        height = LittleU16(h + 6);
        planes = LittleU16(h + 8);
        bits = LittleU16(h + 10);
    } else {
        width = static_cast<std::int32_t>(LittleU32(h + 4));
        height = static_cast<std::int32_t>(LittleU32(h + 8));
        planes = LittleU16(h + 12);
        bits = LittleU16(h + 14);
        compression = LittleU32(h + 16);
        colorsUsed = LittleU32(h + 32);
    }
    if (planes != 1)
        return Refuse(error, "Damaged BMP header: bad plane count");
    if (!IsSupportedDepth(static_cast<int>(bits)))
        return Refuse(error, "Unsupported BMP depth (only 1, 4, 8 and 24 bits are read)");
    if (compression != 0)
        return Refuse(error, "Unsupported BMP compression");
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (width <= 0 || height <= 0 || width > MaxDimension || height > MaxDimension ||
        width * height > MaxPixels)
        return Refuse(error, "Damaged BMP header: bad picture size");

    const std::uint32_t tableSize = bits <= 8 ? (1u << bits) : 0;
    std::uint32_t colors = 0;
    if (bits <= 8) {
        if (colorsUsed > tableSize)
            return Refuse(error, "Damaged BMP header: colour table too large for the depth");
        colors = colorsUsed ? colorsUsed : tableSize;
    }
    const std::uint32_t entryBytes = core ? 3 : 4;
    const std::uint64_t tableStart = FileHeaderSize + headerSize;
    const std::uint64_t tableEnd = tableStart + std::uint64_t{colors} * entryBytes;
    const std::uint64_t start = pixelOffset ? pixelOffset : tableEnd;
    if (tableEnd > size || start < tableEnd)
        return Refuse(error, "Damaged BMP header: the colour table overlaps the pixels or the end of the file");

    // The last row's padding may be missing from a file; its pixels may not.
    const std::int64_t stride = StoredRowBytes(width, static_cast<int>(bits));
    const std::uint64_t needed =
        static_cast<std::uint64_t>(stride * (height - 1) + (width * bits + 7) / 8);
    if (start > size || needed > size - start)
        return Refuse(error, "Damaged BMP file: the pixels are cut short");

    RasterImage result = RasterImage::Make(static_cast<int>(width), static_cast<int>(height),
                                           static_cast<int>(bits));
    for (std::uint32_t i = 0; i < colors; ++i) {
        const std::uint8_t* e = data + tableStart + std::uint64_t{i} * entryBytes;
        result.palette.push_back({e[2], e[1], e[0]});
    }
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* src = data + start + static_cast<std::uint64_t>(stride * row);
        std::uint8_t* dst = result.Row(static_cast<int>(topDown ? row : height - 1 - row));
        if (bits == 24) {
            for (std::int64_t x = 0; x < width; ++x) {
                dst[3 * x] = src[3 * x + 2];
                dst[3 * x + 1] = src[3 * x + 1];
                dst[3 * x + 2] = src[3 * x];
            }
            continue;
        }
        const int perByte = 8 / static_cast<int>(bits);
        const std::uint32_t mask = (1u << bits) - 1;
        for (std::int64_t x = 0; x < width; ++x) {
            const int shift = 8 - static_cast<int>(bits) * (1 + static_cast<int>(x % perByte));
            dst[x] = static_cast<std::uint8_t>((src[x / perByte] >> shift) & mask);
        }
    }
    image = std::move(result);
    return true;
}

bool BmpFile::Read(const std::string& path, RasterImage& image, std::string& error)
{
    std::string bytes;
    std::string why;
    if (!FileBytes::Read(path, bytes, FileLimit, &why))
        return Refuse(error, ("Could not read the picture: " + why).c_str());
    return Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image, error);
}

bool BmpFile::Encode(const RasterImage& image, std::string& bytes, std::string& error, bool topDown)
{
    const int bits = image.bitsPerPixel;
    if (!IsSupportedDepth(bits))
        return Refuse(error, "Only 1, 4, 8 and 24-bit pictures can be stored as BMP");
    if (image.width <= 0 || image.height <= 0 || image.width > MaxDimension || image.height > MaxDimension)
        return Refuse(error, "Bad picture size");
    if (image.pixels.size() != static_cast<std::size_t>(image.height) * image.RowBytes())
        return Refuse(error, "The pixels do not match the picture size");
    const std::size_t colors = image.IsIndexed() ? image.palette.size() : 0;
    if (image.IsIndexed()) {
        if (colors == 0 || colors > (1u << bits))
            return Refuse(error, "The colour table does not fit the depth");
        for (std::uint8_t index : image.pixels)
            if (index >= colors)
                return Refuse(error, "A pixel lies past the colour table");
    }

    const std::int64_t stride = StoredRowBytes(image.width, bits);
    const std::uint32_t offset = static_cast<std::uint32_t>(FileHeaderSize + InfoHeaderSize + 4 * colors);
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride * image.height);
    std::string out;
    out.reserve(offset + pixelBytes);
    out += "BM";
    PutU32(out, offset + pixelBytes);
    PutU32(out, 0);
    PutU32(out, offset);
    PutU32(out, InfoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(image.width));
    PutU32(out, static_cast<std::uint32_t>(topDown ? -image.height : image.height));
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(bits));
    PutU32(out, 0);
    PutU32(out, pixelBytes);
    PutU32(out, PixelsPerMetre72Dpi);
    PutU32(out, PixelsPerMetre72Dpi);
    PutU32(out, static_cast<std::uint32_t>(colors));
    PutU32(out, 0);
    for (std::size_t i = 0; i < colors; ++i) {
        const RasterColor& c = image.palette[i];
        out += static_cast<char>(c.blue);
        out += static_cast<char>(c.green);
        out += static_cast<char>(c.red);
        out += '\0';
    }
    std::string row(static_cast<std::size_t>(stride), '\0');
    for (int i = 0; i < image.height; ++i) {
        const std::uint8_t* src = image.Row(topDown ? i : image.height - 1 - i);
        std::fill(row.begin(), row.end(), '\0');
        if (bits == 24) {
            for (int x = 0; x < image.width; ++x) {
                row[3 * x] = static_cast<char>(src[3 * x + 2]);
                row[3 * x + 1] = static_cast<char>(src[3 * x + 1]);
                row[3 * x + 2] = static_cast<char>(src[3 * x]);
            }
        } else {
            const int perByte = 8 / bits;
            for (int x = 0; x < image.width; ++x) {
                const int shift = 8 - bits * (1 + x % perByte);
                row[x / perByte] = static_cast<char>(static_cast<std::uint8_t>(row[x / perByte]) |
                                                     (src[x] << shift));
            }
        }
        out += row;
    }
    bytes = std::move(out);
    return true;
}

bool BmpFile::Write(const std::string& path, const RasterImage& image, std::string& error, bool topDown)
{
    std::string bytes;
    if (!Encode(image, bytes, error, topDown))
        return false;
    return AtomicFileWriter::WriteFile(path, bytes, &error);
}
