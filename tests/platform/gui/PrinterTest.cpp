#include "GuiScript.h"
#include "Printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string PdfText(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    const std::string cmd = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(cmd.c_str()) != 0)
        return "<pdftotext failed>";
    std::ifstream in(txt);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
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

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void PrintOnePage(Printer& p, const char* text)
{
    ASSERT_TRUE(p.StartPage());
    p.SetFont(Font(FontFamily::Swiss, Size(0, 9)));
    p.DrawText(Point(40, 40), text);
    p.EndPage();
}

} // namespace

// fails if the PDF file is cut or emptied before the job completes
TEST(Printer, ACancelledOrUnfinishedPrintLeavesThePreviousFileWhole)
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
        ASSERT_TRUE(p.StartJob("Plan"));
        PrintOnePage(p, "Finished page");
        ASSERT_TRUE(p.EndJob());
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
