#pragma once

#include <cstdint>
#include <string>

// What a PDF file holds, read back as a viewer reads it: its size, its pages, and its streams inflated.
struct PdfContent
{
    std::uint64_t fileBytes = 0;
    int pages = 0;
    // The drawing of the largest page (its content stream inflated, and the forms it places that no
    // other page places), and the content streams of all pages together.
    std::uint64_t largestPageBytes = 0;
    std::uint64_t pageBytes = 0;
    // Drawings the pages place by reference (form objects), inflated, all together.
    std::uint64_t formBytes = 0;
    int forms = 0;
};

// Empty figures for a file that cannot be read.
PdfContent ReadPdfContent(const std::string& path);
