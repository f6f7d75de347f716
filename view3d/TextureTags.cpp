#include "TextureTags.h"

#include "BmpFile.h"
#include "RasterImage.h"

#include <algorithm>
#include <cctype>

namespace {

std::string TagOf(const std::string& name)
{
    const std::size_t slash = name.find_last_of("/\\");
    std::string tag = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::size_t dot = tag.rfind('.');
    if (dot != std::string::npos)
        tag.erase(dot);
    for (char& c : tag)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

} // namespace

int TextureTagCode(const std::string& name)
{
    std::string tag = TagOf(name);
    if (tag.size() < 8 || tag[7] != 'M')
        return 0;
    struct Fixed
    {
        const char* tag;
        int code;
    };
    static constexpr Fixed fixedCodes[] = {
        {"TBP__D_M", 1}, {"C____D_M", 2}, {"P_F__D_M", 3}, {"P_E__D_M", 5}, {"SBP__D_M", 6},
    };
    for (const Fixed& f : fixedCodes)
        if (tag == f.tag)
            return f.code;
    if (tag.compare(0, 3, "P_G") == 0)
        return 4;
    tag.replace(3, std::string::npos, tag[1] == 'C' ? "__D_M" : "__BXM");
    int first = 0;
    switch (tag[0]) {
    case 'T': first = 10000; break;
    case 'S': first = 20000; break;
    case 'V': first = 30000; break;
    case 'C': first = 40000; break;
    case 'G': first = 50000; break;
    case 'P': first = 60000; break;
    default: return 0;
    }
    int second = 0;
    switch (tag[1]) {
    case 'C': second = 1000; break;
    case 'B': second = 2000; break;
    case '_': second = 3000; break;
    default: return 0;
    }
    const int look = tag[5] == 'D' ? 2 : tag[5] == 'B' ? 4 : 0;
    return first + second + 10 * static_cast<unsigned char>(tag[2]) + look;
}

std::string MaskFileName(const std::string& textureFileName)
{
    const std::size_t slash = textureFileName.find_last_of("/\\");
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::string name = textureFileName;
    // The letters rewritten are those of the base name; a shorter stem has no mask.
    const std::size_t dot = name.rfind('.');
    const std::size_t stemLength = (dot == std::string::npos || dot < base ? name.size() : dot) - base;
    if (stemLength < 8)
        return {};
    name[base + 7] = 'm';
    if (name[base + 6] != '_')
        name[base + 6] = 'x';
    name[base + 3] = '_';
    return name;
}

bool MaskBitmapBounds(const std::string& path, float* left, float* top, float* right, float* bottom)
{
    RasterImage image;
    std::string error;
    if (!BmpFile::Read(path, image, error) || image.width < 1 || image.height < 1)
        return false;
    int minX = 666, minY = 666, maxX = 0, maxY = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const RasterColor c = image.ColorAt(x, y);
            if (c.red == 0 && c.green == 0 && c.blue == 0)
                continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    // A picture one pixel wide or high has its only column or row at 0.
    const float w = float(std::max(image.width - 1, 1));
    const float h = float(std::max(image.height - 1, 1));
    *left = float(minX) / w;
    *top = float(minY) / h;
    *right = float(maxX) / w;
    *bottom = float(maxY) / h;
    return true;
}
