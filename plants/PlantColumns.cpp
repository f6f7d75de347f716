#include "PlantColumns.h"

#include "PlantFileText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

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
bool ShortDecimal(std::string_view text, float& value)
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
    const double value = std::trunc(LeadingReal<double>(column));
    if (!(value >= double(std::numeric_limits<std::int32_t>::min()) &&
          value <= double(std::numeric_limits<std::int32_t>::max())))
        return false;
    index = std::int32_t(value);
    return true;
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

// The usual bits column: one to nine digits, whose value needs no care for blanks, signs or overflow.
inline bool PlainDigits(std::string_view column)
{
    if (column.empty() || column.size() > 9)
        return false;
    for (char c : column)
        if (c < '0' || c > '9')
            return false;
    return true;
}

inline std::uint32_t DigitsValue(std::string_view column)
{
    std::uint32_t value = 0;
    for (char c : column)
        value = value * 10 + std::uint32_t(c - '0');
    return value;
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

bool ReadPlantRecordColumns(PlantFileText& text, ZELPlantRecord& record, std::string_view folder, bool& tooLong)
{
    std::string_view column;
    for (const Column& c : RecordColumns) {
        if (c.form == Form::Folder) {
            record.folder = folder;
            continue;
        }
        const bool delimited = text.TakeColumn(column);
        switch (c.form) {
        case Form::Text:
            if (column.size() > MaxPlantTextColumn) {
                tooLong = true;
                column = column.substr(0, MaxPlantTextColumn);
            }
            if (column.empty())
                (record.*c.text).reset();
            else
                record.*c.text = column;
            break;
        case Form::Real:
            record.*c.real = PlantRealValue(column);
            break;
        case Form::Bits:
            // A bits column the text ends in reads as 0.
            record.*c.bits = delimited ? (PlainDigits(column) ? DigitsValue(column) : PlantBitsValue(column)) : 0;
            break;
        case Form::Flag:
            record.*c.bits = (delimited ? PlantBitsValue(column) : 0) == 0 ? 1 : 0;
            break;
        case Form::Folder:
            break;
        }
        if (!delimited)
            return false;
    }
    return true;
}
