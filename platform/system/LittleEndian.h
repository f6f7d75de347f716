#pragma once

#include <cstdint>

// Numbers of the Windows file formats (bitmaps, sounds, metafiles) are stored least significant byte first.
inline std::uint32_t LittleU16(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t LittleU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
