#include "PlantColumns.h"

#include "PlantFileText.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && PlantFileText::IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

// The digits of a decimal number at the start of a column, after its blanks and its sign, or an
// empty text when no number starts there. from_chars alone would also take "inf" and "nan", which
// are no numbers of these files.
std::string_view NumberText(std::string_view column, bool& negative)
{
    std::string_view text = WithoutLeadingBlanks(column);
    negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.'))
        return {};
    return text;
}

// Powers of ten that a float holds exactly.
constexpr float ExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The common short forms ("40", "1.5", "0.25") without the general reader: up to seven digits, and
// so a whole number below 2^24, and a power of ten that are both exact floats give the correctly
// rounded value in one float division. False for any other form, which the general reader takes.
[[gnu::always_inline]] inline bool ShortDecimal(std::string_view text, float& value)
{
    std::uint32_t digits = 0;
    int count = 0;
    int fraction = -1;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > 7)
                return false;
            digits = digits * 10 + std::uint32_t(c - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    // An exponent, or a lone point, is for the general reader.
    if (count == 0 || (i < text.size() && (text[i] == 'e' || text[i] == 'E')))
        return false;
    value = fraction > 0 ? float(digits) / ExactPowersOfTen[fraction] : float(digits);
    return true;
}

// The plain forms of a column read eight characters at a time, without a branch per character: the
// columns of a record line are short and of every length, so a loop over their characters would
// guess its end wrong in nearly every column. Each gives exactly what the character-wise readers
// give for those forms and false for every other, which those readers then take.

constexpr std::uint64_t EveryByte(std::uint8_t b)
{
    return 0x0101010101010101u * b;
}

// The first `length` (1 to 8) characters of the word, the first in the lowest byte.
[[gnu::always_inline]] inline std::uint64_t LowBytes(std::uint64_t word, std::size_t length)
{
    return word & (~std::uint64_t{0} >> (64 - 8 * length));
}

// A word's bytes that are zero, as their high bits.
[[gnu::always_inline]] inline std::uint64_t ZeroBytes(std::uint64_t word)
{
    constexpr std::uint64_t low7 = EveryByte(0x7f);
    return ~(((word & low7) + low7) | word | low7);
}

// The value of the first `length` (1 to 8) characters of the word when every one is a digit.
[[gnu::always_inline]] inline bool EightDigitsValue(std::uint64_t word, std::size_t length, std::uint32_t& value)
{
    // Leading zeros in front, so that the first digit is the eighth from the end; the shift also
    // drops the characters after the digits.
    std::uint64_t v = (word ^ EveryByte('0')) << (8 * (8 - length));
    // A byte above 9, after the digits' code is taken away, sets its high bit here.
    if ((((v + EveryByte(0x76)) | v) & EveryByte(0x80)) != 0)
        return false;
    v = ((v * 2561) >> 8) & 0x00FF00FF00FF00FFu;
    v = ((v * 6553601) >> 16) & 0x0000FFFF0000FFFFu;
    value = std::uint32_t((v * 42949672960001u) >> 32);
    return true;
}

// The column's first eight characters, when the text holds that many from its start (always, when
// the caller knows it does).
template <bool Roomy>
[[gnu::always_inline]] inline bool EightCharacters(std::string_view column, const char* textEnd, std::uint64_t& word)
{
    if (!Roomy && textEnd - column.data() < 8)
        return false;
    std::memcpy(&word, column.data(), 8);
    return true;
}

// A bits column of one to eight digits and nothing else.
template <bool Roomy>
[[gnu::always_inline]] inline bool QuickBits(std::string_view column, const char* textEnd, std::uint32_t& value)
{
    std::uint64_t word;
    return !column.empty() && column.size() <= 8 && EightCharacters<Roomy>(column, textEnd, word) &&
           EightDigitsValue(word, column.size(), value);
}

// A real column of digits with at most one point and nothing else, up to seven digits: ShortDecimal's
// value.
template <bool Roomy>
[[gnu::always_inline]] inline bool QuickReal(std::string_view column, const char* textEnd, float& value)
{
    std::uint64_t word;
    if (column.size() < 1 || column.size() > 8 || !EightCharacters<Roomy>(column, textEnd, word))
        return false;
    std::size_t length = column.size();
    const std::uint64_t points = ZeroBytes((word ^ EveryByte('.')) | ~LowBytes(~std::uint64_t{0}, length));
    std::size_t fraction = 0;
    if (points != 0) {
        if ((points & (points - 1)) != 0)
            return false;
        // The point is taken out: the digits after it move down a byte.
        const std::size_t at = std::size_t(std::countr_zero(points)) / 8;
        const std::uint64_t before = at == 0 ? 0 : LowBytes(word, at);
        const std::uint64_t after = at == 7 ? 0 : (word >> (8 * at + 8)) << (8 * at);
        word = before | after;
        fraction = length - at - 1;
        --length;
    }
    std::uint32_t digits = 0;
    if (length == 0 || length > 7 || !EightDigitsValue(word, length, digits))
        return false;
    value = fraction > 0 ? float(digits) / ExactPowersOfTen[fraction] : float(digits);
    return true;
}

