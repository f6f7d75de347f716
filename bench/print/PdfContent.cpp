#include "PdfContent.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

// A deflated stream, inflated: its size, and the objects it places by name ("/Im12 Do" places 12).
struct Inflated
{
    bool ok = false;
    std::uint64_t size = 0;
    std::set<int> placed;
};

// The names placed in a piece of drawing. `carry` keeps the end of the pieces before, where a name may
// begin that this piece ends; a name found twice is one name.
void FindPlaced(std::string& carry, std::string_view piece, std::set<int>& placed)
{
    carry.append(piece);
    for (std::size_t found = carry.find("/Im"); found != std::string::npos; found = carry.find("/Im", found + 3)) {
        std::size_t end = found + 3;
        while (end < carry.size() && std::isdigit(static_cast<unsigned char>(carry[end])))
            ++end;
        if (end > found + 3 && carry.compare(end, 3, " Do") == 0)
            placed.insert(std::atoi(carry.c_str() + found + 3));
    }
    constexpr std::size_t LongestName = 32;
    if (carry.size() > LongestName)
        carry.erase(0, carry.size() - LongestName);
}

Inflated Inflate(std::string_view data, std::size_t at)
{
    Inflated result;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return result;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + at));
    z.avail_in = uInt(std::min<std::size_t>(data.size() - at, 1u << 30));
    static thread_local char out[1 << 16];
    std::string carry;
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        status = inflate(&z, Z_NO_FLUSH);
        const std::size_t got = sizeof out - z.avail_out;
        result.size += got;
        FindPlaced(carry, std::string_view(out, got), result.placed);
    }
    inflateEnd(&z);
    result.ok = status == Z_STREAM_END;
    return result;
}

// The number of the object that begins at `object` ("12 0 obj").
int ObjectNumber(std::string_view data, std::size_t object)
{
    std::size_t start = data.rfind('\n', object);
    start = start == std::string_view::npos ? 0 : start + 1;
    return std::atoi(std::string(data.substr(start, object - start)).c_str());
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
    std::vector<Inflated> pages;
    std::map<int, Inflated> forms;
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
        Inflated stream = Inflate(data, at + 7);
        if (!stream.ok)
            continue;
        if (form) {
            content.formBytes += stream.size;
            ++content.forms;
            forms[ObjectNumber(data, object - 2)] = std::move(stream);
        } else {
            content.pageBytes += stream.size;
            pages.push_back(std::move(stream));
        }
    }
    // A page's drawing is its own stream and the forms it places, and those they place, that no other
    // page places.
    std::vector<std::set<int>> reached(pages.size());
    std::map<int, int> pagesReaching;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<int> next(pages[p].placed.begin(), pages[p].placed.end());
        while (!next.empty()) {
            const int f = next.back();
            next.pop_back();
            const auto it = forms.find(f);
            if (it == forms.end() || !reached[p].insert(f).second)
                continue;
            ++pagesReaching[f];
            next.insert(next.end(), it->second.placed.begin(), it->second.placed.end());
        }
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::uint64_t drawing = pages[p].size;
        for (int f : reached[p])
            if (pagesReaching[f] == 1)
                drawing += forms[f].size;
        content.largestPageBytes = std::max(content.largestPageBytes, drawing);
    }
    return content;
}
