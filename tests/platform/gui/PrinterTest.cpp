#include "AtomicFileWriter.h"
#include "Bitmap.h"
#include "FullDisk.h"
#include "GuiScript.h"
#include "Metafile.h"
#include "PdfReadBack.h"
#include "Printer.h"
#include "VirtualDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using pdftest::PdfText;

std::string FileText(const std::string& path)
{
    return pdftest::ReadWholeFile(path);
}

} // namespace

TEST(Printer, WithoutPrintersThePdfPrinterIsTheDefault)
{
    Printer p;
    EXPECT_EQ(p.GetName(), "Print to File (PDF)");
    EXPECT_TRUE(p.IsPdfPrinter());
    EXPECT_EQ(Printer::GetPrinterNames().back(), "Print to File (PDF)");
    EXPECT_GT(p.GetPixelsPerInch().Width(), 150);
    EXPECT_GT(p.GetOutputSizePixel().Width(), 0);
    EXPECT_FALSE(p.StartPage()) << "no page outside a job";
    EXPECT_FALSE(p.EndJob());
}

TEST(Printer, PagesPrintedToPdfHoldTheTextDrawn)
{
    const std::string pdf = testing::TempDir() + "/gui-two-pages.pdf";
    std::remove(pdf.c_str());
    Printer p;
    p.SetPrintFile(pdf);
    int starts = 0, pages = 0, ends = 0;
    p.SetStartPrintHdl([&](Printer&) { ++starts; });
    p.SetPrintPageHdl([&](Printer&) { ++pages; });
    p.SetEndPrintHdl([&](Printer&) { ++ends; });
    ASSERT_TRUE(p.StartJob("Shopping List"));
    EXPECT_FALSE(p.StartJob("again")) << "one job at a time";
    for (const char* text : {"Fence posts 12", "Patio slabs 40"}) {
        ASSERT_TRUE(p.StartPage());
        p.Push();
        p.SetMapMode(MapMode(MapUnit::Point, Point(0, 0), Fraction(4, 3), Fraction(4, 3)));
        p.SetFont(Font(FontFamily::Swiss, Size(0, 9)));
        p.DrawText(Point(40, 40), text);
        // Inverted figures make no ink on paper.
        p.SetRasterOp(RasterOp::Invert);
        p.DrawRect(Rectangle(10, 10, 100, 100));
        p.Pop();
        EXPECT_TRUE(p.EndPage());
    }
    EXPECT_EQ(p.GetCurPage(), 2);
    ASSERT_TRUE(p.EndJob());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(ends, 1);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Fence posts 12"), std::string::npos) << text;
    EXPECT_NE(text.find("Patio slabs 40"), std::string::npos) << text;
    EXPECT_NE(text.find('\f'), std::string::npos) << "two pages";
}

TEST(Printer, JobFailsWhenNoFileIsChosenOrItCannotBeWritten)
{
    GuiScript::Reset();
    Printer p;
    GuiScript::CancelFileDialog();
    EXPECT_FALSE(p.StartJob("Plan"));
    ASSERT_EQ(GuiScript::FileDialogs().size(), 1u);
    EXPECT_TRUE(GuiScript::FileDialogs()[0].save);

    p.SetPrintFile("/no/such/folder/plan.pdf");
    EXPECT_FALSE(p.StartJob("Plan"));
    EXPECT_FALSE(p.IsJobActive());
}

TEST(Printer, SetupDialogIsScripted)
{
    GuiScript::Reset();
    Printer p;
    GuiScript::AnswerPrinterSetup(true, [](Printer& pr) { pr.SetOrientation(PrinterOrientation::Landscape); });
    const Size portrait = p.GetOutputSizePixel();
    EXPECT_TRUE(p.Setup(nullptr));
    EXPECT_EQ(p.GetOrientation(), PrinterOrientation::Landscape);
    EXPECT_GT(p.GetOutputSizePixel().Width(), portrait.Width());
    GuiScript::AnswerPrinterSetup(false);
    EXPECT_FALSE(p.Setup(nullptr));
}

