#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// The text of a plant database file, read column by column: a column runs to the next TAB or line
// feed, whatever the lines look like, and a CR before the line feed is not part of it. Counts the
// lines it has passed, for the messages about damaged records.
class PlantFileText
{
public:
    explicit PlantFileText(std::string_view text) : mAt(text.data()), mEnd(text.data() + text.size()) {}

    // The blanks a number column may have around its digits.
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    // Takes one column and its delimiter. False when the text ended before a delimiter; the column
    // then holds what there was.
    bool TakeColumn(std::string_view& column)
    {
        const char* start = mAt;
        const char* at = FindDelimiter(start);
        if (at == mEnd) {
            mAt = at;
            column = {start, std::size_t(at - start)};
            return false;
        }
        const char* end = at;
        if (*at == '\n') {
            ++mLine;
            if (end != start && end[-1] == '\r')
                --end;
        }
        mAt = at + 1;
        column = {start, std::size_t(end - start)};
        return true;
    }
    // Takes the rest of the line through its line feed, or to the end of the text.
    void SkipLine();
    // Takes at most max characters of the rest of the line, and the line feed after them when it
    // comes next; false at the end of the text.
    bool TakeLine(std::string_view& line, std::size_t max);
    // Skips blanks and line ends, then takes a signed whole number that fits 32 bits. False, with
    // the text then unusable (Failed), when there is none.
    bool TakeWholeNumber(std::int32_t& value);

    bool AtEnd() const { return mAt == mEnd; }
    // A read that found no number stops the reading of the file, as a failed stream does.
    bool Failed() const { return mFailed; }
    // The number of the line the next character lies on, from 1.
    int Line() const { return mLine; }

private:
    // The first TAB or line feed from here, or mEnd. Columns are short, so eight characters are
    // tested at a time for either, rather than one by one or by a library search per column.
    const char* FindDelimiter(const char* at) const
    {
        static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        while (mEnd - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            const std::uint64_t tabs = word ^ (ones * '\t');
            const std::uint64_t feeds = word ^ (ones * '\n');
            // The lowest marked byte is the first delimiter; only bytes after it can be marked wrongly.
            const std::uint64_t marks = (((tabs - ones) & ~tabs) | ((feeds - ones) & ~feeds)) & highs;
            if (marks != 0)
                return at + std::countr_zero(marks) / 8;
            at += 8;
        }
        while (at != mEnd && *at != '\t' && *at != '\n')
            ++at;
        return at;
    }

    const char* mAt;
    const char* mEnd;
    int mLine = 1;
    bool mFailed = false;
};
