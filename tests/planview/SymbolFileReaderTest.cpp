// The symbol file reader: both file forms, the fields it keeps, and damaged files that must neither
// crash nor lose the actions read before the damage.
#include "Metafile.h"
#include "SymbolFileBytes.h"
#include "SymbolFileReader.h"
#include "VirtualDevice.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace symbolbytes;

namespace {

struct ReadResult
{
    Metafile metafile;
    bool failed = false;
};

ReadResult Read(const std::string& bytes)
{
    ReadResult r;
    std::istringstream in(bytes);
    ReadMetafileStream(in, r.metafile);
    r.failed = in.fail();
    return r;
}

std::vector<MetaActionType> Types(const Metafile& m)
{
    std::vector<MetaActionType> t;
    for (const MetaAction& a : m.GetActions())
        t.push_back(a.type);
    return t;
}

TEST(SymbolFileReader, MinimalStreamIsAnEmptyPictureWithTheHeadersSizeAndMode)
{
    const ReadResult r = Read(StreamHeader(0, 300, 200, 4, 200, -5, 7));
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.metafile.GetActionCount(), 0u);
    EXPECT_EQ(r.metafile.GetPrefSize(), Size(300, 200));
    EXPECT_EQ(r.metafile.GetPrefMapMode().GetMapUnit(), MapUnit::Inch1000th);
    EXPECT_EQ(r.metafile.GetPrefMapMode().GetOrigin(), Point(-5, 7));
}

TEST(SymbolFileReader, AnotherVersionLeavesThePictureUntouched)
{
    const ReadResult r = Read(StreamHeader(1, 300, 200, 4, 199) + RectRecord(0, 0, 5, 5));
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.metafile.IsEmpty());
    EXPECT_EQ(r.metafile.GetPrefSize(), Size());
    EXPECT_EQ(r.metafile.GetPrefMapMode().GetMapUnit(), MapMode().GetMapUnit());
}

TEST(SymbolFileReader, AnUnknownRecordCostsOnlyItsBytes)
{
    const ReadResult r =
        Read(Stream({Record(15, Bytes().U16(1).U32(2)), Record(3, Bytes().Point(1, 2).Point(3, 4))}));
    EXPECT_FALSE(r.failed);
    ASSERT_EQ(Types(r.metafile), std::vector<MetaActionType>{MetaActionType::Line});
    EXPECT_EQ(r.metafile.GetAction(0).a, Point(1, 2));
    EXPECT_EQ(r.metafile.GetAction(0).b, Point(3, 4));
}

TEST(SymbolFileReader, CoordinatesAreTheLow16BitsSigned)
{
    const ReadResult r = Read(Stream({Record(2, Bytes().Point(70000, 40000))}));
    ASSERT_EQ(r.metafile.GetActionCount(), 1u);
    EXPECT_EQ(r.metafile.GetAction(0).a, Point(4464, -25536));
}

TEST(SymbolFileReader, BrushesStoredAsLightGreyTakeTheDevicesLightGrey)
{
    const ReadResult r = Read(Stream({FillBrush(0xC0C0, 0xC0C0, 0xC0C0), FillBrush(0xC0C0, 0xC0C0, 0xC1C1),
                                      FillBrush(0xC000, 0xC0FF, 0xC012)}));
    ASSERT_EQ(r.metafile.GetActionCount(), 3u);
    EXPECT_EQ(r.metafile.GetAction(0).brush.GetColor(), Color(ColorName::LightGray));
    EXPECT_EQ(r.metafile.GetAction(1).brush.GetColor(), Color(192, 192, 193));
    EXPECT_EQ(r.metafile.GetAction(2).brush.GetColor(), Color(ColorName::LightGray));
}

TEST(SymbolFileReader, AFontsCharacterSetDecidesHowLaterTextIsTaken)
{
    // 0x8A is "a umlaut" in the Mac character set, 0xE4 in the program's.
    const ReadResult r = Read(Stream({Text(0, 0, "\x8A"), FontRecord(0), Text(0, 0, "\x8A"), FontRecord(2), Text(0, 0, "\x8A"),
                                      Text(0, 0, "\x8A\xF0"), FontRecord(10), Text(0, 0, "\x8A")}));
    ASSERT_EQ(r.metafile.GetActionCount(), 8u);
    EXPECT_EQ(r.metafile.GetAction(0).text, "\x8A");
    EXPECT_EQ(r.metafile.GetAction(2).text, "\x8A");
    EXPECT_EQ(r.metafile.GetAction(4).text, "\xE4");
    EXPECT_EQ(r.metafile.GetAction(5).text, "\xE4?"); // the Apple sign has no place in the program's set
    EXPECT_EQ(r.metafile.GetAction(7).text, "\x8A");
}

TEST(SymbolFileReader, AnEmptyTextStillTakesItsTerminatingZero)
{
    const ReadResult r = Read(Stream({Text(5, 5, ""), Record(2, Bytes().Point(9, 9))}));
    ASSERT_EQ(r.metafile.GetActionCount(), 2u);
    EXPECT_EQ(r.metafile.GetAction(0).text, "");
    EXPECT_EQ(r.metafile.GetAction(1).a, Point(9, 9));
}