namespace {

void PrintOnePage(Printer& p, const char* text)
{
    ASSERT_TRUE(p.StartPage());
    p.SetFont(Font(FontFamily::Swiss, Size(0, 9)));
    p.DrawText(Point(40, 40), text);
    p.EndPage();
}

} // namespace

// fails if the PDF file is cut or emptied before the job completes, or a job whose file cannot be
// written whole (a full disk) is reported as done
TEST(Printer, ACancelledUnfinishedOrFailedPrintLeavesThePreviousFileWhole)
{
    const std::string folder = testing::TempDir() + "/gui-print-replace";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string pdf = folder + "/plan.pdf";
    std::ofstream(pdf, std::ios::binary) << "the previous printout";
    {
        Printer p;
        p.SetPrintFile(pdf);
        ASSERT_TRUE(p.StartJob("Plan"));
        PrintOnePage(p, "Cancelled page");
        EXPECT_EQ(FileText(pdf), "the previous printout") << "nothing reaches the file while printing";
        p.AbortJob();
        EXPECT_EQ(FileText(pdf), "the previous printout");
    }
    {
        Printer p; // the program ends with a job still running
        p.SetPrintFile(pdf);
        ASSERT_TRUE(p.StartJob("Plan"));
        PrintOnePage(p, "Unfinished page");
    }
    EXPECT_EQ(FileText(pdf), "the previous printout");
    {
        Printer p;
        p.SetPrintFile(pdf);
        FullDisk full(1024);
        ASSERT_TRUE(p.StartJob("Plan")) << "the file can be opened";
        PrintOnePage(p, "Page on a full disk");
        EXPECT_FALSE(p.EndJob());
        EXPECT_EQ(p.GetJobError(), "Could not write " + pdf + ": File too large");
    }
    EXPECT_EQ(FileText(pdf), "the previous printout");
    {
        Printer p;
        p.SetPrintFile(pdf);
        ASSERT_TRUE(p.StartJob("Plan"));
        PrintOnePage(p, "Finished page");
        ASSERT_TRUE(p.EndJob());
        EXPECT_EQ(p.GetJobError(), "");
    }
    EXPECT_NE(PdfText(pdf).find("Finished page"), std::string::npos);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 2) << "the printout and its text, no temporary file";
}

// fails if printing to a pipe or a folder is attempted instead of refused
TEST(Printer, APrintFileThatIsNotARegularFileFailsTheJob)
{
    const std::string folder = testing::TempDir() + "/gui-print-folder";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/plan.pdf");
    Printer p;
    p.SetPrintFile(folder + "/plan.pdf");
    EXPECT_FALSE(p.StartJob("Plan"));
    EXPECT_FALSE(p.IsJobActive());
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/plan.pdf"));
}

namespace {

// One figure drawn at a cell of the page, with what it gives in pixels of the screen.
struct ScreenSized
{
    const char* what;
    void (*draw)(OutputDevice& device, const Rectangle& cell);
};

Bitmap StripedTile()
{
    Bitmap tile(Size(8, 8));
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            tile.SetPixel(x, y, x < 4 ? Color(ColorName::Black) : Color(ColorName::White));
    return tile;
}

const ScreenSized ScreenSizedFigures[] = {
    {"the thinnest pen",
     [](OutputDevice& d, const Rectangle& c) {
         d.SetPen(Pen(Color(ColorName::Black), 0, PenStyle::Solid));
         d.DrawLine(Point(c.Left(), c.Top() + c.GetHeight() / 2), Point(c.Right(), c.Top() + c.GetHeight() / 2));
     }},
    {"a pen three pixels of the screen wide",
     [](OutputDevice& d, const Rectangle& c) {
         d.SetPen(Pen(Color(ColorName::Black), d.ScreenPixelToLogic(Size(3, 3)).Width(), PenStyle::Solid));
         d.DrawLine(Point(c.Left(), c.Top() + c.GetHeight() / 2), Point(c.Right(), c.Top() + c.GetHeight() / 2));
     }},
    {"a cross-hatch",
     [](OutputDevice& d, const Rectangle& c) {
         d.SetPen(Pen(PenStyle::Null));
         Brush hatch(Color(ColorName::Black), BrushStyle::DiagonalCross);
         hatch.SetTransparent(true);
         d.SetFillInBrush(hatch);
         d.DrawRect(c);
     }},
    {"a bitmap fill",
     [](OutputDevice& d, const Rectangle& c) {
         d.SetPen(Pen(PenStyle::Null));
         d.SetFillInBrush(Brush(StripedTile()));
         d.DrawRect(c);
     }},
    {"letters 16 pixels high",
     [](OutputDevice& d, const Rectangle& c) {
         Font font("Arial", Size(0, 16));
         font.SetTransparent(true);
         d.SetFont(font);
         d.DrawText(c.TopLeft(), "Hedge");
     }},
};

constexpr int32_t CellPixels = 64;

int InkIn(const pdftest::PdfPageImage& image, int left, int top)
{
    int ink = 0;
    for (int y = top; y < top + CellPixels && y < image.height; ++y)
        for (int x = left; x < left + CellPixels && x < image.width; ++x) {
            const std::uint8_t* p = &image.rgb[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3];
            ink += p[0] < 128;
        }
    return ink;
}

} // namespace

