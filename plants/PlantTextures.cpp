#include "PlantTextures.h"

#include "FilePaths.h"
#include "FlowerColours.h"
#include "Folders.h"
#include "MinimumDetail.h"
#include "PlantPictureRows.h"
#include "ModelFiles.h"
#include "ShellGlobals.h"
#include "SoundService.h"
#include "Texture.h"
#include "TextureTags.h"
#include "ZELPlantDatabase.h"

#include <cctype>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::uint32_t TreeKind = 1;
constexpr std::uint32_t ShrubKind = 2;
constexpr std::uint32_t VineKind = 8;
constexpr std::uint32_t EarlySpringBit = 1;
// The character of a picture code that carries the flower colour.
constexpr std::size_t ColourPosition = 6;

struct ColourLetter
{
    const char* name;
    char letter;
};
constexpr ColourLetter ColourLetters[] = {
    {"White", 'w'}, {"Yellow", 'y'}, {"Orange", 'o'}, {"Red", 'r'},   {"Lavender", 'l'},
    {"Pink", 'i'},  {"Purple", 'u'}, {"Blue", 'b'},   {"Green", 'g'}, {"Multi-colored", 'a'},
};

// The rows by the tag code of the mask names they match: a family's code depends only on its first
// three letters, so any mask name of the family stands for it.
const std::unordered_map<int, const PlantPictureRow*>& RowsByCode()
{
    static const std::unordered_map<int, const PlantPictureRow*> rows = [] {
        std::unordered_map<int, const PlantPictureRow*> m;
        for (const PlantPictureRow& row : PlantPictureRows) {
            const std::string name = row.whole ? std::string(row.mask) : std::string(row.mask) + "zzzzM";
            m.emplace(TextureTagCode(name), &row);
        }
        return m;
    }();
    return rows;
}

const ZELPlantRecord* RecordAt(int record)
{
    if (record < 0 || record >= ThePlantDatabase.RecordCount())
        return nullptr;
    return ThePlantDatabase.GetRecord(unsigned(record));
}

std::string_view CodeText(const PlantText& code)
{
    return code ? *code : std::string_view();
}

bool MinPlantsNames(const ZELPlantRecord& rec, std::string& texture, std::string& mask)
{
    const char* stem = nullptr;
    if (rec.kind & TreeKind) {
        if (rec.foliage != 1)
            stem = "tcy__d_";
        else if (TheSeason == 0 || (TheSeason == 1 && TheSeasonMonthBit == int(EarlySpringBit)))
            stem = "tbr__w_";
        else if (TheSeason == 3)
            stem = "tbr__f_";
        else
            stem = "tbr__d_";
        texture = std::string(stem) + "t";
        mask = std::string(stem) + "m";
    } else if (rec.kind & ShrubKind) {
        texture = "scm__d_t";
        mask = "scm__d_m";
    } else if (rec.kind & VineKind) {
        texture = "v____d_t";
        mask = "v____d_m";
    } else {
        texture = "p_2__bat";
        mask = "p_2__bxm";
    }
    return true;
}

bool IsOneColourBloom(const std::string& code)
{
    static constexpr char prefix[] = "P_J__B";
    for (std::size_t i = 0; i < 6; ++i)
        if (std::toupper(static_cast<unsigned char>(code[i])) != prefix[i])
            return false;
    return true;
}

bool FileExists(const std::string& path)
{
    return FilePaths::Find(path).has_value();
}

} // namespace

bool PlantTextureName(int record, std::string* textureName, const std::string& flowerColourName, std::string* maskName)
{
    const ZELPlantRecord* rec = RecordAt(record);
    if (!rec)
        return false;
    std::string texture, mask;
    if (TheMinPlantsFlag) {
        MinPlantsNames(*rec, texture, mask);
    } else {
        // A bloom code too short to carry the colour letter is taken as no bloom picture.
        const std::string_view bloom = CodeText(rec->textureCode5);
        if (bloom.size() > ColourPosition && (rec->bloomSeason & std::uint32_t(TheSeasonMonthBit)) != 0) {
            texture = std::string(bloom);
            mask = texture;
            mask[ColourPosition] = 'x';
            if (IsOneColourBloom(texture)) {
                texture[ColourPosition] = 'x';
            } else {
                for (const ColourLetter& c : ColourLetters)
                    if (flowerColourName == c.name)
                        texture[ColourPosition] = c.letter;
            }
        } else {
            PlantText code;
            switch (TheSeason) {
            case 0: code = rec->textureCode1; break;
            case 1: code = TheSeasonMonthBit == int(EarlySpringBit) ? rec->textureCode1 : rec->textureCode2; break;
            case 2: code = rec->textureCode3; break;
            case 3: code = rec->textureCode4; break;
            default: break;
            }
            if (CodeText(code).empty())
                return false;
            texture = std::string(*code);
            mask = texture;
        }
        texture += 't';
        mask += 'm';
    }
    if (textureName)
        *textureName = texture;
    if (maskName)
        *maskName = mask;
    return true;
}

