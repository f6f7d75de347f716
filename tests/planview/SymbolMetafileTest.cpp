// The symbol cache: each symbol file read once per run, a missing one told once, and the pictures
// of both file forms as they draw into the plan.
#include "PlanViewFixture.h"

#include "Metafile.h"
#include "QueuedMessageBoxes.h"
#include "SymbolFileBytes.h"
#include "SymbolMetafile.h"
#include "VirtualDevice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using plantest::PlanViewFixture;

class SymbolMetafileTest : public PlanViewFixture
{
protected:
    SymbolMetafileTest()
    {
        std::filesystem::create_directories(SymbolFolder());
        ScratchFolder::WriteText(scratch / "ZEL.INI",
                                 "[VERDAL2]\nBitmapDir=" + BitmapFolder() + "\n2DDir=" + SymbolFolder() + "\n");
        ResetFolderCaches();
    }
    std::string SymbolFolder() const { return scratch / "2d/"; }
    void WriteSymbol(const std::string& file, const std::string& bytes) const
    {
        std::ofstream(SymbolFolder() + file, std::ios::binary) << bytes;
    }
    void CopyFixture(const std::string& fixture, const std::string& file) const
    {
        std::filesystem::copy_file(std::string(VERDALIS_FIXTURES_DIR) + "/planview/" + fixture, SymbolFolder() + file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(SymbolMetafileTest, NamesOfTheTable)
{
    EXPECT_STREQ(SymbolMetafileName(0), "palm___e");
    EXPECT_STREQ(SymbolMetafileName(23), "o2_BBQ");
    EXPECT_STREQ(SymbolMetafileName(31), "Lantrn_e");
    EXPECT_STREQ(SymbolMetafileName(61), "trellv_l");
    EXPECT_STREQ(SymbolMetafileName(62), "");
    EXPECT_EQ(SymbolMetafileName(63), nullptr);
    EXPECT_EQ(SymbolMetafile(63), nullptr);
    EXPECT_EQ(SymbolMetafile(-1), nullptr);
}

TEST_F(SymbolMetafileTest, AFileIsReadOnceAndItsPictureKept)
{
    CopyFixture("symbol-stream-shrub.wmf", "s2_round.wmf");
    const Metafile* shrub = SymbolMetafile(14);
    ASSERT_NE(shrub, nullptr);
    EXPECT_FALSE(shrub->IsEmpty());
    std::filesystem::remove(SymbolFolder() + "s2_round.wmf");
    EXPECT_EQ(SymbolMetafile(14), shrub);
    EXPECT_FALSE(shrub->IsEmpty());
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u);
}

TEST_F(SymbolMetafileTest, TheEmptyNameIsAnEmptyPictureWithoutAMessage)
{
    const Metafile* empty = SymbolMetafile(62);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u);
    Metafile m;
    EXPECT_TRUE(LoadSymbolMetafile("", m));
}

TEST_F(SymbolMetafileTest, AMissingFileIsToldOnceAndDrawsNothing)
{
    const Metafile* gazebo = SymbolMetafile(19);
    ASSERT_NE(gazebo, nullptr);
    EXPECT_TRUE(gazebo->IsEmpty());
    EXPECT_EQ(SymbolMetafile(19), gazebo);
    GuiScript::AnswerMessageBox(1);
    RunPending();
    ASSERT_EQ(GuiScript::MessageBoxes().size(), 1u);
    EXPECT_EQ(GuiScript::MessageBoxes()[0].kind, "InfoBox");
    EXPECT_EQ(GuiScript::MessageBoxes()[0].text, "Could not open metafile gazebo_e.wmf");
    // A file that appears later is not read: the picture stays empty for the run.
    CopyFixture("symbol-stream-shrub.wmf", "gazebo_e.wmf");
    EXPECT_TRUE(SymbolMetafile(19)->IsEmpty());
    RunPending();
    EXPECT_EQ(GuiScript::MessageBoxes().size(), 1u);
}

TEST_F(SymbolMetafileTest, AFileOfNeitherFormGivesAnEmptyPictureSilently)
{
    WriteSymbol("o2_BBQ.wmf", "not a picture");
    WriteSymbol("o2_furn.wmf", "");
    EXPECT_TRUE(SymbolMetafile(23)->IsEmpty());
    EXPECT_TRUE(SymbolMetafile(24)->IsEmpty());
    RunPending();
    EXPECT_TRUE(GuiScript::MessageBoxes().empty());
}

TEST_F(SymbolMetafileTest, ANameWithADotIsTakenAsItIs)
{
    CopyFixture("symbol-stream-shrub.wmf", "shrub.svm");
    Metafile m;
    EXPECT_TRUE(LoadSymbolMetafile("shrub.svm", m));
    EXPECT_FALSE(m.IsEmpty());
    Metafile none;
    EXPECT_FALSE(LoadSymbolMetafile("nothing", none));
}

TEST_F(SymbolMetafileTest, FreeDrawResourcesEmptiesTheCache)
{
    CopyFixture("symbol-stream-shrub.wmf", "s2_round.wmf");
    SymbolMetafile(14);
    SymbolMetafile(62);
    SymbolMetafile(0);
    EXPECT_EQ(CachedSymbolMetafiles(), 3u);
    FreeDrawResources();
    EXPECT_EQ(CachedSymbolMetafiles(), 0u);
    EXPECT_EQ(QueuedMessageBoxes::Pending().size(), 0u);
}

// Golden pictures: a symbol of each form played into two sizes, as the plan draws it.
std::string Ppm(const VirtualDevice& d, const Size& s)
{
    std::string bytes = "P6\n" + std::to_string(s.Width()) + " " + std::to_string(s.Height()) + "\n255\n";
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const Color c = d.GetPixel(Point(x, y));
            bytes += char(c.GetRed());
            bytes += char(c.GetGreen());
            bytes += char(c.GetBlue());
        }
    return bytes;
}