// fails if what is given in pixels (the thinnest pen, a pen's width in pixels of the screen, hatch
// lines, bitmap tiles, letter heights) is drawn in the printer's own pixels: a twelfth of its size
// at 1200 dpi, or a solid tint for a hatch
TEST(Printer, APageRenderedAtTheScreensResolutionShowsWhatIsGivenInPixelsAsTheScreenDoes)
{
    const std::string pdf = testing::TempDir() + "/gui-screen-sized.pdf";
    std::remove(pdf.c_str());
    Printer printer;
    printer.SetPrintFile(pdf);
    const double k = printer.GetPixelsPerInch().Width() / 96.0;
    VirtualDevice screen(Size(CellPixels * 2 * int32_t(std::size(ScreenSizedFigures)), CellPixels));
    ASSERT_TRUE(printer.StartJob("Sizes"));
    ASSERT_TRUE(printer.StartPage());
    for (std::size_t i = 0; i < std::size(ScreenSizedFigures); ++i) {
        const int32_t left = int32_t(i) * 2 * CellPixels;
        ScreenSizedFigures[i].draw(screen, Rectangle(Point(left, 0), Size(CellPixels, CellPixels)));
        ScreenSizedFigures[i].draw(printer, Rectangle(Point(int32_t(left * k), 0),
                                                      Size(int32_t(CellPixels * k), int32_t(CellPixels * k))));
    }
    printer.EndPage();
    ASSERT_TRUE(printer.EndJob());

    const pdftest::PdfPageImage page = pdftest::RenderPdfPage(pdf, 1, 96);
    ASSERT_GT(page.width, 0);
    const Point at = printer.GetPageOffsetPixel();
    const Bitmap shown = screen.GetBitmap(Point(0, 0), screen.GetOutputSizePixel());
    pdftest::PdfPageImage onScreen;
    onScreen.width = shown.GetSizePixel().Width();
    onScreen.height = shown.GetSizePixel().Height();
    for (int32_t y = 0; y < onScreen.height; ++y)
        for (int32_t x = 0; x < onScreen.width; ++x) {
            const Color c = shown.GetPixel(x, y);
            onScreen.rgb.insert(onScreen.rgb.end(), {c.GetRed(), c.GetGreen(), c.GetBlue()});
        }
    for (std::size_t i = 0; i < std::size(ScreenSizedFigures); ++i) {
        const int left = int(i) * 2 * CellPixels;
        const int screenInk = InkIn(onScreen, left, 0);
        const int paperInk = InkIn(page, int(std::lround(at.X() / k)) + left, int(std::lround(at.Y() / k)));
        ASSERT_GT(screenInk, 0) << ScreenSizedFigures[i].what;
        EXPECT_GT(paperInk, screenInk * 0.7) << ScreenSizedFigures[i].what << ": on paper as on the screen";
        EXPECT_LT(paperInk, screenInk * 1.5) << ScreenSizedFigures[i].what;
    }
}