bool PlantTextureRect(int record, std::string* textureName, const std::string& flowerColourName,
                      std::string* maskName, float* uMin, float* vMin, float* uMax, float* vMax)
{
    std::string mask;
    if (!PlantTextureName(record, textureName, flowerColourName, &mask))
        return false;
    if (maskName)
        *maskName = mask;
    const auto& rows = RowsByCode();
    const auto found = rows.find(TextureTagCode(mask));
    float r[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    if (found != rows.end()) {
        const PlantPictureRow& row = *found->second;
        r[0] = float(row.uMin) / 127.0f;
        r[1] = float(row.vMin) / 127.0f;
        r[2] = float(row.uMax) / 127.0f;
        r[3] = float(PlantPictureBottom) / 127.0f;
    } else {
        SoundService::Beep();
    }
    *uMin = r[0];
    *vMin = r[1];
    *uMax = r[2];
    *vMax = r[3];
    return true;
}

r3d::Texture* LoadPlantTexture(int record, const std::string& flowerColourName, float* uMin, float* vMin,
                               float* uMax, float* vMax)
{
    std::string name;
    if (!PlantTextureRect(record, &name, flowerColourName, nullptr, uMin, vMin, uMax, vMax))
        return nullptr;
    r3d::Texture* texture = r3d::Texture::Find(name);
    if (!texture && FilePaths::IsPlainName(name)) {
        texture = ReadTextureFile(FilePaths::Resolve(GetPlantTextureDir() + name + ".rwt"));
        if (!texture)
            texture = ReadTextureFile(FilePaths::Resolve(GetPlantTextureCDDir() + name + ".rwt"));
    }
    if (!texture) {
        SoundService::Beep();
        return nullptr;
    }
    // The rectangle counts texels of a picture 128 a side: a smaller picture would be read outside itself.
    const auto texels = [](float f) { return int(f * 127.0f + 0.5f); };
    if (texture->Width() <= texels(*uMax) || texture->Height() <= texels(*vMax) || texture->Width() <= texels(*uMin) ||
        texture->Height() <= texels(*vMin)) {
        SoundService::Beep();
        return r3d::Texture::Invalid();
    }
    return texture;
}

int CheckPlantTextures(std::FILE* out)
{
    const int season = TheSeason;
    const int monthBit = TheSeasonMonthBit;
    const bool minPlants = TheMinPlantsFlag;
    // Each season's three parts, by the bits of the bloom season (early spring is 1, late winter 0x800).
    static constexpr int seasonBits[4][3] = {{0x200, 0x400, 0x800}, {0x1, 0x2, 0x4}, {0x8, 0x10, 0x20}, {0x40, 0x80, 0x100}};
    std::set<std::string> checked;
    int missing = 0;
    for (const bool min : {false, true}) {
        TheMinPlantsFlag = min;
        for (int record = 0; record < ThePlantDatabase.RecordCount(); ++record) {
            const ZELPlantRecord* rec = ThePlantDatabase.GetRecord(unsigned(record));
            std::vector<std::string> colours{""};
            for (const FlowerColour& c : FlowerColourOrder)
                if (rec->flowerColours & c.bit)
                    colours.emplace_back(c.name);
            for (int s = 0; s < 4; ++s)
                for (const int bit : seasonBits[s]) {
                    TheSeason = s;
                    TheSeasonMonthBit = bit;
                    for (const std::string& colour : colours) {
                        std::string name;
                        if (!PlantTextureName(record, &name, colour, nullptr) || !checked.insert(name).second)
                            continue;
                        const std::string file = name + ".rwt";
                        if (FilePaths::IsPlainName(name) &&
                            (FileExists(GetPlantTextureDir() + file) || FileExists(GetPlantTextureCDDir() + file)))
                            continue;
                        ++missing;
                        if (out)
                            std::fprintf(out, "no texture %s (record %d)\n", file.c_str(), record);
                    }
                }
        }
    }
    TheSeason = season;
    TheSeasonMonthBit = monthBit;
    TheMinPlantsFlag = minPlants;
    if (out)
        std::fprintf(out, "plant textures: %zu names, %d missing\n", checked.size(), missing);
    return missing;
}
