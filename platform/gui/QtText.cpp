#include "native/QtText.h"
#include "ProgramText.h"

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their C1 code point so that
// any byte string survives the round trip.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int ByteOf(std::uint32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == u)
            return 0x80 + i;
    return -1;
}

// A letter of a name that travels after NameLetterMark: one the program has no byte for, or the
// mark's own code point, so that every mark in a name opens a letter.
bool TravelsWhole(char32_t u)
{
    return ByteOf(u) < 0 || u == char32_t(static_cast<unsigned char>(NameLetterMark));
}

// The UTF-8 bytes of a letter beyond ASCII.
void AppendUtf8(std::string& out, char32_t u)
{
    const int length = u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
    constexpr unsigned char Lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out.push_back(char(Lead[length] | (u >> (6 * (length - 1)))));
    for (int k = length - 2; k >= 0; --k)
        out.push_back(char(0x80 | ((u >> (6 * k)) & 0x3F)));
}

// The bytes of the UTF-8 sequence a lead byte opens; 0 for a byte that opens none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The letter of a name whose mark stands at `at`, and the bytes mark and letter take; 0 when the
// bytes there are no such letter (a mark of other text stays the byte it is).
std::size_t NameLetterAt(const std::string& text, std::size_t at, char32_t& letter)
{
    if (at + 1 >= text.size())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(text[at + 1]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || at + 1 + length > text.size())
        return 0;
    char32_t u = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[at + 1 + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        u = (u << 6) | (c & 0x3F);
    }
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (u < Least[length] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF) || !TravelsWhole(u))
        return 0;
    letter = u;
    return 1 + length;
}

} // namespace

char ProgramCharOf(std::uint32_t unicode)
{
    const int b = ByteOf(unicode);
    return b < 0 ? '?' : char(b);
}

std::string PathToProgramText(const std::string& path)
{
    // Decoded as the toolkit decodes file names, so that a name reads as the file dialog lists it.
    const QString name = native::PathToQt(path);
    std::string out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t u = name.at(i).unicode();
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        } else if (name.at(i).isSurrogate()) {
            u = QChar::ReplacementCharacter;
        }
        if (!TravelsWhole(u)) {
            out.push_back(char(ByteOf(u)));
            continue;
        }
        out.push_back(NameLetterMark);
        AppendUtf8(out, u);
    }
    return out;
}

namespace native {

QString ToQt(const std::string& text)
{
    QString out;
    out.reserve(int(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t letter = 0;
        if (text[i] == NameLetterMark)
            if (const std::size_t taken = NameLetterAt(text, i, letter)) {
                out.append(QString::fromUcs4(&letter, 1));
                i += taken - 1;
                continue;
            }
        const unsigned char b = static_cast<unsigned char>(text[i]);
        out.append(QChar(b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b)));
    }
    return out;
}

std::string FromQt(const QString& text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one "?" for its two halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.push_back(ProgramCharOf(c.unicode()));
    }
    return out;
}

bool IsRepresentable(QChar c)
{
    return ByteOf(c.unicode()) >= 0;
}

QString PathToQt(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), qsizetype(path.size()));
}

std::string PathFromQt(const QString& path)
{
    return path.toLocal8Bit().toStdString();
}

QRect ToQt(const Rectangle& r)
{
    if (r.IsEmpty())
        return QRect();
    Rectangle j = r;
    j.Justify();
    return QRect(QPoint(j.Left(), j.Top()), QPoint(j.Right(), j.Bottom()));
}

Rectangle FromQt(const QRect& r)
{
    if (r.isEmpty())
        return Rectangle(Point(r.left(), r.top()), Size(0, 0));
    return Rectangle(r.left(), r.top(), r.right(), r.bottom());
}

} // namespace native
