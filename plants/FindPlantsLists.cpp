#include "FindPlantsLists.h"

#include <iterator>

const FindPlantsValue FindPlantsSunlight[3] = {{"Full Sun", 0x1}, {"Part Sun", 0x2}, {"Shade", 0x4}};

const FindPlantsValue FindPlantsSoil[5] = {
    {"Acid", 0x1}, {"Alkaline", 0x2}, {"Clay", 0x4}, {"Sand", 0x8}, {"Wet", 0x10},
};

const FindPlantsValue FindPlantsFeatures[6] = {
    {"Tolerates Heat", 0x1},    {"Fragrant", 0x2},         {"Edible", 0x4},
    {"Drought Tolerant", 0x10}, {"Low Maintenance", 0x20}, {"Suitable for Containers", 0x40},
};

// Autumn foliage and winter colour share one bit.
const FindPlantsValue FindPlantsLandscapeColour[5] = {
    {"Flowers for Cutting", 0x1},      {"Long Blooming Flowers", 0x2}, {"Showy Flowers", 0x4},
    {"Colourful Autumn Foliage", 0x8}, {"Winter Colour", 0x8},
};

const FindPlantsValue FindPlantsFlowerColour[9] = {
    {"White", 0x1}, {"Orange", 0x2}, {"Red", 0x4},      {"Lavender", 0x8},         {"Blue", 0x10},
    {"Yellow", 0x40}, {"Pink", 0x80}, {"Purple", 0x200}, {"Multi-Coloured", 0x400},
};

const FindPlantsValue FindPlantsBloomSeason[13] = {
    {"Early Spring", 0x1},  {"Mid-Spring", 0x2},    {"Late Spring", 0x4},  {"Early Summer", 0x8},
    {"Mid-Summer", 0x10},   {"Late Summer", 0x20},  {"Early Autumn", 0x40}, {"Mid-Autumn", 0x80},
    {"Late Autumn", 0x100}, {"Spring", 0x7},        {"Summer", 0x38},       {"Autumn", 0x1c0},
    {"Winter", 0xe00},
};

const FindPlantsValue FindPlantsUse[16] = {
    {"Accent", 0x1},           {"Background", 0x4},        {"Barrier", 0x8},          {"Border", 0x10},
    {"Erosion Control", 0x20}, {"Espailier", 0x40},        {"Ground Cover", 0x80},    {"Hedge (formal)", 0x100},
    {"Hedge (informal)", 0x200}, {"Lawn Tree", 0x400},     {"Screen", 0x800},         {"Shade Tree", 0x1000},
    {"Specimen", 0x2000},      {"Street Tree", 0x4000},    {"Woodland", 0x8000},      {"Windbreak", 0x10000},
};

const std::vector<const char*> FindPlantsSunlightEntries = {"Any", "Part Sun", "Full Sun", "Shade"};
const std::vector<const char*> FindPlantsSoilEntries = {"Any", "Acid", "Alkaline", "Clay", "Sand", "Wet"};
const std::vector<const char*> FindPlantsFeaturesEntries = {
    "Any", "Drought Tolerant", "Edible", "Fragrant", "Low Maintenance", "Suitable for Containers", "Tolerates Heat",
};
const std::vector<const char*> FindPlantsLandscapeColourEntries = {
    "Any", "Flowers for Cutting", "Long Blooming Flowers", "Showy Flowers", "Colourful Autumn Foliage", "Winter Colour",
};
const std::vector<const char*> FindPlantsFlowerColourEntries = {
    "Any", "Blue", "Lavender", "Orange", "Pink", "Purple", "Red", "White", "Yellow", "Multi-Coloured",
};
// Winter has no parts of its own.
const std::vector<const char*> FindPlantsBloomSeasonEntries = {
    "Any",          "Spring",     "Summer",      "Autumn",       "Winter",     "Early Spring", "Mid-Spring",
    "Late Spring",  "Early Summer", "Mid-Summer", "Late Summer", "Early Autumn", "Mid-Autumn", "Late Autumn",
};