TEST(SymbolFileReader, PlaceableUnitsPerInchGiveThePreferredMode)
{
    const std::vector<std::string> body = {WmfRecord(0x041B, {40, 30, 0, 0})};
    const ReadResult thousandths = Read(Placeable(body, 0, 0, 30, 40, 1000));
    EXPECT_FALSE(thousandths.failed);
    EXPECT_EQ(thousandths.metafile.GetPrefMapMode().GetMapUnit(), MapUnit::Inch1000th);
    EXPECT_EQ(thousandths.metafile.GetPrefMapMode().GetScaleX(), Fraction(1, 1));
    EXPECT_EQ(thousandths.metafile.GetPrefSize(), Size(30, 40));

    const ReadResult twips = Read(Placeable(body, 10, 20, 40, 60, 1440));
    EXPECT_EQ(twips.metafile.GetPrefMapMode().GetMapUnit(), MapUnit::Inch);
    EXPECT_EQ(twips.metafile.GetPrefMapMode().GetScaleX(), Fraction(1, 1440));
    EXPECT_EQ(twips.metafile.GetPrefMapMode().GetScaleY(), Fraction(1, 1440));
    EXPECT_EQ(twips.metafile.GetPrefSize(), Size(30, 40));
    EXPECT_FALSE(twips.metafile.GetWindowsMetafileBits().empty());
}

TEST(SymbolFileReader, PlaceableRecordsBecomeActions)
{
    const ReadResult r = Read(Placeable(
        {
            WmfRecord(0x02FA, {0, 1, 0, 0, 0x0080}),    // pen 0: solid, navy (COLORREF 0x800000)
            WmfRecord(0x02FC, {0, 0x00FF, 0, 0}),       // brush 1: solid red
            WmfRecord(0x012D, {0}), WmfRecord(0x012D, {1}),
            WmfRecord(0x0324, {3, 0, 0, 10, 0, 5, 10}), // a triangle
            WmfRecord(0x01F0, {0}),
            WmfRecord(0x02FC, {1, 0, 0, 0}),            // brush 0 again, hollow
            WmfRecord(0x012D, {0}),
            WmfRecord(0x0418, {10, 10, 0, 0}),          // an ellipse
            WmfRecord(0x0127, {0xFFFF}),                // a restore without a save is dropped
        },
        0, 0, 10, 10));
    EXPECT_FALSE(r.failed);
    // The device's starting pen and brush, then the records'.
    ASSERT_EQ(Types(r.metafile),
              (std::vector<MetaActionType>{MetaActionType::Pen, MetaActionType::FillBrush, MetaActionType::Pen,
                                           MetaActionType::FillBrush, MetaActionType::Polygon,
                                           MetaActionType::FillBrush, MetaActionType::Ellipse}));
    EXPECT_EQ(r.metafile.GetAction(2).pen.GetColor(), Color(0, 0, 128));
    EXPECT_EQ(r.metafile.GetAction(3).brush.GetColor(), Color(255, 0, 0));
    EXPECT_EQ(r.metafile.GetAction(4).polygons.front().GetSize(), 3u);
    EXPECT_EQ(r.metafile.GetAction(4).polygons.front()[1], Point(10, 0));
    EXPECT_EQ(r.metafile.GetAction(5).brush.GetStyle(), BrushStyle::Null);
    EXPECT_EQ(r.metafile.GetAction(6).rect, Rectangle(0, 0, 9, 9));
}

// Files that are no symbol at all: nothing is read and the stream says so.
TEST(SymbolFileReader, FilesOfNeitherFormGiveNoPicture)
{
    const std::string placeable = Placeable({WmfRecord(0x041B, {4, 4, 0, 0})}, 0, 0, 4, 4);
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"shorter than the magic", "SVG"},
        {"neither form", "GIF89a and more bytes than a placeable header holds"},
        {"stream cut in its header", StreamHeader(0).substr(0, 30)},
        {"placeable cut in its header", placeable.substr(0, 15)},
        {"placeable cut in the Windows header", placeable.substr(0, 30)},
        {"placeable whose size runs past the end", placeable.substr(0, placeable.size() - 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = Read(c.bytes);
        EXPECT_TRUE(r.failed);
        EXPECT_TRUE(r.metafile.IsEmpty());
    }
}

