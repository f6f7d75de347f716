#include "PlantFileText.h"

#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::uint64_t PlantFileText::BlockMarks(const char* from, const char* end)
{
    const std::size_t left = std::size_t(end - from);
    // The end of the text is copied out, so that no read passes it.
    char tail[BlockSize];
    const char* bytes = from;
    if (left < BlockSize) {
        std::memset(tail, 0, BlockSize);
        if (left != 0)
            std::memcpy(tail, from, left);
        bytes = tail;
    }
    std::uint64_t marks = 0;
#if defined(__SSE2__)
    const __m128i tabs = _mm_set1_epi8('\t');
    const __m128i feeds = _mm_set1_epi8('\n');
    for (std::size_t i = 0; i < BlockSize; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(chunk, tabs), _mm_cmpeq_epi8(chunk, feeds));
        marks |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(hits))) << i;
    }
#else
    for (std::size_t i = 0; i < BlockSize; ++i)
        if (bytes[i] == '\t' || bytes[i] == '\n')
            marks |= std::uint64_t{1} << i;
#endif
    return left < BlockSize ? marks & ((std::uint64_t{1} << left) - 1) : marks;
}

void PlantFileText::SkipLine()
{
    const void* feed = std::memchr(mAt, '\n', std::size_t(mEnd - mAt));
    if (feed == nullptr) {
        mAt = mEnd;
        return;
    }
    mAt = static_cast<const char*>(feed) + 1;
    ++mLine;
}

bool PlantFileText::TakeLine(std::string_view& line, std::size_t max)
{
    if (mAt == mEnd)
        return false;
    const char* start = mAt;
    const char* limit = std::size_t(mEnd - mAt) > max ? mAt + max : mEnd;
    const char* at = start;
    while (at != limit && *at != '\n')
        ++at;
    line = {start, std::size_t(at - start)};
    if (at != mEnd && *at == '\n') {
        ++at;
        ++mLine;
    }
    mAt = at;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

bool PlantFileText::TakeWholeNumber(std::int32_t& value)
{
    while (mAt != mEnd && IsBlank(*mAt)) {
        if (*mAt == '\n')
            ++mLine;
        ++mAt;
    }
    const char* start = mAt;
    if (start != mEnd && *start == '+')
        ++start;
    std::int32_t read = 0;
    const auto [end, error] = std::from_chars(start, mEnd, read);
    if (error != std::errc()) {
        mFailed = true;
        return false;
    }
    mAt = end;
    value = read;
    return true;
}