template <typename Real>
Real LeadingReal(std::string_view column)
{
    bool negative = false;
    const std::string_view text = NumberText(column, negative);
    if constexpr (std::is_same_v<Real, float>) {
        float quick = 0;
        if (ShortDecimal(text, quick))
            return negative ? -quick : quick;
    }
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range either way: no value this format can mean.
    if (error != std::errc() || end == text.data())
        return 0;
    return negative ? -value : value;
}

} // namespace

float PlantRealValue(std::string_view column)
{
    float quick = 0;
    if (!column.empty() && column[0] >= '0' && column[0] <= '9' && ShortDecimal(column, quick))
        return quick;
    // Read as a float directly, so that the value is the nearest float to the text and not a
    // rounding of a rounding.
    return LeadingReal<float>(column);
}

std::uint32_t PlantBitsValue(std::string_view column)
{
    std::string_view text = WithoutLeadingBlanks(column);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Beyond 32 bits the value stays at its largest, as an overflowing reading does.
        value = value * 10 + std::uint64_t(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            value = std::numeric_limits<std::uint32_t>::max();
            break;
        }
    }
    const auto bits = std::uint32_t(value);
    return negative ? std::uint32_t(0u - bits) : bits;
}

bool PlantIndexValue(std::string_view column, std::int32_t& index)
{
    // The form every index of our files has: up to nine digits, a whole number of any reading.
    if (!column.empty() && column.size() <= 9) {
        std::int32_t digits = 0;
        std::size_t i = 0;
        while (i < column.size() && column[i] >= '0' && column[i] <= '9')
            digits = digits * 10 + (column[i++] - '0');
        if (i == column.size()) {
            index = digits;
            return true;
        }
    }
    const double value = std::trunc(LeadingReal<double>(column));
    if (!(value >= double(std::numeric_limits<std::int32_t>::min()) &&
          value <= double(std::numeric_limits<std::int32_t>::max())))
        return false;
    index = std::int32_t(value);
    return true;
}

bool PlantIndexValue(std::string_view column, const char* textEnd, std::int32_t& index)
{
    std::uint32_t digits = 0;
    if (QuickBits<false>(column, textEnd, digits)) {
        index = std::int32_t(digits);
        return true;
    }
    return PlantIndexValue(column, index);
}

namespace {

enum class Form
{
    Text,
    Real,
    Bits,
    // Bits stored inverted: 1 for a column holding 0, else 0.
    Flag,
    // Not a column: the folder of the record's file goes here.
    Folder,
};

struct Column
{
    Form form;
    PlantText ZELPlantRecord::*text = nullptr;
    float ZELPlantRecord::*real = nullptr;
    std::uint32_t ZELPlantRecord::*bits = nullptr;
};

constexpr Column Text(PlantText ZELPlantRecord::*field)
{
    return {Form::Text, field, nullptr, nullptr};
}
constexpr Column Real(float ZELPlantRecord::*field)
{
    return {Form::Real, nullptr, field, nullptr};
}
constexpr Column Bits(std::uint32_t ZELPlantRecord::*field)
{
    return {Form::Bits, nullptr, nullptr, field};
}

using R = ZELPlantRecord;

// The usual bits column, one to nine digits, whose value needs no care for blanks, signs or
// overflow; false for any other form.
[[gnu::always_inline]] inline bool PlainDigitsValue(std::string_view column, std::uint32_t& value)
{
    if (column.empty() || column.size() > 9)
        return false;
    std::uint32_t digits = 0;
    for (char c : column) {
        if (c < '0' || c > '9')
            return false;
        digits = digits * 10 + std::uint32_t(c - '0');
    }
    value = digits;
    return true;
}

// Columns 2 to 41 of a record line in file order, with the folder after column 25.
constexpr Column RecordColumns[] = {
    Text(&R::genus),          Text(&R::species),        Text(&R::variety),       Text(&R::commonName),
    Real(&R::defaultHeight),  Real(&R::defaultWidth),   Real(&R::matureHeight),  Real(&R::matureWidth),
    Real(&R::defaultAge),     Real(&R::matureAge),      Real(&R::spacing),       Bits(&R::kind),
    Bits(&R::sun),            Bits(&R::foliage),        Bits(&R::zones),         Bits(&R::soil),
    {Form::Flag, nullptr, nullptr, &R::noFlowers},      Bits(&R::flowerColours), Bits(&R::bloomSeason),
    Bits(&R::column21Bits),   Bits(&R::use),            Bits(&R::shape),         Bits(&R::features),
    Bits(&R::column25Bits),   {Form::Folder},           Real(&R::plantNotesLine), Real(&R::genusNotesLine),
    Text(&R::nativeRange),    Bits(&R::column29Bits),   Bits(&R::gardenType),    Bits(&R::landscapeColour),
    Text(&R::photoCode),      Text(&R::textureCode1),   Text(&R::textureCode2),  Text(&R::textureCode3),
    Text(&R::textureCode4),   Text(&R::textureCode5),   Real(&R::customMark),    Text(&R::pronunciation),
    Text(&R::disclaimer),     Real(&R::model3DMark),
};
static_assert(std::size(RecordColumns) == 41, "40 columns and the folder");

} // namespace

