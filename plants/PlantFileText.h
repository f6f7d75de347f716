#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The text of a plant database file, read column by column: a column runs to the next TAB or line
// feed, whatever the lines look like, and a CR before the line feed is not part of it. Counts the
// lines it has passed, for the messages about damaged records.
class PlantFileText
{
public:
    explicit PlantFileText(std::string_view text)
        : mBlock(text.data() + text.size()), mBegin(text.data()), mAt(text.data()), mEnd(text.data() + text.size())
    {
    }

    // The blanks a number column may have around its digits.
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    // Takes one column and its delimiter. False when the text ended before a delimiter; the column
    // then holds what there was.
    [[gnu::always_inline]] bool TakeColumn(std::string_view& column)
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
    // A column found by TakeColumns; left unset until then, as a list of them is filled anew for each
    // record.
    struct Span
    {
        const char* begin;
        const char* end;
        [[gnu::always_inline]] std::string_view View() const { return {begin, std::size_t(end - begin)}; }
    };
    // Takes up to count columns into columns, as as many TakeColumn calls would; the number of them
    // that had their delimiter. When that is less than count, the next entry holds the column the
    // text ended in. The columns' ends are all found before any column is looked at, so that a
    // record's columns are read from a list rather than each one after its neighbour's search.
    std::size_t TakeColumns(Span* columns, std::size_t count)
    {
        const char* start = mAt;
        std::size_t offset = std::size_t(start - mBlock);
        if (offset >= BlockSize) {
            mBlock = start;
            mMarks = MarksAt(start);
            offset = 0;
        }
        // The delimiters of the block not passed yet.
        std::uint64_t marks = mMarks & (~std::uint64_t{0} << offset);
        int line = mLine;
        std::size_t taken = 0;
        while (taken < count) {
            while (marks == 0) {
                if (mEnd - mBlock <= std::ptrdiff_t(BlockSize)) {
                    columns[taken] = {start, mEnd};
                    mAt = mEnd;
                    mLine = line;
                    return taken;
                }
                mBlock += BlockSize;
                mMarks = marks = MarksAt(mBlock);
            }
            const char* at = mBlock + std::countr_zero(marks);
            marks &= marks - 1;
            const char* end = at;
            if (*at == '\n') {
                ++line;
                if (end != start && end[-1] == '\r')
                    --end;
            }
            columns[taken++] = {start, end};
            start = at + 1;
        }
        mAt = start;
        mLine = line;
        return taken;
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
    // Whether the last character taken was a line feed, so that the next one begins a line.
    bool AtLineStart() const { return mAt != mBegin && mAt[-1] == '\n'; }
    // Where the text ends: characters before it may be read past a column's end.
    const char* End() const { return mEnd; }
    // A read that found no number stops the reading of the file, as a failed stream does.
    bool Failed() const { return mFailed; }
    // The number of the line the next character lies on, from 1.
    int Line() const { return mLine; }

private:
    static constexpr std::size_t BlockSize = 64;

    // The first TAB or line feed from here, or mEnd. The delimiters of 64 characters at a time are
    // found together, as one bit each, and kept: the columns of a line then follow one another by a
    // shift and a bit count each, rather than each column's search waiting for the one before.
    [[gnu::always_inline]] const char* FindDelimiter(const char* at)
    {
        std::size_t offset = std::size_t(at - mBlock);
        if (offset >= BlockSize) {
            mBlock = at;
            mMarks = MarksAt(at);
            offset = 0;
        }
        std::uint64_t marks = mMarks >> offset;
        if (marks != 0)
            return at + std::countr_zero(marks);
        for (;;) {
            if (mEnd - mBlock <= std::ptrdiff_t(BlockSize))
                return mEnd;
            mBlock += BlockSize;
            mMarks = MarksAt(mBlock);
            if (mMarks != 0)
                return mBlock + std::countr_zero(mMarks);
        }
    }
    // The delimiters of the block from here, as bits; none past the end.
    static std::uint64_t BlockMarks(const char* from, const char* end);
    // BlockMarks, in line where a whole block is left: a record line takes four or five blocks.
    [[gnu::always_inline]] std::uint64_t MarksAt(const char* from) const
    {
#if defined(__SSE2__)
        if (mEnd - from >= std::ptrdiff_t(BlockSize)) {
            const __m128i tabs = _mm_set1_epi8('\t');
            const __m128i feeds = _mm_set1_epi8('\n');
            std::uint64_t marks = 0;
            for (std::size_t i = 0; i < BlockSize; i += 16) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
                const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(chunk, tabs), _mm_cmpeq_epi8(chunk, feeds));
                marks |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(hits))) << i;
            }
            return marks;
        }
#endif
        return BlockMarks(from, mEnd);
    }

    // The block whose delimiters mMarks holds, bit i for the character at mBlock + i.
    const char* mBlock;
    std::uint64_t mMarks = 0;
    const char* mBegin;
    const char* mAt;
    const char* mEnd;
    int mLine = 1;
    bool mFailed = false;
};
