#include "ZELRecordWriter.h"

#include "ZELTextForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale>
#include <ostream>

namespace {

// Room for any number this writer formats: a double's shortest form, or a float at a precision of
// at most 40 digits.
constexpr std::size_t RecordNumberRoom = 64;

// The largest precision a float is formatted with, as the stream's own float insertion here does.
constexpr std::streamsize MaxRecordFloatPrecision = 40;

} // namespace

void ZELRecordWriter::Append(const char* text, std::size_t count)
{
    if (count > sizeof mLine - mUsed) {
        Flush();
        if (count > sizeof mLine) {
            mOut.write(text, static_cast<std::streamsize>(count));
            return;
        }
    }
    char* const to = mLine + mUsed;
    mUsed += count;
    // Most pieces are a keyword or a number: copied in words, without a library call each.
    auto copy = [to, text](std::size_t at, auto bits) {
        std::memcpy(&bits, text + at, sizeof bits);
        std::memcpy(to + at, &bits, sizeof bits);
    };
    if (count >= 8 && count <= 16) {
        copy(0, std::uint64_t());
        copy(count - 8, std::uint64_t());
    } else if (count >= 4 && count < 8) {
        copy(0, std::uint32_t());
        copy(count - 4, std::uint32_t());
    } else if (count < 4) {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = text[i];
    } else {
        std::memcpy(to, text, count);
    }
}

void ZELRecordWriter::Append(const char* text)
{
    Append(text, std::strlen(text));
}

thread_local ZELRecordWriter* ZELRecordWriter::sHolding = nullptr;

ZELRecordWriter::~ZELRecordWriter()
{
    // A stream that throws has set its state already; a destructor must not throw on.
    try {
        Flush();
    } catch (...) {
        mUsed = 0;
    }
    if (sHolding == this)
        sHolding = nullptr;
}

void ZELRecordWriter::Claim()
{
    if (sHolding != this) {
        if (sHolding != nullptr)
            sHolding->Flush();
        sHolding = this;
    }
}

void ZELRecordWriter::Flush()
{
    if (mUsed != 0)
        mOut.write(mLine, static_cast<std::streamsize>(mUsed));
    mUsed = 0;
}

void ZELRecordWriter::BeginRecord(const char* typeName)
{
    FirstLine(typeName);
    OpenRecord();
}

void ZELRecordWriter::FirstLine(const char* typeName)
{
    Claim();
    char text[RecordNumberRoom];
    const auto [end, error] = std::to_chars(text, text + sizeof text, TheRecordCounter);
    (void)error;
    Append(text, static_cast<std::size_t>(end - text));
    ++TheRecordCounter;
    Append('\t');
    Append(typeName);
    LineEnd();
}

void ZELRecordWriter::OpenRecord()
{
    Claim();
    Append('<');
    LineEnd();
}

void ZELRecordWriter::ValueLine(std::int32_t value)
{
    Claim();
    Put(value);
    LineEnd();
}

void ZELRecordWriter::EndRecord()
{
    Claim();
    Append('>');
    Append('\n');
    Flush();
}

void ZELRecordWriter::Keyword(const char* keyword)
{
    Claim();
    Append('\t');
    Append(keyword);
}

// A line is handed on once the room left might not hold the next one whole.
void ZELRecordWriter::LineEnd()
{
    Append('\n');
    if (sizeof mLine - mUsed < 256)
        Flush();
}

void ZELRecordWriter::PriceField(const char* keyword, double price)
{
    Keyword(keyword);
    // The shortest text that reads back as the same double: 12345.67 stays 12345.67, and a price
    // that six digits held is written as before (12.5, 100, 1.5e+06).
    Append('\t');
    char text[RecordNumberRoom];
    const auto [end, error] = std::to_chars(text, text + sizeof text, price);
    (void)error;
    Append(text, static_cast<std::size_t>(end - text));
    LineEnd();
}

void ZELRecordWriter::ByteField(const char* keyword, std::uint8_t byte)
{
    Keyword(keyword);
    Append('\t');
    Append(static_cast<char>(byte));
    LineEnd();
}

void ZELRecordWriter::TextField(const char* keyword, const std::string& text)
{
    Keyword(keyword);
    Append('\t');
    // The runs between line breaks whole, each break as a blank.
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const char* stop = std::find_if(at, end, [](char c) { return c == '\r' || c == '\n'; });
        Append(at, static_cast<std::size_t>(stop - at));
        if (stop == end)
            break;
        Append(' ');
        at = stop + 1;
    }
    LineEnd();
}

