#include "ZELTextForm.h"

#include "ZELTextChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <istream>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using Traits = std::char_traits<char>;
constexpr int End = Traits::eof();

// Longer number texts are refused rather than collected without end.
constexpr std::size_t MaxNumberText = 400;

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// A stream's characters for the readers below, straight from its buffer. It notes whether a reader
// looked past the last character, which is when the stream is at its end.
class StreamChars
{
public:
    explicit StreamChars(std::streambuf* buf) : mBuf(buf) {}
    int Peek()
    {
        const int c = mBuf->sgetc();
        mSawEnd = mSawEnd || c == End;
        return c;
    }
    void Advance() { mBuf->sbumpc(); }
    bool SawEnd() const { return mSawEnd; }

private:
    std::streambuf* mBuf;
    bool mSawEnd = false;
};

// Runs one reader over the stream's characters and sets the stream's state from what it found: a
// stream that was not good to begin with reads nothing and fails.
template <typename Take>
bool OnStream(std::istream& in, Take take)
{
    std::streambuf* buf = in.rdbuf();
    if (!in.good() || buf == nullptr) {
        in.setstate(std::ios::failbit | std::ios::eofbit);
        return false;
    }
    StreamChars chars(buf);
    const bool read = take(chars);
    if (!read)
        in.setstate(std::ios::failbit);
    if (chars.SawEnd())
        in.setstate(std::ios::eofbit);
    return read;
}

template <typename Chars>
int PeekNonBlank(Chars& chars)
{
    int c = chars.Peek();
    while (c != End && IsTextBlank(c)) {
        chars.Advance();
        c = chars.Peek();
    }
    return c;
}

// Takes the character and answers the one after it.
template <typename Chars>
int TakeAndPeek(Chars& chars)
{
    chars.Advance();
    return chars.Peek();
}

// The characters of one number, held without a heap block: a design holds millions of numbers.
// Past its room it only counts, so that a longer text is told and refused. It also keeps the value
// of the digits as they come, which for the short numbers the program writes is the whole conversion.
class NumberText
{
public:
    void push_back(char c)
    {
        if (mSize < sizeof mChars)
            mChars[mSize] = c;
        ++mSize;
    }
    void PushDigit(char c)
    {
        push_back(c);
        mValue = mValue * 10 + static_cast<std::uint64_t>(c - '0');
        ++mDigits;
    }
    void PushPoint()
    {
        push_back('.');
        mPointAt = mDigits;
    }
    void PushExponent()
    {
        push_back('e');
        mHasExponent = true;
    }
    // The digits taken, the point left out, and their value, which holds for at most 19 of them.
    std::size_t Digits() const { return mDigits; }
    std::uint64_t DigitsValue() const { return mValue; }
    // How many digits follow the point, in a text without exponent.
    std::size_t FractionDigits() const { return mPointAt == std::string::npos ? 0 : mDigits - mPointAt; }
    bool HasExponent() const { return mHasExponent; }
    bool IsNegative() const { return mSize > 0 && mChars[0] == '-'; }
    std::size_t size() const { return mSize; }
    const char* data() const { return mChars; }
    char operator[](std::size_t i) const { return mChars[i]; }
    std::size_t find(char c) const
    {
        for (std::size_t i = 0; i < mSize && i < sizeof mChars; ++i)
            if (mChars[i] == c)
                return i;
        return std::string::npos;
    }

private:
    char mChars[MaxNumberText + 2];
    std::size_t mSize = 0;
    std::size_t mDigits = 0;
    std::uint64_t mValue = 0;
    std::size_t mPointAt = std::string::npos;
    bool mHasExponent = false;
};

// Appends the run of digits that starts at c; returns the character after it.
template <typename Chars>
int TakeDigits(Chars& chars, int c, NumberText& text)
{
    while (IsDigit(c) && text.size() <= MaxNumberText) {
        text.PushDigit(static_cast<char>(c));
        c = TakeAndPeek(chars);
    }
    return c;
}

template <typename Chars>
bool TakePunctuation(Chars& chars)
{
    if (PeekNonBlank(chars) == End)
        return false;
    chars.Advance();
    return true;
}

