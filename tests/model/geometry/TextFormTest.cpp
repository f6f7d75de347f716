#include "GeometryPrinters.h"
#include "ZELPointArray.h"
#include "ZELPolygon2.h"
#include "ZELRect2.h"
#include "ZELTextChars.h"
#include "ZELTextForm.h"
#include "ZELVector2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Points = std::vector<ZELVector2>;

// A locale that writes and reads "1,5" and groups thousands, as a user's desktop may carry.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

std::locale CommaLocale()
{
    return std::locale(std::locale::classic(), new CommaDecimal);
}

template <typename Write>
std::string Written(Write write, const std::locale& locale = std::locale::classic())
{
    std::ostringstream out;
    out.imbue(locale);
    write(out);
    return out.str();
}

TEST(TextForm, WritersUseTheStreamFormatInTheClassicLocale)
{
    const ZELPolygon2 triangle{{0, 0}, {0, 4}, {4, 0}};
    for (const std::locale& locale : {std::locale::classic(), CommaLocale()}) {
        EXPECT_EQ(Written([](std::ostream& o) { WriteVector2(o, {1.5, -2}); }, locale), "<1.5, -2>");
        EXPECT_EQ(Written([](std::ostream& o) { WriteVector2(o, {12.5, -3}); }, locale), "<12.5, -3>");
        EXPECT_EQ(Written([&](std::ostream& o) { WritePolygon2(o, triangle); }, locale),
                  "[3: <0, 0>, <0, 4>, <4, 0>]");
        EXPECT_EQ(Written([](std::ostream& o) { WritePolygon2(o, ZELPolygon2()); }, locale), "[0: ]");
        EXPECT_EQ(Written([](std::ostream& o) { WriteRect2(o, ZELRect2({0, 0}, {100, 80})); }, locale),
                  "<<0, 0>, <100, 80>>");
        // The default six significant digits, as the design files carry them.
        EXPECT_EQ(Written([](std::ostream& o) { WriteVector2(o, {1234.5678f, 0.1f}); }, locale), "<1234.57, 0.1>");
    }
    ZELPolygon2 many(1200);
    const std::string text = Written([&](std::ostream& o) { WritePolygon2(o, many); }, CommaLocale());
    EXPECT_EQ(text.substr(0, 8), "[1200: <"); // fails if the count is grouped as "1.200"
}

