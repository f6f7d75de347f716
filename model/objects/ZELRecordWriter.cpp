#include "ZELRecordWriter.h"

#include <charconv>
#include <ostream>

namespace {

template <typename... Format>
void WriteNumber(std::ostream& out, Format... format)
{
    char text[40];
    auto [end, error] = std::to_chars(text, text + sizeof text, format...);
    (void)error;
    out.write(text, end - text);
}

} // namespace

void ZELRecordWriter::BeginRecord(const char* typeName)
{
    FirstLine(typeName);
    OpenRecord();
}

void ZELRecordWriter::FirstLine(const char* typeName)
{
    WriteNumber(mOut, TheRecordCounter);
    ++TheRecordCounter;
    mOut << '\t' << typeName << '\n';
}

void ZELRecordWriter::OpenRecord()
{
    mOut << "<\n";
}

void ZELRecordWriter::ValueLine(std::int32_t value)
{
    Put(value);
    LineEnd();
}

void ZELRecordWriter::EndRecord()
{
    mOut << ">\n";
}

void ZELRecordWriter::Keyword(const char* keyword)
{
    mOut << '\t' << keyword;
}

void ZELRecordWriter::LineEnd()
{
    mOut << '\n';
}

void ZELRecordWriter::PriceField(const char* keyword, double price)
{
    Keyword(keyword);
    // The shortest text that reads back as the same double: 12345.67 stays 12345.67, and a price
    // that six digits held is written as before (12.5, 100, 1.5e+06).
    mOut << '\t';
    WriteNumber(mOut, price);
    LineEnd();
}

void ZELRecordWriter::ByteField(const char* keyword, std::uint8_t byte)
{
    Keyword(keyword);
    mOut.put('\t');
    mOut.put(static_cast<char>(byte));
    LineEnd();
}

void ZELRecordWriter::TextField(const char* keyword, const std::string& text)
{
    Keyword(keyword);
    std::string line = text;
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    mOut << '\t' << line;
    LineEnd();
}

void ZELRecordWriter::ListField(const char* keyword, const float* values, std::uint32_t count)
{
    Keyword(keyword);
    mOut << "\t<";
    for (std::uint32_t i = 0; i < count; ++i)
        Put(values[i]);
    mOut << "\t>";
    LineEnd();
}

bool ZELRecordWriter::Good() const
{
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
    // As printf's %.6g: 100, 12.5, 0.333333, -1, 1e+06.
    mOut << '\t';
    WriteNumber(mOut, value, std::chars_format::general, 6);
}

void ZELRecordWriter::Put(bool flag)
{
    mOut << '\t' << (flag ? '1' : '0');
}

void ZELRecordWriter::Put(std::int32_t value)
{
    mOut << '\t';
    WriteNumber(mOut, value);
}

void ZELRecordWriter::Put(std::uint32_t value)
{
    mOut << '\t';
    WriteNumber(mOut, value);
}

void ZELRecordWriter::Put(const ZELVector2& point)
{
    mOut << '\t';
    WriteVector2(mOut, point);
}

void ZELRecordWriter::Put(const ZELRect2& rect)
{
    mOut << '\t';
    WriteRect2(mOut, rect);
}

void ZELRecordWriter::Put(const ZELPointArray& points)
{
    mOut << '\t';
    WritePolygon2(mOut, points);
}