// Takes the text of a decimal number with optional sign, fraction and exponent; false when the
// next characters are none.
template <typename Chars>
bool TakeNumberText(Chars& chars, NumberText& text)
{
    int c = PeekNonBlank(chars);
    if (c == End)
        return false;
    if (c == '-' || c == '+') {
        if (c == '-')
            text.push_back('-');
        c = TakeAndPeek(chars);
    }
    std::size_t digits = text.size();
    c = TakeDigits(chars, c, text);
    bool hasDigits = text.size() > digits;
    if (c == '.') {
        text.PushPoint();
        digits = text.size();
        c = TakeDigits(chars, TakeAndPeek(chars), text);
        hasDigits = hasDigits || text.size() > digits;
    }
    if (!hasDigits)
        return false;
    if (c == 'e' || c == 'E') {
        text.PushExponent();
        c = TakeAndPeek(chars);
        if (c == '-' || c == '+') {
            text.push_back(static_cast<char>(c));
            c = TakeAndPeek(chars);
        }
        digits = text.size();
        TakeDigits(chars, c, text);
        if (text.size() == digits)
            return false;
    }
    return text.size() <= MaxNumberText;
}

// An underflow, which the writer can produce, reads as zero; an overflow, which it cannot, fails.
template <typename T>
bool ConvertNumberText(const NumberText& text, T& result)
{
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, result);
    if (error == std::errc::result_out_of_range) {
        std::size_t exponent = text.find('e');
        bool tiny = exponent != std::string::npos && text[exponent + 1] == '-';
        if (!tiny)
            return false;
        result = text[0] == '-' ? -T(0) : T(0);
        return true;
    }
    return error == std::errc() && end == last;
}

// A plain decimal of at most MaxDigits digits, as the program writes its numbers ("-12.5",
// "0.333333"), is one division of two numbers that T holds exactly (MaxDigits 7 for float, 15 for
// double), which rounds as the full conversion does. False for any other text.
template <std::size_t MaxDigits, typename T>
bool ConvertShortDecimal(const NumberText& text, T& result)
{
    static constexpr T PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    static_assert(MaxDigits < std::size(PowersOfTen));
    if (text.HasExponent() || text.Digits() > MaxDigits)
        return false;
    const T magnitude = static_cast<T>(text.DigitsValue()) / PowersOfTen[text.FractionDigits()];
    result = text.IsNegative() ? -magnitude : magnitude;
    return true;
}

template <typename Chars>
bool TakeFloat(Chars& chars, float& value)
{
    NumberText text;
    if (!TakeNumberText(chars, text))
        return false;
    float result = 0.0f;
    if (!ConvertShortDecimal<7>(text, result) && !ConvertNumberText(text, result)) {
        // A tiny value written without an exponent (a long run of zeros) becomes its nearest float.
        double wide = 0.0;
        if (!ConvertNumberText(text, wide) || std::fabs(wide) > std::numeric_limits<float>::max())
            return false;
        result = static_cast<float>(wide);
    }
    value = result;
    return true;
}

template <typename Chars>
bool TakeDouble(Chars& chars, double& value)
{
    NumberText text;
    double result = 0.0;
    if (!TakeNumberText(chars, text) || (!ConvertShortDecimal<15>(text, result) && !ConvertNumberText(text, result)))
        return false;
    value = result;
    return true;
}