namespace {

// A plan symbol as the symbol files hold one: an outlined leaf of many points and a round flower head,
// in plain colours and the thinnest pen, in thousandths of an inch. With `devicePen` its stem is drawn
// first with the device's pen, before the picture sets its own; `straight` ends it with a hatched fill
// that nothing uses, which makes its look depend on where it lands, so that the printer draws it
// straight at every use.
Metafile PlanSymbol(bool devicePen, bool straight)
{
    Metafile m;
    m.SetPrefSize(Size(1000, 1000));
    m.SetPrefMapMode(MapMode(MapUnit::Inch1000th));
    auto add = [&m](MetaActionType type, const std::function<void(MetaAction&)>& fill) {
        MetaAction a(type);
        fill(a);
        m.AddAction(a);
    };
    if (devicePen)
        add(MetaActionType::Line, [](MetaAction& a) {
            a.a = Point(500, 980);
            a.b = Point(500, 520);
        });
    add(MetaActionType::Pen, [](MetaAction& a) { a.pen = Pen(Color(0x33, 0x55, 0x22)); });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(0x55, 0xAA, 0x33)); });
    add(MetaActionType::Polygon, [](MetaAction& a) {
        Polygon leaf;
        for (int i = 0; i < 200; ++i) {
            const double t = i * 2 * 3.14159265358979 / 200, r = 430 + 40 * std::sin(5 * t) + 9 * std::sin(37 * t);
            leaf.Insert(leaf.GetSize(), Point(int32_t(500 + r * std::cos(t)), int32_t(500 + 0.8 * r * std::sin(t))));
        }
        a.polygons = {leaf};
    });
    add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(0xEE, 0xCC, 0x22)); });
    add(MetaActionType::Ellipse, [](MetaAction& a) { a.rect = Rectangle(380, 380, 620, 620); });
    if (straight)
        add(MetaActionType::FillBrush, [](MetaAction& a) { a.brush = Brush(Color(0x10, 0x10, 0x90), BrushStyle::Cross); });
    return m;
}

// Inked pixels of the left part of a page, and those of them that differ from the pixel `shift` to
// their right.
struct HalvesCompared
{
    int ink = 0;
    int differing = 0;
};

HalvesCompared CompareHalves(const pdftest::PdfPageImage& page, int shift)
{
    HalvesCompared c;
    auto at = [&page](int x, int y) { return &page.rgb[(std::size_t(y) * std::size_t(page.width) + std::size_t(x)) * 3]; };
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x + shift < page.width && x < shift; ++x) {
            const std::uint8_t* left = at(x, y);
            const std::uint8_t* right = at(x + shift, y);
            c.ink += left[0] < 250 || left[1] < 250 || left[2] < 250;
            c.differing += left[0] != right[0] || left[1] != right[1] || left[2] != right[2];
        }
    return c;
}

} // namespace

// fails if a picture that the PDF holds once and places at each use lands elsewhere, at another size, in
// other colours than the device's pen gives it, or outside the page's clip, than the same picture drawn
// straight at the same places: the left half of the page holds the one, the right half the other
TEST(Printer, APictureUsedAgainAndAgainOnAPdfPagePrintsAsItDoesDrawnStraight)
{
    struct Case
    {
        const char* what;
        bool devicePen;
        bool clipped;
    };
    const Case cases[] = {
        {"a picture in its own colours", false, false},
        {"a picture drawn partly with the device's pen", true, false},
        {"a picture under a clip that cuts through its uses", false, true},
    };
    constexpr int Dpi = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pdf = testing::TempDir() + "/gui-picture-uses.pdf";
        std::remove(pdf.c_str());
        Printer p;
        p.SetPrintFile(pdf);
        const int32_t perInch = p.GetPixelsPerInch().Width();
        const int32_t shift = p.GetOutputSizePixel().Width() / 2 / perInch * perInch;
        ASSERT_GT(shift, 0);
        const Metafile placed = PlanSymbol(c.devicePen, false), straight = PlanSymbol(c.devicePen, true);
        ASSERT_TRUE(p.StartJob("Plan"));
        ASSERT_TRUE(p.StartPage());
        for (int half = 0; half < 2; ++half) {
            const int32_t dx = half * shift;
            p.Push();
            if (c.clipped)
                p.IntersectClipRegion(Rectangle(Point(dx + perInch / 3, perInch / 2), Size(shift / 2, perInch)));
            for (int i = 0; i < 12; ++i) {
                p.SetPen(Pen(i % 2 ? Color(ColorName::Red) : Color(ColorName::Blue)));
                const int32_t side = perInch / 3 + (i % 3) * perInch / 7;
                const Point at(dx + perInch / 8 + (i % 4) * (shift / 5) + i, perInch / 8 + (i / 4) * perInch / 2 + 3 * i);
                (half == 0 ? placed : straight).Play(p, at, Size(side, side));
            }
            p.Pop();
        }
        p.EndPage();
        ASSERT_TRUE(p.EndJob());
        const pdftest::PdfPageImage page = pdftest::RenderPdfPage(pdf, 1, Dpi, false);
        ASSERT_GT(page.width, 0);
        const HalvesCompared halves = CompareHalves(page, int(shift / perInch * Dpi));
        EXPECT_GT(halves.ink, 12 * 100) << "every use printed";
        EXPECT_LE(halves.differing, halves.ink / 200) << "of " << halves.ink << " inked pixels";
    }
}

