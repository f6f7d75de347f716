#pragma once

#include <cstddef>
#include <cstdint>

// Reads little-endian fields from a block of bytes, byte by byte, never past its end. A read that
// does not fit fails, leaves the position where it was and marks the reader failed; every later
// read then fails too, so a chain of reads needs one check at its end.
class LittleEndianReader
{
public:
    LittleEndianReader(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}

    std::size_t Position() const { return mPos; }
    std::size_t Left() const { return mSize - mPos; }
    bool Failed() const { return mFailed; }
    bool Ok() const { return !mFailed; }
    void Fail() { mFailed = true; }
    // True when `count` items of `itemSize` bytes each still fit; marks the reader failed otherwise.
    // Counts read from a file are checked with it before anything is reserved for them.
    bool Fits(std::uint64_t count, std::size_t itemSize);
    const std::uint8_t* Here() const { return mData + mPos; }

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t S32() { return static_cast<std::int32_t>(U32()); }
    // Moves on by `count` bytes, or fails when fewer are left.
    bool Skip(std::uint64_t count);
    // Copies `count` bytes out, or fails when fewer are left.
    bool Bytes(void* out, std::size_t count);

private:
    bool Take(std::size_t count);

    const std::uint8_t* mData;
    std::size_t mSize;
    std::size_t mPos = 0;
    bool mFailed = false;
};