// The digits of an integer and their value; false when there are none or the value does not fit.
template <typename Chars, typename T>
bool TakeDigitsAs(Chars& chars, int c, NumberText& text, T& value)
{
    if (!IsDigit(c))
        return false;
    TakeDigits(chars, c, text);
    T result = 0;
    // Digits that fit T whatever they are need no conversion of their own.
    if (text.Digits() <= static_cast<std::size_t>(std::numeric_limits<T>::digits10)) {
        result = static_cast<T>(text.DigitsValue());
        value = text.IsNegative() ? static_cast<T>(-result) : result;
        return true;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = result;
    return true;
}

template <typename Chars>
bool TakeInteger(Chars& chars, std::int64_t& value)
{
    NumberText text;
    int c = PeekNonBlank(chars);
    if (c == '-' || c == '+') {
        if (c == '-')
            text.push_back('-');
        c = TakeAndPeek(chars);
    }
    return TakeDigitsAs(chars, c, text, value);
}

template <typename Chars>
bool TakeCount(Chars& chars, std::uint32_t& value)
{
    NumberText text;
    return TakeDigitsAs(chars, PeekNonBlank(chars), text, value);
}

// A number as the program writes it, scanned straight off a piece without collecting its text.
struct PlainDecimal
{
    bool negative = false;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    std::size_t fraction = 0;
};

// A plain decimal of at most MaxDigits digits, a sign and a point where the form allows them, that
// ends where the full reader of the form would end it. False, with the piece as it was, for
// anything else (more digits, an exponent, no digits at all), which the full readers take.
template <std::size_t MaxDigits, bool Signed, bool Point>
bool TakePlainDecimal(ZELTextPiece& piece, PlainDecimal& number)
{
    static_assert(MaxDigits <= 18);
    // Blanks skipped here rather than by PeekNonBlank, so that the copy stays in registers.
    ZELTextPiece quick = piece;
    int c = quick.Peek();
    while (c != End && IsTextBlank(c)) {
        quick.Advance();
        c = quick.Peek();
    }
    if (Signed && (c == '-' || c == '+')) {
        number.negative = c == '-';
        c = TakeAndPeek(quick);
    }
    while (IsDigit(c) && number.digits <= MaxDigits) {
        number.value = number.value * 10 + static_cast<std::uint64_t>(c - '0');
        ++number.digits;
        c = TakeAndPeek(quick);
    }
    if (Point && c == '.') {
        c = TakeAndPeek(quick);
        while (IsDigit(c) && number.digits <= MaxDigits) {
            number.value = number.value * 10 + static_cast<std::uint64_t>(c - '0');
            ++number.digits;
            ++number.fraction;
            c = TakeAndPeek(quick);
        }
    }
    if (number.digits == 0 || number.digits > MaxDigits || IsDigit(c) || (Point && (c == 'e' || c == 'E')))
        return false;
    piece = quick;
    return true;
}

// The readers of a piece try the plain form first: nearly every number of a design file has it.
bool TakeFloat(ZELTextPiece& piece, float& value)
{
    static constexpr float PlainPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    PlainDecimal number;
    if (!TakePlainDecimal<7, true, true>(piece, number))
        return TakeFloat<ZELTextPiece>(piece, value);
    // As ConvertShortDecimal does it.
    const float magnitude = static_cast<float>(number.value) / PlainPowersOfTen[number.fraction];
    value = number.negative ? -magnitude : magnitude;
    return true;
}

bool TakeInteger(ZELTextPiece& piece, std::int64_t& value)
{
    PlainDecimal number;
    if (!TakePlainDecimal<18, true, false>(piece, number))
        return TakeInteger<ZELTextPiece>(piece, value);
    const auto magnitude = static_cast<std::int64_t>(number.value);
    value = number.negative ? -magnitude : magnitude;
    return true;
}

bool TakeCount(ZELTextPiece& piece, std::uint32_t& value)
{
    PlainDecimal number;
    if (!TakePlainDecimal<9, false, false>(piece, number))
        return TakeCount<ZELTextPiece>(piece, value);
    value = static_cast<std::uint32_t>(number.value);
    return true;
}

} // namespace

bool ReadPunctuation(std::istream& in)
{
    return OnStream(in, [](StreamChars& chars) { return TakePunctuation(chars); });
}

bool ReadPunctuation(ZELTextChars& text)
{
    return TakePunctuation(text);
}

bool ReadPunctuation(ZELTextPiece& piece)
{
    return TakePunctuation(piece);
}

bool ReadFloat(std::istream& in, float& value)
{
    return OnStream(in, [&value](StreamChars& chars) { return TakeFloat(chars, value); });
}

bool ReadFloat(ZELTextChars& text, float& value)
{
    return text.InPiece(value, [](auto& chars, float& v) { return TakeFloat(chars, v); });
}

bool ReadFloat(ZELTextPiece& piece, float& value)
{
    return TakeFloat(piece, value);
}

bool ReadDouble(std::istream& in, double& value)
{
    return OnStream(in, [&value](StreamChars& chars) { return TakeDouble(chars, value); });
}