namespace {

const FindPlantsShape FindPlantsShapes[] = {
    {"Broad", 0x1, 0, 0},          {"Columnar", 0x2, 0, 0},     {"Irregular", 0x4, 0, 0},
    {"Oval", 0x8, 0, 0},           {"Pyramidal", 0x10, 0, 0},   {"Round", 0x20, 0, 0},
    {"Vase", 0x40, 0, 0},          {"Weeping", 0x80, 0, 0},     {"Arching", 0x100, 0, 0},
    {"Horizontal", 0x200, 0, 0},   {"Matt-Like", 0x400, 0, 0},  {"Mounded", 0x800, 0, 0},
    {"Prostrate", 0x1000, 0, 0},   {"Trailing", 0x2000, 0, 0},  {"Palm", 0x4000, 0, 0},
    {"Cactus", 0, 0, 0x10},
    {"Annual", 0, 0x1, 0},         {"Biennial", 0, 0x2, 0},     {"Perennial", 0, 0x4, 0},
    {"Bulb", 0, 0x8, 0},           {"Rose", 0, 0x10, 0},        {"Vegetable", 0, 0x20, 0},
    {"Herb", 0, 0x40, 0},          {"Fern", 0, 0x80, 0},        {"Ornamental Grass", 0, 0x100, 0},
};

const FindPlantsHeight FindPlantsHeights[] = {
    {"Small Tree", 0, 15},  {"Medium Tree", 15, 25},  {"Large Tree", 25, 50}, {"Estate Tree", 50, 0},
    {"Low Shrub", 0, 2},    {"Small Shrub", 2, 4},    {"Medium Shrub", 4, 6}, {"Large Shrub", 6, 0},
    {"30cm or less", 0, 1}, {"Between 30cm and 60cm", 1, 2}, {"60cm or more", 2, 0},
};

const FindPlantsType FindPlantsTypes[] = {
    {"Tree", 0x1,
     {"Broad", "Columnar", "Irregular", "Oval", "Palm", "Pyramidal", "Round", "Vase", "Weeping"},
     {"Accent", "Background", "Barrier", "Erosion Control", "Espailier", "Hedge (formal)", "Hedge (informal)",
      "Lawn Tree", "Screen", "Shade Tree", "Specimen", "Street Tree", "Woodland", "Windbreak"},
     {"Small Tree", "Medium Tree", "Large Tree", "Estate Tree"}},
    {"Shrub", 0x2,
     {"Arching", "Horizontal", "Mounded", "Palm", "Pyramidal", "Prostrate", "Round", "Trailing", "Vase"},
     {"Accent", "Background", "Barrier", "Border", "Erosion Control", "Espailier", "Ground Cover", "Hedge (formal)",
      "Hedge (informal)", "Screen", "Specimen", "Woodland", "Windbreak"},
     {"Low Shrub", "Small Shrub", "Medium Shrub", "Large Shrub"}},
    {"Ground Cover", 0x4,
     {"Horizontal", "Matt-Like", "Prostrate", "Trailing"},
     {"Accent", "Barrier", "Border", "Erosion Control", "Ground Cover", "Specimen", "Woodland"},
     {"30cm or less", "Between 30cm and 60cm", "60cm or more"}},
    {"Vine", 0x8,
     {},
     {"Accent", "Background", "Erosion Control", "Espailier", "Screen", "Specimen", "Woodland", "Ground Cover"},
     {}},
    {"Cactus", 0x10, {}, {}, {}},
    {"Garden Plant", 0x20,
     {"Annual", "Biennial", "Bulb", "Fern", "Herb", "Perennial", "Ornamental Grass", "Rose", "Vegetable"},
     {},
     {}},
    {"Any", 0x3f,
     {"Broad", "Columnar", "Irregular", "Oval", "Palm", "Pyramidal", "Round", "Vase", "Weeping", "Arching",
      "Horizontal", "Mounded", "Prostrate", "Trailing", "Matt-Like", "Cactus", "Annual", "Biennial", "Bulb", "Fern",
      "Herb", "Perennial", "Ornamental Grass", "Rose", "Vegetable"},
     {"Accent", "Background", "Barrier", "Border", "Erosion Control", "Espailier", "Ground Cover", "Hedge (formal)",
      "Hedge (informal)", "Lawn Tree", "Screen", "Shade Tree", "Specimen", "Street Tree", "Woodland", "Windbreak"},
     {}},
};

// The Type list by the kinds an opener allows: the first row whose test the mask passes.
struct FindPlantsTypeRow
{
    std::uint32_t bit; // 0x3f: exactly all kinds; 0: any mask
    std::vector<const char*> entries;
};

const FindPlantsTypeRow FindPlantsTypeRows[] = {
    {0x3f, {"Any", "Ground Cover", "Shrub", "Tree", "Vine", "Cactus", "Garden Plant"}},
    {0x4, {"Ground Cover"}},
    {0x2, {"Shrub", "Tree", "Garden Plant"}},
    {0x1, {"Tree", "Shrub", "Garden Plant"}},
    {0x8, {"Vine"}},
    {0x10, {"Cactus"}},
    {0x20, {"Garden Plant", "Tree", "Shrub"}},
    {0, {"Any", "Tree", "Shrub", "Garden Plant", "Ground Cover", "Vine", "Cactus"}},
};

struct FindPlantsNameScope
{
    const char* type;
    std::uint32_t nameKinds;
    const char* scope;
};

const FindPlantsNameScope FindPlantsNameScopes[] = {
    {"Any", 0x3f, "(Searches on all plants)"},
    {"Ground Cover", 0x4, "(Searches on ground covers)"},
    {"Shrub", 0x23, "(Searches on shrubs, trees, and garden plants)"},
    {"Tree", 0x23, "(Searches on shrubs, trees, and garden plants)"},
    {"Garden Plant", 0x23, "(Searches on shrubs, trees, and garden plants)"},
    {"Vine", 0x8, "(Searches on vines)"},
    {"Cactus", 0x10, "(Searches on cacti)"},
};

// The shapes an opener can preselect, by their single bit; "Palm" is not among them.
const char* const FindPlantsPreselections[] = {
    "Broad", "Columnar", "Irregular", "Oval", "Pyramidal", "Round", "Vase",
    "Weeping", "Arching", "Horizontal", "Matt-Like", "Mounded", "Prostrate", "Trailing",
};

template <typename Row>
const Row* FindPlantsRowOf(std::span<const Row> rows, const std::string& text)
{
    for (const Row& row : rows)
        if (text == row.text)
            return &row;
    return nullptr;
}

const FindPlantsNameScope* FindPlantsScopeOf(const std::string& type)
{
    for (const FindPlantsNameScope& s : FindPlantsNameScopes)
        if (type == s.type)
            return &s;
    return nullptr;
}

} // namespace