// fails if the writer's own number form differs anywhere from the stream's, at the files' six
// digits or the nine that round-trip, for tiny, huge, negative and special values
TEST(TextForm, FloatsAreWrittenAsTheStreamWritesThem)
{
    std::vector<float> values = {0.0f, -0.0f, 1.0f, 0.1f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, 999999.5f,
                                 1e6f, 123456.5f, 0.0001f, 0.00001f, std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    std::uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (const int precision : {6, 9, 0}) {
        for (const float value : values) {
            std::ostringstream ours;
            std::ostringstream stream;
            ours.precision(precision);
            stream.precision(precision);
            WriteFloat(ours, value);
            stream << value;
            ASSERT_EQ(ours.str(), stream.str()) << "precision " << precision;
        }
    }
    std::ostringstream fixed;
    fixed << std::fixed;
    WriteFloat(fixed, 2.5f);
    EXPECT_EQ(fixed.str(), "2.500000") << "a stream's own form is kept";
}

// Fails if the quick six-digit form rounds differently from the full conversion where a power of
// ten or a rounding carry changes the number of digits before the point, or where the exponent form
// takes over.
TEST(TextForm, SixDigitFloatsMatchTheFullConversionAtEveryPowerOfTen)
{
    for (const double power : {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1.0, 10.0, 1e2, 1e3, 1e4, 1e5, 1e6}) {
        for (const double near : {power, power * 0.9999995, power * 1.0000005}) {
            float value = static_cast<float>(near);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            for (std::uint32_t step = 0; step < 400; ++step) {
                const std::uint32_t at = bits - 200 + step;
                for (const std::uint32_t sign : {0u, 0x80000000u}) {
                    const std::uint32_t signedBits = at | sign;
                    std::memcpy(&value, &signedBits, sizeof value);
                    char full[64];
                    char quick[64];
                    const char* const fullEnd =
                        std::to_chars(full, full + sizeof full, value, std::chars_format::general, 6).ptr;
                    const char* const quickEnd = FormatSixDigitFloat(quick, quick + sizeof quick, value);
                    ASSERT_EQ(std::string(quick, std::size_t(quickEnd - quick)),
                              std::string(full, std::size_t(fullEnd - full)))
                        << "bits " << signedBits;
                }
            }
        }
    }
}

TEST(TextForm, VectorReaderIgnoresWhichPunctuationItReads)
{
    struct Case
    {
        const char* text;
        ZELVector2 read;
    };
    const Case cases[] = {
        {"<1.5, -2>", {1.5, -2}},
        {"(1.5;-2)", {1.5, -2}},
        {" \t<1e-05,\n3.>", {1e-05f, 3}},
        {"<+2, .5>", {2, 0.5}},
        {"<1e-50, -1e-400>", {0, -0.0f}}, // below the float range: zero, not a failure
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        ZELVector2 v(7, 7);
        EXPECT_TRUE(ReadVector2(in, v)) << c.text;
        EXPECT_EQ(v, c.read) << c.text;
    }
    // The classic form is read whatever locale the stream carries.
    std::istringstream in("<1.5, -2>");
    in.imbue(CommaLocale());
    ZELVector2 v;
    EXPECT_TRUE(ReadVector2(in, v));
    EXPECT_EQ(v, ZELVector2(1.5, -2));
}

TEST(TextForm, MalformedTextFailsAndLeavesTheTargetAsItWas)
{
    const char* vectors[] = {"", "<1.5, -2", "<abc, 2>", "<nan, 1>", "<inf, 1>", "<1e40, 1>", "<1e, 2>", "<-, 2>"};
    for (const char* text : vectors) {
        std::istringstream in(text);
        ZELVector2 v(7, 7);
        EXPECT_FALSE(ReadVector2(in, v)) << text;
        EXPECT_EQ(v, ZELVector2(7, 7)) << text;
    }
    const char* polygons[] = {
        "[4000000000: <1, 2>]", // a count that no file holds points for: fails at the first missing one
        "[3: <1, 2>, <3, 4>]", "[2: <1, 2>, <3, 4>", "[-1: ]", "[99999999999: ]", "[2: <1, 2>, <x, 4>]", "[",
    };
    for (const char* text : polygons) {
        std::istringstream in(text);
        ZELPolygon2 p{{7, 7}};
        EXPECT_FALSE(ReadPolygon2(in, p)) << text;
        EXPECT_EQ(PointsOf(p), (Points{{7, 7}})) << text;
    }
    std::istringstream in("<<0, 0>, <100, 80>");
    ZELRect2 r({1, 1}, {2, 2});
    EXPECT_FALSE(ReadRect2(in, r));
    EXPECT_EQ(r, ZELRect2({1, 1}, {2, 2}));
}

TEST(TextForm, PolygonAndRectangleReadersStopAtTheirClosingCharacter)
{
    std::istringstream in("[2: <1, 2>, <3, 4>]\t[0: ]\t<<0, 0>, <100, 80>>\tNEXT");
    ZELPolygon2 two;
    ZELPolygon2 empty{{7, 7}};
    ZELRect2 plot;
    std::string next;
    EXPECT_TRUE(ReadPolygon2(in, two));
    EXPECT_TRUE(ReadPolygon2(in, empty));
    EXPECT_TRUE(ReadRect2(in, plot));
    in >> next;
    EXPECT_EQ(PointsOf(two), (Points{{1, 2}, {3, 4}}));
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_EQ(empty.Data(), nullptr);
    EXPECT_EQ(plot, ZELRect2({0, 0}, {100, 80}));
    EXPECT_EQ(next, "NEXT");
}

TEST(TextForm, NineDigitsRoundTripEveryFloatExactly)
{
    const ZELPolygon2 odd{{0.1f, -1.0e-7f}, {16777217.0f, 3.4e38f}, {1.17549435e-38f, -123.456789f}, {1e-45f, 0}};
    std::stringstream text;
    text.precision(9);
    WritePolygon2(text, odd);
    ZELPolygon2 back;
    EXPECT_TRUE(ReadPolygon2(text, back)) << text.str();
    EXPECT_EQ(PointsOf(back), PointsOf(odd)) << text.str();
}

} // namespace

namespace {

// A text in memory handed over in two pieces, cut where a block of a file may end.
class TwoPieces : public ZELTextChars
{
public:
    TwoPieces(const std::string& text, std::size_t cut) : mText(text), mCut(cut) { SetPiece(mText.substr(0, cut)); }

private:
    bool Refill() override
    {
        if (mCut == mText.size())
            return false;
        SetPiece(mText.substr(mCut));
        mCut = mText.size();
        return true;
    }
    std::string_view mText;
    std::size_t mCut;
};

} // namespace