namespace {

// The place of a table entry among the line's columns: the folder is none.
constexpr std::size_t ColumnPlace(std::size_t entry)
{
    return entry < 24 ? entry : entry - 1;
}
static_assert(RecordColumns[24].form == Form::Folder, "the folder lies between columns 25 and 26");

// One entry of the table: each column's form and field are constants of its own copy, so a record
// line reads in one run of straight code rather than a loop that asks each column's form. False
// after the column the text ended in; none is read after it. Whole: every column has its delimiter,
// none is longer than a text column may be, and eight characters can be read from each one's start.
template <bool Whole, std::size_t Entry>
[[gnu::always_inline]] inline bool ReadRecordColumn(const PlantFileText::Span* columns, std::size_t delimitedColumns,
                                                    const char* textEnd, ZELPlantRecord& record,
                                                    std::string_view folder, bool& tooLong)
{
    constexpr Column c = RecordColumns[Entry];
    if constexpr (c.form == Form::Folder) {
        record.folder = folder;
        return true;
    } else {
        std::string_view column = columns[ColumnPlace(Entry)].View();
        const bool delimited = Whole || ColumnPlace(Entry) < delimitedColumns;
        if constexpr (c.form == Form::Text) {
            if (!Whole && column.size() > MaxPlantTextColumn) {
                tooLong = true;
                column = std::string_view(column.data(), MaxPlantTextColumn);
            }
            // Stored whole, as one plain copy: the optional's own setters are calls of their own in a
            // function this long.
            PlantText& field = record.*c.text;
            field.emplace(column);
            if (column.empty())
                field.reset();
        } else if constexpr (c.form == Form::Real) {
            float value = 0;
            if (!QuickReal<Whole>(column, textEnd, value))
                value = PlantRealValue(column);
            record.*c.real = value;
        } else if constexpr (c.form == Form::Bits) {
            // A bits column the text ends in reads as 0.
            std::uint32_t value = 0;
            if (delimited && !QuickBits<Whole>(column, textEnd, value) && !PlainDigitsValue(column, value))
                value = PlantBitsValue(column);
            record.*c.bits = value;
        } else {
            static_assert(c.form == Form::Flag);
            std::uint32_t value = 0;
            if (delimited && !QuickBits<Whole>(column, textEnd, value))
                value = PlantBitsValue(column);
            record.*c.bits = value == 0 ? 1 : 0;
        }
        return delimited;
    }
}

template <bool Whole, std::size_t... Entries>
[[gnu::always_inline]] inline bool ReadRecordColumnsInOrder(const PlantFileText::Span* columns, std::size_t delimitedColumns,
                                                            const char* textEnd, ZELPlantRecord& record,
                                                            std::string_view folder, bool& tooLong,
                                                            std::index_sequence<Entries...>)
{
    return (ReadRecordColumn<Whole, Entries>(columns, delimitedColumns, textEnd, record, folder, tooLong) && ...);
}

} // namespace

bool ReadPlantRecordColumns(PlantFileText& text, ZELPlantRecord& record, std::string_view folder, bool& tooLong)
{
    constexpr std::size_t columnCount = std::size(RecordColumns) - 1;
    PlantFileText::Span columns[columnCount];
    const std::size_t delimited = text.TakeColumns(columns, columnCount);
    constexpr auto entries = std::make_index_sequence<std::size(RecordColumns)>();
    // Nearly every line is whole and short, with the next line after it: its columns then read
    // without a look per column at its delimiter, its length or the end of the text.
    if (delimited == columnCount && text.End() - columns[columnCount - 1].end >= 8 &&
        std::size_t(columns[columnCount - 1].end - columns[0].begin) <= MaxPlantTextColumn)
        return ReadRecordColumnsInOrder<true>(columns, delimited, text.End(), record, folder, tooLong, entries);
    return ReadRecordColumnsInOrder<false>(columns, delimited, text.End(), record, folder, tooLong, entries);
}
