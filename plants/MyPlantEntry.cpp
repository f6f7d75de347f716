#include "MyPlantEntry.h"

#include "MyPlantShapes.h"
#include "PlantColumns.h"
#include "ZELPlantDatabase.h"

#include <charconv>
#include <cstdio>

namespace {

// Metres to feet, and two thirds of that for the size a plant is planted at.
constexpr double MyPlantFeetPerMetre = 3.2795487340941882;
constexpr double MyPlantPlantingFeetPerMetre = 2.0 * 1.0931829113647293;
// Every hardiness zone.
constexpr std::uint32_t MyPlantAllZones = 2047;
// The growth rule of the record: the mean of the ages given.
constexpr std::uint32_t MyPlantGrowthRule = 2;
constexpr std::uint32_t MyPlantPalmShape = 0x4000;

// A text as one column of a record line: a TAB or a line break would start another column or line,
// and a longer text would make the line one the database refuses.
std::string MyPlantColumnText(const std::string& text)
{
    std::string column = text.substr(0, MaxPlantTextColumn);
    for (char& c : column)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return column;
}

} // namespace

std::uint32_t MyPlantEntry::Kind() const
{
    const MyPlantType* type = MyPlantTypeOfCode(kindCode);
    return type != nullptr ? type->kind : 1;
}

std::uint32_t MyPlantEntry::Shape() const
{
    if (const MyPlantShape* shape = MyPlantShapeAt(kindCode, shapeIndex))
        return shape->shape;
    const MyPlantType* type = MyPlantTypeOfCode(kindCode);
    return type != nullptr && type->shapes.empty() ? type->shape : 0;
}

std::uint32_t MyPlantEntry::GardenType() const
{
    const MyPlantShape* shape = MyPlantShapeAt(kindCode, shapeIndex);
    return kindCode == MyGardenPlantCode && shape != nullptr ? shape->gardenType : 0;
}

std::string MyPlantEntry::CustomPhotoCode() const
{
    if (const MyPlantShape* shape = MyPlantShapeAt(kindCode, shapeIndex))
        return shape->photoCode;
    const MyPlantType* type = MyPlantTypeOfCode(kindCode);
    if (type != nullptr && type->photoCode != nullptr)
        return type->photoCode;
    // A type with shapes whose shape is out of range still has one: its first.
    return type != nullptr && !type->shapes.empty() ? type->shapes[0].photoCode : MyTreeShapes[0].photoCode;
}

std::string MyPlantEntry::BuildModelCode() const
{
    const MyPlantType* type = MyPlantTypeOfCode(kindCode);
    if (type == nullptr)
        type = &MyPlantTypes[0];
    std::string code = type->codeStart;
    if (!type->shapes.empty()) {
        const MyPlantShape* shape = MyPlantShapeAt(kindCode, shapeIndex);
        code += (shape != nullptr ? shape : &type->shapes[0])->letter;
    }
    return code + "__";
}

std::string MyPlantEntry::SummerTextureCode() const
{
    return kindCode == MyCactusCode ? "C____D_" : BuildModelCode() + "d_";
}

std::string MyPlantEntry::SpringTextureCode() const
{
    return SummerTextureCode();
}

std::string MyPlantEntry::WinterTextureCode() const
{
    return SeasonCode("w_");
}

std::string MyPlantEntry::AutumnTextureCode() const
{
    return SeasonCode("f_");
}

std::string MyPlantEntry::SeasonCode(const char* bare) const
{
    // Cacti, garden plants and palms look the same all year; evergreens keep their leaves.
    const bool sameAllYear = kindCode == MyCactusCode || kindCode == MyGardenPlantCode ||
                             (kindCode == MyTreeCode && Shape() == MyPlantPalmShape);
    if (sameAllYear)
        return SummerTextureCode();
    return BuildModelCode() + (evergreen ? "d_" : bare);
}

std::string MyPlantEntry::BloomTextureCode() const
{
    if (kindCode == MyCactusCode || (kindCode == MyTreeCode && Shape() == MyPlantPalmShape))
        return {};
    // Ferns, herbs, grasses and vegetables are not shown in flower.
    const std::uint32_t noBloom = 0x80 | 0x40 | 0x100 | 0x20;
    if (kindCode == MyGardenPlantCode && (GardenType() & noBloom) != 0)
        return {};
    std::string code = BuildModelCode() + "b";
    for (const MyPlantFlowerColour& colour : MyPlantFlowerColours)
        if (colour.bloomLetter != '\0' && (flowerColours & colour.bit) != 0)
            return code + colour.bloomLetter;
    return code;
}