// fails if a value read from memory differs from the same value read from a stream, or if a reader
// loses its place where one piece of the text ends and the next begins
TEST(TextForm, ReadersFromMemoryAgreeWithTheStreamWhereverAPieceEnds)
{
    const std::string texts[] = {
        "<1.5, -2> <-0, 12>",    "[2: <1, 2>, <3, 4>] x", "<<0, 0>, <100, 80>>", " \t<1e-05,\n3.>",
        "<+2, .5>",              "<1e-50, -1e-400>",      "<1e, 2>",             "<-, 2>",
        "<1234567, 0.1234567>", "<12345678, 1.5e+3>",    "[3: <1, 2>, <3, 4>]", "<1.5",
    };
    for (const std::string& text : texts)
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            std::istringstream stream(text);
            TwoPieces memory(text, cut);
            ZELVector2 fromStream(7, 7);
            ZELVector2 fromMemory(7, 7);
            ZELPolygon2 streamPoints{{7, 7}};
            ZELPolygon2 memoryPoints{{7, 7}};
            ZELRect2 streamRect;
            ZELRect2 memoryRect;
            bool streamRead = false;
            bool memoryRead = false;
            if (text[0] == '[') {
                streamRead = bool(ReadPolygon2(stream, streamPoints));
                memoryRead = ReadPolygon2(memory, memoryPoints);
            } else if (text.substr(0, 2) == "<<") {
                streamRead = bool(ReadRect2(stream, streamRect));
                memoryRead = ReadRect2(memory, memoryRect);
            } else {
                streamRead = bool(ReadVector2(stream, fromStream));
                memoryRead = ReadVector2(memory, fromMemory);
            }
            EXPECT_EQ(memoryRead, streamRead) << text << " cut at " << cut;
            EXPECT_EQ(fromMemory, fromStream) << text << " cut at " << cut;
            EXPECT_EQ(PointsOf(memoryPoints), PointsOf(streamPoints)) << text << " cut at " << cut;
            EXPECT_EQ(memoryRect, streamRect) << text << " cut at " << cut;
            if (streamRead) {
                // Both stand right behind the value.
                std::string streamRest;
                std::getline(stream, streamRest, '\0');
                std::string memoryRest;
                while (memory.Peek() != std::char_traits<char>::eof()) {
                    memoryRest += static_cast<char>(memory.Peek());
                    memory.Advance();
                }
                EXPECT_EQ(memoryRest, streamRest) << text << " cut at " << cut;
            }
        }
}

namespace {

// A plain decimal of the given digits with `point` of them behind the point, as the program writes them.
std::string DecimalText(std::uint64_t digits, int point, bool negative)
{
    std::string text = std::to_string(digits);
    text.insert(0, static_cast<std::size_t>(std::max(0, point + 1 - static_cast<int>(text.size()))), '0');
    text.insert(text.size() - static_cast<std::size_t>(point), ".");
    return negative ? "-" + text : text;
}

template <typename T>
testing::AssertionResult ReadsAsFromChars(const std::string& text, bool (*reader)(std::istream&, T&))
{
    T expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    std::istringstream in(text);
    T read = 1;
    if (!reader(in, read))
        return testing::AssertionFailure() << text << " does not read";
    if (read != expected)
        return testing::AssertionFailure() << text << " reads as " << read << ", not " << expected;
    return testing::AssertionSuccess();
}

} // namespace

// fails if the quick reading of the program's own short numbers rounds differently from the full
// conversion
TEST(TextForm, ShortDecimalsReadAsTheFullConversionReadsThem)
{
    std::uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::string text = DecimalText(seed % 10000000u, static_cast<int>((seed >> 24) % 8), (seed & 1u) != 0);
        ASSERT_TRUE(ReadsAsFromChars<float>(text, ReadFloat));
    }
    // Prices, in double precision, up to fifteen digits.
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint64_t high = seed;
        seed = seed * 1664525u + 1013904223u;
        const std::uint64_t digits = ((high << 32) | seed) % 1000000000000000u;
        const std::string text = DecimalText(digits, static_cast<int>(high % 16), (seed & 1u) != 0);
        ASSERT_TRUE(ReadsAsFromChars<double>(text, ReadDouble));
    }
}

// fails if the quick valuing of short digit runs gives another value or answer than the full
// conversion, around the lengths where it hands over
TEST(TextForm, IntegersAndCountsReadAsTheFullConversionReadsThem)
{
    const std::string texts[] = {
        "0",          "-0",         "999999999",           "1000000000",          "4294967295",
        "4294967296", "-12",        "123456789012345678",  "-999999999999999999", "9223372036854775807",
        "-9223372036854775808",     "9223372036854775808", "0000000000000000000000007",
    };
    for (const std::string& text : texts) {
        std::int64_t expectedInteger = 5;
        const bool integerFits = std::from_chars(text.data(), text.data() + text.size(), expectedInteger).ec == std::errc();
        std::uint32_t expectedCount = 5;
        const bool countFits = text[0] != '-' &&
                               std::from_chars(text.data(), text.data() + text.size(), expectedCount).ec == std::errc();
        std::int64_t integer = 5;
        std::uint32_t count = 5;
        ZELTextChars integerText(text);
        ZELTextChars countText(text);
        EXPECT_EQ(ReadInteger(integerText, integer), integerFits) << text;
        EXPECT_EQ(ReadCount(countText, count), countFits) << text;
        EXPECT_EQ(integer, integerFits ? expectedInteger : 5) << text;
        EXPECT_EQ(count, countFits ? expectedCount : 5u) << text;
    }
}
