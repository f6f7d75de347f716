#pragma once
// Builds symbol files byte by byte for the reader's tests: the metafile stream with its records, and
// placeable Windows metafiles with theirs.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace symbolbytes {

struct Bytes
{
    std::string s;
    Bytes& U8(unsigned v)
    {
        s += char(v & 0xFF);
        return *this;
    }
    Bytes& U16(unsigned v) { return U8(v).U8(v >> 8); }
    Bytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& S32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    Bytes& Raw(const std::string& t)
    {
        s += t;
        return *this;
    }
    Bytes& Point(int x, int y) { return S32(x).S32(y); }
    Bytes& Rect(int l, int t, int r, int b) { return S32(l).S32(t).S32(r).S32(b); }
    Bytes& Color(unsigned r, unsigned g, unsigned b) { return U16(r).U16(g).U16(b); }
    Bytes& Points(std::initializer_list<std::pair<int, int>> pts)
    {
        U32(std::uint32_t(pts.size()));
        for (const auto& [x, y] : pts)
            Point(x, y);
        return *this;
    }
};

// A record of the stream: the type code, then the length (which counts itself) and the fields.
inline std::string Record(unsigned type, const Bytes& fields)
{
    Bytes b;
    b.U16(type).U32(std::uint32_t(4 + fields.s.size())).Raw(fields.s);
    return b.s;
}

// The magic and 42-byte header of the stream form, for `count` records.
inline std::string StreamHeader(std::uint32_t count, int width = 100, int height = 100, unsigned unit = 10,
                                unsigned version = 200, int originX = 0, int originY = 0)
{
    Bytes b;
    b.Raw("SVGDI").U16(42).U16(version).S32(width).S32(height).U16(unit).S32(originX).S32(originY);
    b.S32(1).S32(1).S32(1).S32(1).U32(count);
    return b.s;
}

inline std::string Stream(const std::vector<std::string>& records, int width = 100, int height = 100)
{
    std::string s = StreamHeader(std::uint32_t(records.size()), width, height);
    for (const std::string& r : records)
        s += r;
    return s;
}

inline std::string PenRecord(unsigned r, unsigned g, unsigned b, int width = 0, unsigned style = 1)
{
    return Record(19, Bytes().Color(r, g, b).S32(width).U16(style));
}

inline std::string FillBrush(unsigned r, unsigned g, unsigned b, unsigned style = 1)
{
    return Record(22, Bytes().Color(r, g, b).Color(0xFFFF, 0xFFFF, 0xFFFF).U16(style).U16(0));
}

inline std::string RectRecord(int l, int t, int r, int b)
{
    return Record(4, Bytes().Rect(l, t, r, b).S32(0).S32(0));
}

inline std::string FontRecord(unsigned characterSet, int height = 20, const std::string& face = "Liberation Sans")
{
    Bytes b;
    b.Color(0, 0, 0).Color(0xFFFF, 0xFFFF, 0xFFFF);
    std::string name = face;
    name.resize(32, '\0');
    b.Raw(name).S32(0).S32(height).U16(0).U16(0).U16(characterSet).U16(5).U16(0).U16(0).U16(5).U16(0).U16(0);
    b.U8(0).U8(0).U8(0).U8(1);
    return Record(20, b);
}

inline std::string Text(int x, int y, const std::string& text)
{
    Bytes b;
    b.Point(x, y).U32(0).U32(std::uint32_t(text.size())).U32(std::uint32_t(text.size())).Raw(text).U8(0);
    return Record(13, b);
}

// A Windows metafile record: its size in words, the function, the 16-bit parameters.
inline std::string WmfRecord(unsigned function, std::initializer_list<int> params)
{
    Bytes b;
    b.U32(std::uint32_t(3 + params.size())).U16(function);
    for (int p : params)
        b.U16(static_cast<unsigned>(p) & 0xFFFF);
    return b.s;
}

// A placeable file around the records (the end-of-file record is added).
inline std::string Placeable(const std::vector<std::string>& records, int left, int top, int right, int bottom,
                             unsigned unitsPerInch = 1440)
{
    std::string body;
    for (const std::string& r : records)
        body += r;
    body += WmfRecord(0, {});
    Bytes b;
    b.U32(0x9AC6CDD7).U16(0).U16(left).U16(top).U16(right).U16(bottom).U16(unitsPerInch).U32(0).U16(0);
    const std::uint32_t words = std::uint32_t(9 + body.size() / 2);
    b.U16(1).U16(9).U16(0x300).U32(words).U16(16).U32(8).U16(0);
    b.Raw(body);
    return b.s;
}

} // namespace symbolbytes