std::string MyPlantEntry::RecordLine(int plantIndex, const std::string& notesLine) const
{
    const double height = FieldNumber(heightText);
    const double width = FieldNumber(widthText);
    const double years = FieldNumber(yearsText);
    // A botanical name of two parts has one blank between them.
    std::string botanical = genus;
    if (!genus.empty() && !species.empty())
        botanical += ' ';
    botanical += species;
    const std::string matureHeight = TwoDecimals(height * MyPlantFeetPerMetre);
    const std::string columns[] = {
        std::to_string(plantIndex),
        MyPlantColumnText(botanical),
        "",
        MyPlantColumnText(variety),
        MyPlantColumnText(commonName),
        TwoDecimals(height * MyPlantPlantingFeetPerMetre),
        TwoDecimals(width * MyPlantPlantingFeetPerMetre),
        matureHeight,
        TwoDecimals(width * MyPlantFeetPerMetre),
        TwoDecimals(years * 0.5),
        MyPlantColumnText(yearsText),
        // The spacing of hedges and ground covers is the mature height.
        matureHeight,
        std::to_string(Kind()),
        "0",
        std::to_string(Foliage()),
        std::to_string(MyPlantAllZones),
        "0",
        noBloomSeason ? "0" : "1",
        std::to_string(flowerColours),
        std::to_string(bloomSeason),
        std::to_string(MyPlantGrowthRule),
        "0",
        std::to_string(Shape()),
        "0",
        "0",
        notesLine,
        "-1",
        " ",
        "",
        std::to_string(GardenType()),
        "",
        CustomPhotoCode(),
        WinterTextureCode(),
        SpringTextureCode(),
        SummerTextureCode(),
        AutumnTextureCode(),
        BloomTextureCode(),
        "1",
        "",
        "",
        "0",
    };
    static_assert(std::size(columns) == 41);
    std::string line = columns[0];
    for (std::size_t c = 1; c < std::size(columns); ++c)
        line += '\t' + columns[c];
    return line;
}

void MyPlantEntry::StoreInRecord(ZELPlantRecord& record, ZELPlantDatabase& database) const
{
    const double height = FieldNumber(heightText);
    const double width = FieldNumber(widthText);
    const double years = FieldNumber(yearsText);
    std::string botanical = genus;
    if (!genus.empty() && !species.empty())
        botanical += ' ';
    botanical += species;
    const auto stored = [](const std::string& text) { return float(FieldNumber(text)); };
    record.genus = database.KeepText(MyPlantColumnText(botanical));
    record.species.reset();
    record.variety = database.KeepText(MyPlantColumnText(variety));
    record.commonName = database.KeepText(MyPlantColumnText(commonName));
    record.defaultHeight = stored(TwoDecimals(height * MyPlantPlantingFeetPerMetre));
    record.defaultWidth = stored(TwoDecimals(width * MyPlantPlantingFeetPerMetre));
    record.matureHeight = stored(TwoDecimals(height * MyPlantFeetPerMetre));
    record.matureWidth = stored(TwoDecimals(width * MyPlantFeetPerMetre));
    record.defaultAge = stored(TwoDecimals(years * 0.5));
    record.matureAge = float(years);
    record.spacing = record.matureHeight;
    record.foliage = Foliage();
    record.noFlowers = noBloomSeason ? 1 : 0;
    record.flowerColours = flowerColours;
    record.bloomSeason = bloomSeason;
    record.column21Bits = MyPlantGrowthRule;
    record.shape = Shape();
    record.gardenType = GardenType();
    record.photoCode = database.KeepText(CustomPhotoCode());
    record.textureCode1 = database.KeepText(WinterTextureCode());
    record.textureCode2 = database.KeepText(SpringTextureCode());
    record.textureCode3 = database.KeepText(SummerTextureCode());
    record.textureCode4 = database.KeepText(AutumnTextureCode());
    record.textureCode5 = database.KeepText(BloomTextureCode());
}

double MyPlantEntry::FieldNumber(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t\r\n\f\v");
    if (at == std::string::npos)
        return 0.0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + at)
        return 0.0;
    return negative ? -value : value;
}

std::string MyPlantEntry::TwoDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