// fails if each use of a picture writes its whole drawing into the page again, or if a use off the paper
// (a print to scale draws the whole plan on every page) writes anything
TEST(Printer, APictureUsedAgainCostsThePdfItsPlaceNotItsDrawing)
{
    const auto bytesOf = [](const Metafile& m, int uses, int offPage = 0) {
        const std::string pdf = testing::TempDir() + "/gui-picture-cost.pdf";
        std::remove(pdf.c_str());
        Printer p;
        p.SetPrintFile(pdf);
        EXPECT_TRUE(p.StartJob("Plan"));
        EXPECT_TRUE(p.StartPage());
        const int32_t step = p.GetOutputSizePixel().Width() / 12;
        for (int i = 0; i < uses; ++i)
            m.Play(p, Point((i % 10) * step, (i / 10) * step), Size(step, step));
        // Beyond each edge of the paper, and past the page's margins.
        const Size out = p.GetOutputSizePixel();
        for (int i = 0; i < offPage; ++i) {
            const int32_t along = (i / 4) * step / 3;
            const Point at[] = {Point(-out.Width() / 2 - along, along), Point(out.Width() * 3 / 2 + along, along),
                                Point(along, -out.Height() / 2 - along), Point(along, out.Height() * 3 / 2 + along)};
            m.Play(p, at[i % 4], Size(step, step));
        }
        p.EndPage();
        EXPECT_TRUE(p.EndJob());
        return double(pdftest::ReadWholeFile(pdf).size());
    };
    const Metafile placed = PlanSymbol(false, false), straight = PlanSymbol(false, true);
    const double perPlacedUse = (bytesOf(placed, 81) - bytesOf(placed, 1)) / 80;
    const double perStraightUse = (bytesOf(straight, 81) - bytesOf(straight, 1)) / 80;
    EXPECT_GT(perStraightUse, 600) << "a use drawn straight writes the picture's drawing";
    EXPECT_LT(perPlacedUse, 100) << "bytes a use of a picture the PDF holds once";
    const double perUseOffThePaper = (bytesOf(placed, 1, 400) - bytesOf(placed, 1)) / 400;
    EXPECT_LT(perUseOffThePaper, 1) << "bytes a use off the paper";
}

// fails if a PDF job is held in memory and reaches its file only when the job ends: each page is in the
// file's temporary once the next one has begun
TEST(Printer, APdfGoesIntoItsFileAsItsPagesArePrinted)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "gui-streamed-print";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "plan.pdf").string();
    AtomicFileWriter::SetUnnamedTemporariesAllowed(false);
    const auto temporaryBytes = [&folder] {
        std::uintmax_t bytes = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().extension() == ".tmp")
                bytes += e.file_size();
        return bytes;
    };
    Printer p;
    p.SetPrintFile(pdf);
    ASSERT_TRUE(p.StartJob("Plan"));
    std::vector<std::uintmax_t> seen;
    for (int page = 0; page < 4; ++page) {
        ASSERT_TRUE(p.StartPage());
        seen.push_back(temporaryBytes());
        // A page of many different figures, far more than a file's buffer holds.
        p.SetPen(Pen(Color(ColorName::Black)));
        for (int i = 0; i < 20000; ++i)
            p.DrawLine(Point(i, (i * 37 + page) % 3000), Point(3000 - i, (i * 91) % 3000));
        p.EndPage();
    }
    ASSERT_TRUE(p.EndJob());
    AtomicFileWriter::SetUnnamedTemporariesAllowed(true);
    for (std::size_t page = 1; page < seen.size(); ++page)
        EXPECT_GT(seen[page], seen[page - 1] + 50000) << "page " << page << " reached the file before page "
                                                      << page + 1 << " began";
    EXPECT_EQ(pdftest::PdfPageCount(pdf), 4);
    EXPECT_EQ(temporaryBytes(), 0u) << "the temporary became the file";
    std::filesystem::remove_all(folder);
}