// Damaged record lists: reading stops at the damage, keeping every action read before it.
TEST(SymbolFileReader, DamagedFilesKeepTheActionsReadBeforeTheDamage)
{
    const std::string line = Record(3, Bytes().Point(0, 0).Point(5, 5));
    const std::string pen = PenRecord(0, 0, 0);
    const std::string huge = Bytes().U32(0xFFFFFFFFu).s;
    struct Case
    {
        const char* what;
        std::string bytes;
        std::size_t kept;
        bool failed;
    };
    const Case cases[] = {
        {"count larger than the records", StreamHeader(1000) + line + pen, 2, true},
        {"record cut in its fields", StreamHeader(2) + line + line.substr(0, 10), 1, true},
        {"record cut in its type code", StreamHeader(2) + line + "\x03", 1, true},
        {"polygon point count past the end", StreamHeader(3) + line + Record(11, Bytes().U32(0x7FFFFFFF)) + line, 1, true},
        {"poly-polygon count past the end", StreamHeader(2) + line + Record(12, Bytes().U32(0xFFFFFFFF)), 1, true},
        {"poly-polygon with a cut inner polygon",
         StreamHeader(2) + line + Record(12, Bytes().U32(2).Points({{0, 0}, {1, 1}, {2, 0}}).U32(50)), 1, true},
        {"text byte count past the end", StreamHeader(2) + line + Record(13, Bytes().Point(0, 0).U32(0).U32(5).U32(60000).Raw("ab")), 1, true},
        {"text positions past the end",
         StreamHeader(2) + line + Record(14, Bytes().Point(0, 0).U32(0).U32(2).U32(2).U32(40000).Raw("ab").U8(0)), 1, true},
        {"unknown record with a huge length", StreamHeader(3) + line + Record(40, Bytes()).substr(0, 2) + huge + line, 1, true},
        {"unknown record with a length below its own size", StreamHeader(3) + line + Bytes().U16(31).U32(2).s + line, 1, true},
        {"unknown action then good ones", StreamHeader(3) + line + Record(16, Bytes().U32(7)) + line, 2, false},
        {"type code zero skipped", StreamHeader(2) + Record(0, Bytes()) + line, 1, false},
        {"bitmap without its BM marker", StreamHeader(3) + line + Record(17, Bytes().Point(0, 0).Raw("XX123456789012")) + line, 1, true},
        {"bitmap array not followed by BM", StreamHeader(2) + line + Record(17, Bytes().Point(0, 0).Raw("BA123456789012ZZ123456789012")), 1, true},
        {"bitmap file size past the end", StreamHeader(2) + line + Record(17, Bytes().Point(0, 0).Raw("BM").U32(0x7FFFFFFF).Raw("12345678")), 1, true},
        {"clip polygon count past the end",
         StreamHeader(2) + line + Record(24, Bytes().U16(2).U16(0).Rect(0, 0, 1, 1).U32(1u << 30)), 1, true},
        {"a pop with nothing pushed is dropped", StreamHeader(2) + Record(27, Bytes()) + line, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = Read(c.bytes);
        EXPECT_EQ(r.failed, c.failed);
        EXPECT_EQ(r.metafile.GetActionCount(), c.kept);
        // Whatever was kept plays without harm.
        VirtualDevice d(Size(30, 30));
        r.metafile.Play(d, Point(0, 0), Size(30, 30));
    }
}

TEST(SymbolFileReader, UnclosedPushesArePoppedAtTheEnd)
{
    const ReadResult r = Read(Stream({Record(26, Bytes()), Record(26, Bytes()), Record(27, Bytes())}));
    EXPECT_EQ(Types(r.metafile), (std::vector<MetaActionType>{MetaActionType::Push, MetaActionType::Push,
                                                              MetaActionType::Pop, MetaActionType::Pop}));
}

TEST(SymbolFileReader, EmbeddedBitmapIsDrawnAtItsPlace)
{
    // A 2 x 1 picture, 24 bits: blue, red (rows are stored bottom up, padded to four bytes).
    Bytes bmp;
    bmp.Raw("BM").U32(14 + 40 + 8).U32(0).U32(54);
    bmp.U32(40).S32(2).S32(1).U16(1).U16(24).U32(0).U32(8).S32(0).S32(0).U32(0).U32(0);
    bmp.U8(255).U8(0).U8(0).U8(0).U8(0).U8(255).U8(0).U8(0);
    const ReadResult r = Read(Stream({Record(17, Bytes().Point(3, 4).Raw(bmp.s)), Record(2, Bytes().Point(1, 1))}));
    EXPECT_FALSE(r.failed);
    ASSERT_EQ(r.metafile.GetActionCount(), 2u);
    EXPECT_EQ(r.metafile.GetAction(0).bitmap.GetSizePixel(), Size(2, 1));
    VirtualDevice d(Size(10, 10));
    r.metafile.Play(d);
    EXPECT_EQ(d.GetPixel(Point(3, 4)), Color(0, 0, 255));
    EXPECT_EQ(d.GetPixel(Point(4, 4)), Color(255, 0, 0));
}

TEST(SymbolFileReader, TheStreamIsLeftAfterTheLastCountedRecord)
{
    const std::string bytes = Stream({Record(2, Bytes().Point(1, 1))}) + "tail";
    std::istringstream in(bytes);
    Metafile m;
    ReadMetafileStream(in, m);
    ASSERT_TRUE(in);
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "tail");
}

} // namespace
