#include "PlantFileText.h"

#include <charconv>
#include <cstring>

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