// fails if a page whose drawing is too large to be copied whole at its end (megabytes of it) prints
// otherwise than the same figures on a small page: in other colours, hatches, texts or clips, missing,
// or with states the viewer cannot restore
TEST(Printer, ALargePagePrintsAsASmallOneOfTheSameFigures)
{
    const std::string pdf = testing::TempDir() + "/gui-large-page.pdf";
    std::remove(pdf.c_str());
    Printer p;
    p.SetPrintFile(pdf);
    const int32_t perInch = p.GetPixelsPerInch().Width();
    const auto figures = [&p, perInch] {
        p.Push();
        p.SetPen(Pen(Color(ColorName::Red)));
        p.DrawLine(Point(perInch, perInch), Point(3 * perInch, 2 * perInch));
        p.SetFillInBrush(Brush(Color(ColorName::Blue), BrushStyle::Cross));
        p.DrawRect(Rectangle(Point(perInch, 2 * perInch), Size(2 * perInch, perInch)));
        p.SetFont(Font("Arial", Size(0, perInch / 4)));
        p.DrawText(Point(perInch, 3 * perInch + perInch / 4), "Plan of the garden");
        p.IntersectClipRegion(Rectangle(Point(perInch, 4 * perInch), Size(perInch, perInch)));
        p.SetFillInBrush(Brush(Color(ColorName::Green)));
        p.DrawEllipse(Rectangle(Point(perInch / 2, 4 * perInch), Size(2 * perInch, 2 * perInch)));
        p.Pop();
    };
    ASSERT_TRUE(p.StartJob("Plan"));
    ASSERT_TRUE(p.StartPage());
    // Off the paper, so that they print nothing, and megabytes of drawing.
    p.SetPen(Pen(Color(ColorName::Black)));
    for (int i = 0; i < 320000; ++i)
        p.DrawLine(Point(-perInch - i % 997, -perInch - i % 991), Point(-perInch - i % 983, -2 * perInch));
    figures();
    ASSERT_TRUE(p.StartPage());
    figures();
    ASSERT_TRUE(p.EndJob());

    std::string told;
    if (std::FILE* viewer = ::popen(("pdftoppm -r 20 '" + pdf + "' 2>&1 >/dev/null").c_str(), "r")) {
        char text[256];
        while (std::fgets(text, sizeof text, viewer) != nullptr)
            told += text;
        ::pclose(viewer);
    }
    EXPECT_EQ(told, "") << "what the viewer says of the file";
    const pdftest::PdfPageImage large = pdftest::RenderPdfPage(pdf, 1, 100, false);
    const pdftest::PdfPageImage small = pdftest::RenderPdfPage(pdf, 2, 100, false);
    ASSERT_GT(large.width, 0);
    ASSERT_EQ(large.rgb.size(), small.rgb.size());
    int ink = 0, differing = 0;
    for (std::size_t i = 0; i < small.rgb.size(); i += 3) {
        ink += small.rgb[i] < 250 || small.rgb[i + 1] < 250 || small.rgb[i + 2] < 250;
        differing += large.rgb[i] != small.rgb[i] || large.rgb[i + 1] != small.rgb[i + 1] || large.rgb[i + 2] != small.rgb[i + 2];
    }
    EXPECT_GT(ink, 5000) << "the figures print";
    EXPECT_EQ(differing, 0);
}