testing::AssertionResult MatchesGolden(const VirtualDevice& d, const Size& s, const std::string& name)
{
    const std::string path = std::string(VERDALIS_FIXTURES_DIR) + "/planview/" + name + ".ppm";
    const std::string image = Ppm(d, s);
    if (std::getenv("VERDALIS_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << image;
        return testing::AssertionSuccess();
    }
    std::ifstream in(path, std::ios::binary);
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (golden == image)
        return testing::AssertionSuccess();
    const std::string actual = testing::TempDir() + "/" + name + "-actual.ppm";
    std::ofstream(actual, std::ios::binary) << image;
    return testing::AssertionFailure() << name << " differs from its golden image; this one is in " << actual;
}

TEST_F(SymbolMetafileTest, BothFormsDrawIntoTwoSizes)
{
    CopyFixture("symbol-stream-shrub.wmf", "s2_round.wmf");
    CopyFixture("symbol-placeable-table.wmf", "Tablem_e.wmf");
    struct Case
    {
        int index;
        const char* name;
    };
    for (const Case& c : {Case{14, "symbol-stream-shrub"}, Case{39, "symbol-placeable-table"}}) {
        const Metafile* m = SymbolMetafile(c.index);
        ASSERT_NE(m, nullptr);
        for (const int side : {24, 60}) {
            const Size size(side + 8, side + 8);
            VirtualDevice d(size);
            m->Play(d, Point(4, 4), Size(side, side));
            EXPECT_TRUE(MatchesGolden(d, size, std::string(c.name) + "-" + std::to_string(side))) << c.name;
            // Nothing lands outside the rectangle.
            EXPECT_EQ(d.GetPixel(Point(1, 1)), Color(ColorName::White));
            EXPECT_EQ(d.GetPixel(Point(side + 6, side + 6)), Color(ColorName::White));
        }
    }
    // The placeable table's 400 x 200 box fills the rectangle: its olive top at (100, 40) of the box.
    VirtualDevice d(Size(60, 60));
    SymbolMetafile(39)->Play(d, Point(0, 0), Size(60, 60));
    EXPECT_EQ(d.GetPixel(Point(15, 12)), Color(128, 128, 0));
    EXPECT_EQ(d.GetPixel(Point(1, 1)), Color(ColorName::White));
}

// The light-grey rule and a character set, on pixels.
TEST_F(SymbolMetafileTest, LightGreyAndTheMacCharacterSetOnPixels)
{
    using namespace symbolbytes;
    WriteSymbol("o2_head.wmf", Stream({PenRecord(0, 0, 0, 0, 0), FillBrush(0xC0C0, 0xC0C0, 0xC0C0),
                                       RectRecord(0, 0, 49, 99), FillBrush(0xC0C0, 0xC0C0, 0xC1C1),
                                       RectRecord(50, 0, 99, 99)}));
    VirtualDevice grey(Size(100, 100));
    SymbolMetafile(21)->Play(grey, Point(0, 0), Size(100, 100));
    EXPECT_EQ(grey.GetPixel(Point(20, 50)), Color(192, 192, 192));
    EXPECT_EQ(grey.GetPixel(Point(80, 50)), Color(192, 192, 193));

    // "\x8A" in the Mac set is the program's "\xE4": drawn converted, it matches the program's own.
    WriteSymbol("o2_wmet.wmf", Stream({FontRecord(2, 40), Text(5, 5, "\x8A")}));
    WriteSymbol("o2_drain.wmf", Stream({FontRecord(0, 40), Text(5, 5, "\xE4")}));
    WriteSymbol("o2_vine.wmf", Stream({FontRecord(0, 40), Text(5, 5, "\x8A")}));
    auto draw = [](int index) {
        VirtualDevice d(Size(100, 100));
        SymbolMetafile(index)->Play(d, Point(0, 0), Size(100, 100));
        return Ppm(d, Size(100, 100));
    };
    const std::string converted = draw(22);
    EXPECT_EQ(converted, draw(25));
    EXPECT_NE(converted, draw(26));
    EXPECT_NE(converted, Ppm(VirtualDevice(Size(100, 100)), Size(100, 100))) << "the text is drawn";
}

} // namespace
