#include "LittleEndianReader.h"
#include "LittleEndian.h"

#include <cstring>

bool LittleEndianReader::Take(std::size_t count)
{
    if (mFailed || count > mSize - mPos) {
        mFailed = true;
        return false;
    }
    return true;
}

bool LittleEndianReader::Fits(std::uint64_t count, std::size_t itemSize)
{
    if (mFailed || (itemSize != 0 && count > (mSize - mPos) / itemSize)) {
        mFailed = true;
        return false;
    }
    return true;
}

std::uint8_t LittleEndianReader::U8()
{
    if (!Take(1))
        return 0;
    return mData[mPos++];
}

std::uint16_t LittleEndianReader::U16()
{
    if (!Take(2))
        return 0;
    const std::uint16_t v = static_cast<std::uint16_t>(LittleU16(mData + mPos));
    mPos += 2;
    return v;
}

std::uint32_t LittleEndianReader::U32()
{
    if (!Take(4))
        return 0;
    const std::uint32_t v = LittleU32(mData + mPos);
    mPos += 4;
    return v;
}

bool LittleEndianReader::Skip(std::uint64_t count)
{
    if (mFailed || count > mSize - mPos) {
        mFailed = true;
        return false;
    }
    mPos += std::size_t(count);
    return true;
}

bool LittleEndianReader::Bytes(void* out, std::size_t count)
{
    if (!Take(count))
        return false;
    if (count != 0)
        std::memcpy(out, mData + mPos, count);
    mPos += count;
    return true;
}
