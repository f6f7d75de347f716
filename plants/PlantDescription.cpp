#include "PlantDescription.h"

#include "PlantNames.h"
#include "UnitText.h"

#include <iterator>

namespace {

constexpr const char* LineEnd = "\r\n";

struct BitName
{
    std::uint32_t bit;
    const char* name;
};

constexpr BitName TreeShapes[] = {
    {0x1, "Broad"}, {0x2, "Columnar"}, {0x4, "Irregular"}, {0x8, "Oval"},
    {0x10, "Pyramidal"}, {0x20, "Round"}, {0x40, "Vase"}, {0x80, "Weeping"},
};
constexpr BitName ShrubShapes[] = {
    {0x100, "Arching"}, {0x200, "Horizontal"}, {0x800, "Mounded"}, {0x10, "Pyramidal"},
    {0x1000, "Prostrate"}, {0x20, "Round"}, {0x2000, "Trailing"}, {0x40, "Vase"},
};
constexpr BitName GroundCoverShapes[] = {{0x400, "Matt-Like"}};
constexpr BitName GardenTypes[] = {
    {0x1, "Annual"}, {0x2, "Biennial"}, {0x4, "Perennial"}, {0x8, "Bulb"}, {0x10, "Rose"},
    {0x20, "Vegetable"}, {0x40, "Herb"}, {0x80, "Fern"}, {0x100, "Ornamental Grass"}, {0x200, "Water Plant"},
};
constexpr BitName Foliage[] = {{0x1, " Deciduous"}, {0x2, " Evergreen"}};
constexpr BitName KindWords[] = {
    {1, " Tree"}, {2, " Shrub"}, {4, " Ground Cover"}, {8, " Vine"}, {32, " Garden Plant"}, {16, " Cactus"},
};
constexpr BitName Light[] = {{0x1, "Full Sun"}, {0x2, "Part Sun"}, {0x4, "Shade"}};
constexpr BitName Soils[] = {{0x1, "Acidic"}, {0x2, "Alkaline"}, {0x4, "Clay"}, {0x8, "Sand"}, {0x10, "Moist"}};
constexpr BitName Uses[] = {
    {0x1, "Accent"},          {0x2, "Arbor"},           {0x4, "Background"},        {0x8, "Barrier"},
    {0x10, "Border"},         {0x20, "Erosion Control"}, {0x40, "Espailier"},       {0x80, "Ground Cover"},
    {0x100, "Hedge (formal)"}, {0x200, "Hedge (informal)"}, {0x400, "Lawn Tree"},    {0x800, "Screen"},
    {0x1000, "Shade Tree"},   {0x2000, "Specimen"},     {0x4000, "Street Tree"},    {0x8000, "Woodland"},
    {0x10000, "Windbreak"},
};
constexpr BitName FlowerColours[] = {
    {0x400, "Multi-Coloured"}, {0x1, "White"}, {0x2, "Orange"}, {0x4, "Red"},     {0x8, "Lavender"},
    {0x10, "Blue"},            {0x40, "Yellow"}, {0x80, "Pink"}, {0x100, "Green"}, {0x200, "Purple"},
    {0x20, "Other Colours"},
};
// By bit from 1 to 0x800: the bloom line's names and the capitalised season names.
constexpr const char* MonthParts[12][2] = {
    {"early Spring", "Early Spring"}, {"mid-Spring", "Mid-Spring"}, {"late Spring", "Late Spring"},
    {"early Summer", "Early Summer"}, {"mid-Summer", "Mid-Summer"}, {"late Summer", "Late Summer"},
    {"early Autumn", "Early Autumn"}, {"mid-Autumn", "Mid-Autumn"}, {"late Autumn", "Late Autumn"},
    {"early Winter", "Early Winter"}, {"mid-Winter", "Mid-Winter"}, {"late Winter", "Late Winter"},
};
constexpr std::uint32_t LastZone = 0x400;
constexpr std::uint32_t LastMonthPart = 0x800;

// The names of the bits set, in table order, separated by ", ".
template <std::size_t N>
std::string NameList(const BitName (&table)[N], std::uint32_t bits)
{
    std::string list;
    for (const BitName& b : table)
        if ((bits & b.bit) != 0)
            list += (list.empty() ? "" : ", ") + std::string(b.name);
    return list;
}

template <std::size_t N>
std::string ListLine(const char* prefix, const BitName (&table)[N], std::uint32_t bits)
{
    const std::string list = NameList(table, bits);
    return list.empty() ? std::string() : prefix + list + LineEnd;
}

int BitNumber(std::uint32_t bit)
{
    int n = 1;
    while (bit > 1) {
        bit >>= 1;
        ++n;
    }
    return n;
}

std::uint32_t LowestBit(std::uint32_t bits, std::uint32_t last)
{
    for (std::uint32_t bit = 1; bit <= last; bit <<= 1)
        if ((bits & bit) != 0)
            return bit;
    return 0;
}

// The end of the run of set bits that starts at bit, going up.
std::uint32_t RunUp(std::uint32_t bits, std::uint32_t bit, std::uint32_t last)
{
    while (bit < last && (bits & (bit << 1)) != 0)
        bit <<= 1;
    return bit;
}

} // namespace

