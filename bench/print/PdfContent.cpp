#include "PdfContent.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// The bytes a deflated stream from `at` inflates to; 0 when it does not inflate.
std::uint64_t InflatedSize(std::string_view data, std::size_t at)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return 0;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + at));
    z.avail_in = uInt(std::min<std::size_t>(data.size() - at, 1u << 30));
    static thread_local char out[1 << 16];
    std::uint64_t total = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        status = inflate(&z, Z_NO_FLUSH);
        total += sizeof out - z.avail_out;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? total : 0;
}

} // namespace

PdfContent ReadPdfContent(const std::string& path)
{
    PdfContent content;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return content;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    content.fileBytes = bytes.size();
    const std::string_view data(bytes);
    for (std::size_t at = data.find("/Type /Page\n"); at != std::string_view::npos;
         at = data.find("/Type /Page\n", at + 1))
        ++content.pages;
    // Each stream's dictionary stands between its object's start and the word "stream".
    for (std::size_t at = data.find("stream\n"); at != std::string_view::npos; at = data.find("stream\n", at + 1)) {
        if (at >= 3 && data.substr(at - 3, 3) == "end")
            continue;
        const std::size_t object = data.rfind(" obj", at);
        if (object == std::string_view::npos)
            continue;
        const std::string_view dictionary = data.substr(object, at - object);
        if (dictionary.find("/FlateDecode") == std::string_view::npos)
            continue;
        const bool form = dictionary.find("/Subtype /Form") != std::string_view::npos;
        // Pictures, fonts and hatch patterns are no drawing of a page.
        if (!form && (dictionary.find("/Subtype") != std::string_view::npos ||
                      dictionary.find("/Length1") != std::string_view::npos ||
                      dictionary.find("/PatternType") != std::string_view::npos))
            continue;
        const std::uint64_t size = InflatedSize(data, at + 7);
        if (form) {
            content.formBytes += size;
            ++content.forms;
        } else {
            content.pageBytes += size;
            content.largestPageBytes = std::max(content.largestPageBytes, size);
        }
    }
    return content;
}