std::uint32_t FindPlantsBits(std::span<const FindPlantsValue> table, const std::string& text)
{
    const FindPlantsValue* value = FindPlantsRowOf(table, text);
    return value ? value->bits : 0;
}

const FindPlantsShape* FindPlantsShapeOf(const std::string& text)
{
    return FindPlantsRowOf(std::span<const FindPlantsShape>(FindPlantsShapes), text);
}

const FindPlantsHeight* FindPlantsHeightOf(const std::string& text)
{
    return FindPlantsRowOf(std::span<const FindPlantsHeight>(FindPlantsHeights), text);
}

const FindPlantsType* FindPlantsTypeOf(const std::string& text)
{
    return FindPlantsRowOf(std::span<const FindPlantsType>(FindPlantsTypes), text);
}

std::vector<const char*> FindPlantsTypeEntries(std::uint32_t kindMask)
{
    for (const FindPlantsTypeRow& row : FindPlantsTypeRows)
        if (row.bit == 0 || (row.bit == 0x3f ? kindMask == 0x3f : (kindMask & row.bit) != 0))
            return row.entries;
    return {};
}

std::uint32_t FindPlantsNameKinds(const std::string& typeEntry)
{
    const FindPlantsNameScope* s = FindPlantsScopeOf(typeEntry);
    return s ? s->nameKinds : 0x3f;
}

std::string FindPlantsScopeText(const std::string& firstTypeEntry)
{
    const FindPlantsNameScope* s = FindPlantsScopeOf(firstTypeEntry);
    return s ? s->scope : "";
}

const char* FindPlantsPreselectedShape(std::uint32_t shape)
{
    for (std::size_t i = 0; i < std::size(FindPlantsPreselections); ++i)
        if (shape == std::uint32_t(1) << i)
            return FindPlantsPreselections[i];
    return nullptr;
}
