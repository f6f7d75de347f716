#pragma once

// Printouts read back from their PDF files with poppler's tools: the text of each page, the page
// count, and one page as pixels.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pdftest {

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text of a PDF, pages separated by form feeds.
inline std::string PdfText(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(command.c_str()) != 0)
        return "<pdftotext failed>";
    return ReadWholeFile(txt);
}

inline std::vector<std::string> Pages(const std::string& text)
{
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', from)) {
        pages.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    if (from < text.size() && text.find_first_not_of(" \n", from) != std::string::npos)
        pages.push_back(text.substr(from));
    return pages;
}

// The "Pages:" line of pdfinfo; -1 when the file is no PDF.
inline int PdfPageCount(const std::string& pdf)
{
    const std::string info = pdf + ".info";
    if (std::system(("pdfinfo '" + pdf + "' > '" + info + "' 2>/dev/null").c_str()) != 0)
        return -1;
    const std::string text = ReadWholeFile(info);
    const std::size_t at = text.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 6);
}

// The document's title as pdfinfo gives it (UTF-8); empty when the file is no PDF or has none.
inline std::string PdfTitle(const std::string& pdf)
{
    const std::string info = pdf + ".info";
    if (std::system(("pdfinfo -enc UTF-8 '" + pdf + "' > '" + info + "' 2>/dev/null").c_str()) != 0)
        return {};
    const std::string text = ReadWholeFile(info);
    const std::size_t at = text.find("Title:");
    if (at == std::string::npos)
        return {};
    const std::size_t from = text.find_first_not_of(' ', at + 6);
    return text.substr(from, text.find('\n', from) - from);
}

// The pixel sizes (width, height) of the pictures of a PDF, in page order, as pdfimages lists them.
inline std::vector<std::pair<int, int>> PdfImageSizes(const std::string& pdf)
{
    const std::string list = pdf + ".images";
    std::vector<std::pair<int, int>> sizes;
    if (std::system(("pdfimages -list '" + pdf + "' > '" + list + "' 2>/dev/null").c_str()) != 0)
        return sizes;
    std::istringstream lines(ReadWholeFile(list));
    std::string line;
    bool table = false;
    while (std::getline(lines, line)) {
        if (!table) {
            table = line.rfind("---", 0) == 0;
            continue;
        }
        std::istringstream fields(line);
        int page = 0, number = 0, width = 0, height = 0;
        std::string type;
        if (fields >> page >> number >> type >> width >> height)
            sizes.emplace_back(width, height);
    }
    return sizes;
}

// One page rendered at a low resolution, as 8-bit RGB rows.
struct PdfPageImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A binary PPM file as written by pdftoppm; empty when it is not one.
inline PdfPageImage ReadPpm(const std::string& path)
{
    PdfPageImage image;
    std::istringstream in(ReadWholeFile(path));
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || image.width <= 0 || image.height <= 0)
        return {};
    image.rgb.resize(std::size_t(image.width) * std::size_t(image.height) * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    return image;
}

// Smoothed as a viewer shows it, or with every pixel wholly in or out of each figure (`smooth` false),
// for comparing figures pixel for pixel.
inline PdfPageImage RenderPdfPage(const std::string& pdf, int page, int dpi, bool smooth = true)
{
    const std::string base = pdf + ".page";
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + (smooth ? "" : " -aa no -aaVector no") +
                                " -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" +
                                pdf + "' '" + base + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    return ReadPpm(base + ".ppm");
}

// A part of one page, at (x, y) and w by h pixels of the page rendered at dpi, as 8-bit RGB rows.
inline PdfPageImage RenderPdfRegion(const std::string& pdf, int page, int dpi, int x, int y, int w, int h)
{
    const std::string base = pdf + ".region";
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " -x " + std::to_string(x) + " -y " + std::to_string(y) +
                                " -W " + std::to_string(w) + " -H " + std::to_string(h) + " -singlefile '" + pdf +
                                "' '" + base + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    return ReadPpm(base + ".ppm");
}

// The drawing operations of one page, as the SVG that poppler writes of them: each stroke a path
// with its colour and width in its style.
inline std::string PdfDrawing(const std::string& pdf, int page)
{
    const std::string svg = pdf + ".svg";
    const std::string command = "pdftocairo -svg -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf + "' '" + svg + "'";
    if (std::system(command.c_str()) != 0)
        return std::string();
    return ReadWholeFile(svg);
}

} // namespace pdftest