std::string ZoneNumberText(std::uint32_t zones)
{
    const std::uint32_t bit = LowestBit(zones, LastZone);
    return bit != 0 ? std::to_string(BitNumber(bit)) : std::string();
}

std::string MonthPartText(std::uint32_t bloomSeason)
{
    const std::uint32_t bit = LowestBit(bloomSeason, LastMonthPart);
    return bit != 0 ? MonthParts[BitNumber(bit) - 1][0] : std::string();
}

std::string SeasonName(std::uint32_t monthPart)
{
    if (monthPart == 0 || monthPart > LastMonthPart || (monthPart & (monthPart - 1)) != 0)
        return {};
    return MonthParts[BitNumber(monthPart) - 1][1];
}

std::string PlantTypeLine(const ZELPlantRecord& r)
{
    std::string text;
    switch (r.kind) {
    case 1:
        text = NameList(TreeShapes, r.shape);
        break;
    case 2:
        text = NameList(ShrubShapes, r.shape);
        break;
    case 4:
        text = NameList(GroundCoverShapes, r.shape);
        break;
    case 32:
        text = NameList(GardenTypes, r.gardenType);
        break;
    default:
        break;
    }
    for (const BitName& f : Foliage)
        if ((r.foliage & f.bit) != 0)
            text += f.name;
    for (const BitName& k : KindWords)
        if (r.kind == k.bit)
            text += k.name;
    return text.empty() ? std::string() : "Type: " + text + LineEnd;
}

std::string PlantSizeLine(const ZELPlantRecord& r)
{
    const std::string width = FormatLength(r.matureWidth);
    const std::string height = FormatLength(r.matureHeight);
    if (width.empty() && height.empty())
        return {};
    return "Mature Size: " + width + " wide and " + height + " tall" + LineEnd;
}

std::string PlantZonesLine(const ZELPlantRecord& r)
{
    const std::uint32_t first = LowestBit(r.zones, LastZone);
    if (first == 0)
        return {};
    const std::uint32_t last = RunUp(r.zones, first, LastZone);
    std::string line = "Hardiness Zones: " + ZoneNumberText(first);
    if (last != first)
        line += " - " + ZoneNumberText(last);
    return line + LineEnd;
}

std::string PlantSunLine(const ZELPlantRecord& r)
{
    return ListLine("Sunlight: ", Light, r.sun);
}

std::string PlantSoilLine(const ZELPlantRecord& r)
{
    return ListLine("Thrives in: ", Soils, r.soil);
}

std::string PlantUseLine(const ZELPlantRecord& r)
{
    return ListLine("Use: ", Uses, r.use);
}

std::string PlantBloomLine(const ZELPlantRecord& r)
{
    const std::uint32_t b = r.bloomSeason;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    if ((b & 0x1) != 0 && (b & LastMonthPart) != 0) {
        // Over the end of the year: from the start of the run that ends in late winter.
        first = LastMonthPart;
        while (first > 1 && (b & (first >> 1)) != 0)
            first >>= 1;
        last = RunUp(b, 1, LastMonthPart);
    } else {
        first = LowestBit(b, LastMonthPart);
        if (first == 0)
            return {};
        last = RunUp(b, first, LastMonthPart);
    }
    std::string line = "Bloom Season: " + MonthPartText(first);
    if (last != first)
        line += " through " + MonthPartText(last);
    return line + LineEnd;
}

std::string PlantFlowersLine(const ZELPlantRecord& r)
{
    if (r.noFlowers != 0)
        return LineEnd;
    return "Flowers: " + NameList(FlowerColours, r.flowerColours) + LineEnd;
}

std::string PlantDescription(const ZELPlantRecord& r)
{
    std::string text = RecordDisplayName(r) + LineEnd;
    text += PlantTypeLine(r) + PlantSizeLine(r) + PlantZonesLine(r) + PlantSunLine(r) + PlantSoilLine(r) +
            PlantUseLine(r) + PlantBloomLine(r) + PlantFlowersLine(r);
    if (r.nativeRange && *r.nativeRange != " ")
        text += "Native to: " + std::string(*r.nativeRange);
    return text;
}