void ZELRecordWriter::ListField(const char* keyword, const float* values, std::uint32_t count)
{
    Keyword(keyword);
    Append("\t<", 2);
    for (std::uint32_t i = 0; i < count; ++i)
        Put(values[i]);
    Append("\t>", 2);
    LineEnd();
}

bool ZELRecordWriter::Good()
{
    Flush();
    return mOut.good();
}

double ZELRecordWriter::AsWritten(double value)
{
    char text[40];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    if (error != std::errc())
        return value;
    double read = value;
    std::from_chars(text, end, read);
    return read;
}

void ZELRecordWriter::Put(double value)
{
    // As printf's %.6g: 100, 12.5, 0.333333, -1, 1e+06. A whole number below a million is its
    // digits, which most fields hold (0, 1, -1); a value that a float holds, as every plan number
    // is, has the float's quick form.
    Append('\t');
    char text[RecordNumberRoom];
    const bool whole =
        value > -1e6 && value < 1e6 && value == std::trunc(value) && (value != 0.0 || !std::signbit(value));
    char* end = nullptr;
    if (whole)
        end = std::to_chars(text, text + sizeof text, static_cast<std::int32_t>(value)).ptr;
    else if (std::fabs(value) < 1e6 && static_cast<double>(static_cast<float>(value)) == value)
        end = FormatSixDigitFloat(text, text + sizeof text, static_cast<float>(value));
    else
        end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    Append(text, static_cast<std::size_t>(end - text));
}

void ZELRecordWriter::Put(bool flag)
{
    Append('\t');
    Append(flag ? '1' : '0');
}

void ZELRecordWriter::Put(std::int32_t value)
{
    Append('\t');
    char text[RecordNumberRoom];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    Append(text, static_cast<std::size_t>(end - text));
}

void ZELRecordWriter::Put(std::uint32_t value)
{
    Append('\t');
    char text[RecordNumberRoom];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    Append(text, static_cast<std::size_t>(end - text));
}

bool ZELRecordWriter::FloatsInPlace()
{
    if (mFloatsInPlace < 0) {
        constexpr std::ios_base::fmtflags Default = std::ios_base::dec | std::ios_base::skipws;
        const bool inPlace = mOut.getloc() == std::locale::classic() && mOut.flags() == Default &&
                             mOut.width() == 0 && mOut.precision() >= 0;
        mFloatsInPlace = inPlace ? 1 : 0;
        mFloatPrecision = static_cast<int>(std::min(mOut.precision(), MaxRecordFloatPrecision));
    }
    return mFloatsInPlace == 1;
}

// WriteFloat's form on a stream where FloatsInPlace holds.
void ZELRecordWriter::AppendFloat(float value)
{
    char text[RecordNumberRoom];
    if (mFloatPrecision == 6) {
        Append(text, static_cast<std::size_t>(FormatSixDigitFloat(text, text + sizeof text, value) - text));
        return;
    }
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, mFloatPrecision);
    if (error == std::errc()) {
        Append(text, static_cast<std::size_t>(end - text));
        return;
    }
    Flush();
    WriteFloat(mOut, value);
}

// WriteVector2's form, "<x, y>".
void ZELRecordWriter::AppendVector2(const ZELVector2& point)
{
    Append('<');
    AppendFloat(point.x.ToFloat());
    Append(", ", 2);
    AppendFloat(point.y.ToFloat());
    Append('>');
}

void ZELRecordWriter::Put(const ZELVector2& point)
{
    Append('\t');
    if (!FloatsInPlace()) {
        Flush();
        WriteVector2(mOut, point);
        return;
    }
    AppendVector2(point);
}

// WriteRect2's form, "<<x0, y0>, <x1, y1>>".
void ZELRecordWriter::Put(const ZELRect2& rect)
{
    Append('\t');
    if (!FloatsInPlace()) {
        Flush();
        WriteRect2(mOut, rect);
        return;
    }
    Append('<');
    AppendVector2({rect.x0, rect.y0});
    Append(", ", 2);
    AppendVector2({rect.x1, rect.y1});
    Append('>');
}

// WritePolygon2's form, "[count: <x, y>, <x, y>]".
void ZELRecordWriter::Put(const ZELPointArray& points)
{
    Append('\t');
    if (!FloatsInPlace()) {
        Flush();
        WritePolygon2(mOut, points);
        return;
    }
    Append('[');
    char text[RecordNumberRoom];
    const auto [end, error] = std::to_chars(text, text + sizeof text, points.Count());
    (void)error;
    Append(text, static_cast<std::size_t>(end - text));
    Append(": ", 2);
    for (std::uint32_t k = 0; k < points.Count(); ++k) {
        if (k != 0)
            Append(", ", 2);
        AppendVector2(points[k]);
    }
    Append(']');
}
