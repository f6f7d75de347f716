#pragma once

#include "RasterImage.h"

#include <cstddef>
#include <cstdint>
#include <string>

// BMP files of 1, 4, 8 and 24 bits per pixel, uncompressed, with their colour tables, stored bottom-up
// or top-down. Damaged or unsupported files are refused with a reason; nothing is assigned then.
class BmpFile
{
public:
    // Pictures past these bounds are refused rather than allocated.
    static constexpr int MaxDimension = 32768;
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 28;
    // A picture file larger than this is damaged, not data: it is refused before it is read.
    static constexpr std::uint64_t FileLimit = std::uint64_t{128} << 20;

    static bool Decode(const std::uint8_t* data, std::size_t size, RasterImage& image, std::string& error);
    static bool Read(const std::string& path, RasterImage& image, std::string& error);

    // The file's bytes for the picture; false, with a reason, for a picture that cannot be stored
    // (a depth other than 1, 4, 8 or 24, a colour table too large for the depth, pixels that do not
    // match the size, an index past the colour table).
    static bool Encode(const RasterImage& image, std::string& bytes, std::string& error, bool topDown = false);
    // Encodes and writes through the atomic writer, so a failed write keeps the previous file.
    static bool Write(const std::string& path, const RasterImage& image, std::string& error,
                      bool topDown = false);
};