bool ReadDouble(ZELTextChars& text, double& value)
{
    return text.InPiece(value, [](auto& chars, double& v) { return TakeDouble(chars, v); });
}

bool ReadDouble(ZELTextPiece& piece, double& value)
{
    return TakeDouble(piece, value);
}

bool ReadInteger(std::istream& in, std::int64_t& value)
{
    return OnStream(in, [&value](StreamChars& chars) { return TakeInteger(chars, value); });
}

bool ReadInteger(ZELTextChars& text, std::int64_t& value)
{
    return text.InPiece(value, [](auto& chars, std::int64_t& v) { return TakeInteger(chars, v); });
}

bool ReadInteger(ZELTextPiece& piece, std::int64_t& value)
{
    return TakeInteger(piece, value);
}

bool ReadCount(std::istream& in, std::uint32_t& value)
{
    return OnStream(in, [&value](StreamChars& chars) { return TakeCount(chars, value); });
}

bool ReadCount(ZELTextChars& text, std::uint32_t& value)
{
    return text.InPiece(value, [](auto& chars, std::uint32_t& v) { return TakeCount(chars, v); });
}

bool ReadCount(ZELTextPiece& piece, std::uint32_t& value)
{
    return TakeCount(piece, value);
}

// The value times the power of ten that brings its six leading digits before the point is exact in
// a double (24 bits of the float and at most 21 of the power's five factors), so rounding it to a
// whole number, ties to even, rounds the exact value as the full conversion does.
char* FormatSixDigitFloat(char* first, char* last, float value)
{
    const double x = std::fabs(static_cast<double>(value));
    if (!(x >= 1e-4 && x < 1e6) || last - first < 16)
        return std::to_chars(first, last, value, std::chars_format::general, 6).ptr;
    static constexpr double Lowest[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5};
    static constexpr double Scale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    // The decimal exponent of the leading digit, -4 to 5.
    int exponent = 5;
    while (x < Lowest[exponent + 4])
        --exponent;
    // Rounded by hand, ties to even, rather than by a library call that saves the rounding mode.
    const double scaled = x * Scale[5 - exponent];
    auto digits = static_cast<std::uint32_t>(scaled);
    const double rest = scaled - static_cast<double>(digits);
    if (rest > 0.5 || (rest == 0.5 && digits % 2 != 0))
        ++digits;
    if (digits == 1000000) {
        // Rounded up to the next power of ten, which a million writes with an exponent.
        if (++exponent == 6)
            return std::to_chars(first, last, value, std::chars_format::general, 6).ptr;
        digits = 100000;
    }
    char d[6];
    std::uint32_t n = digits;
    for (int i = 5; i >= 0; --i) {
        d[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    // The general form drops trailing zeros of the fraction, and the point with them.
    int used = 6;
    while (used > 1 && d[used - 1] == '0')
        --used;
    char* at = first;
    if (value < 0.0f)
        *at++ = '-';
    if (exponent >= 0) {
        const int whole = exponent + 1;
        at = std::copy(d, d + whole, at);
        if (used > whole) {
            *at++ = '.';
            at = std::copy(d + whole, d + used, at);
        }
    } else {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -exponent - 1, '0');
        at = std::copy(d, d + used, at);
    }
    return at;
}

void WriteCount(std::ostream& out, std::uint32_t value)
{
    char text[16];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    out.write(text, end - text);
}

void WriteFloat(std::ostream& out, float value)
{
    if (out.getloc() == std::locale::classic()) {
        // A stream's default form is printf's %g at the stream's precision, which to_chars gives
        // at a fraction of the cost of the stream's number formatting.
        constexpr std::ios_base::fmtflags Default = std::ios_base::dec | std::ios_base::skipws;
        if (out.flags() == Default && out.width() == 0 && out.precision() >= 0) {
            char text[64];
            if (out.precision() == 6) {
                out.write(text, FormatSixDigitFloat(text, text + sizeof text, value) - text);
                return;
            }
            const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                                    static_cast<int>(std::min<std::streamsize>(out.precision(), 40)));
            if (error == std::errc()) {
                out.write(text, end - text);
                return;
            }
        }
        out << value;
        return;
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.flags(out.flags());
    text.precision(out.precision());
    text << value;
    out << text.str();
}
