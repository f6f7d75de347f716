#include "PlantWords.h"

#include <array>
#include <cctype>

namespace {

constexpr PlantWord kKinds[] = {
    {"Tree", 1}, {"Shrub", 2}, {"Ground Cover", 4}, {"Vine", 8}, {"Cactus", 16}, {"Garden Plant", 32},
};

constexpr PlantWord kFoliage[] = {{"Deciduous", 1}, {"Evergreen", 2}};

constexpr PlantWord kSun[] = {{"Full Sun", 1}, {"Part Sun", 2}, {"Shade", 4}};

constexpr PlantWord kSoil[] = {{"Acidic", 1}, {"Alkaline", 2}, {"Clay", 4}, {"Sand", 8}, {"Moist", 0x10}};

constexpr PlantWord kFlowerColours[] = {
    {"White", 1},     {"Orange", 2},  {"Red", 4},      {"Lavender", 8},       {"Blue", 0x10}, {"Other", 0x20},
    {"Yellow", 0x40}, {"Pink", 0x80}, {"Green", 0x100}, {"Purple", 0x200}, {"Multi-colored", 0x400},
};

// Whole seasons come first so that Describe names them rather than their three parts.
constexpr PlantWord kBloomSeasons[] = {
    {"Year round", 0xfff},   {"Spring", 0x7},         {"Summer", 0x38},        {"Autumn", 0x1c0},
    {"Winter", 0xe00},       {"Early Spring", 0x1},   {"Mid Spring", 0x2},     {"Late Spring", 0x4},
    {"Early Summer", 0x8},   {"Mid Summer", 0x10},    {"Late Summer", 0x20},   {"Early Autumn", 0x40},
    {"Mid Autumn", 0x80},    {"Late Autumn", 0x100},  {"Early Winter", 0x200}, {"Mid Winter", 0x400},
    {"Late Winter", 0x800},
};

constexpr PlantWord kUses[] = {
    {"Accent", 1},          {"Arbor", 2},           {"Background", 4},        {"Barrier", 8},
    {"Border", 0x10},       {"Erosion Control", 0x20}, {"Espalier", 0x40},    {"Ground Cover", 0x80},
    {"Hedge (formal)", 0x100}, {"Hedge (informal)", 0x200}, {"Lawn Tree", 0x400}, {"Screen", 0x800},
    {"Shade Tree", 0x1000}, {"Specimen", 0x2000},   {"Street Tree", 0x4000},  {"Woodland", 0x8000},
    {"Windbreak", 0x10000},
};

constexpr PlantWord kFeatures[] = {
    {"Tolerates Heat", 1},       {"Fragrant", 2},          {"Edible", 4},
    {"Drought Tolerant", 0x10},  {"Low Maintenance", 0x20}, {"Suitable for Containers", 0x40},
};

constexpr PlantWord kLandscapeColours[] = {
    {"Flowers for Cutting", 1}, {"Long Blooming Flowers", 2}, {"Showy Flowers", 4}, {"Autumn or Winter Colour", 8},
};

constexpr PlantWord kGardenTypes[] = {
    {"Annual", 1},  {"Biennial", 2},  {"Perennial", 4}, {"Bulb", 8},    {"Rose", 0x10},
    {"Vegetable", 0x20}, {"Herb", 0x40}, {"Fern", 0x80}, {"Ornamental Grass", 0x100}, {"Water Plant", 0x200},
};

// The parts of the world a genus grows wild in, as the genus table names them: Africa is split at the
// Sahara, since the Mediterranean's genera (oaks, pines, maples) reach North Africa and no farther
// south; Mexico, Central America and the Caribbean belong to North America, New Guinea and the
// Pacific islands to Oceania.
constexpr PlantWord kContinents[] = {
    {"Europe", 1},  {"North Africa", 2}, {"Africa south of the Sahara", 4}, {"Asia", 8},
    {"Oceania", 0x10}, {"North America", 0x20}, {"South America", 0x40},
};

constexpr PlantWord kTreeShapes[] = {
    {"Broad", 1},      {"Columnar", 2}, {"Irregular", 4}, {"Oval", 8},      {"Pyramidal", 0x10},
    {"Round", 0x20},   {"Vase", 0x40},  {"Weeping", 0x80}, {"Palm", 0x4000},
};

constexpr PlantWord kShrubShapes[] = {
    {"Arching", 0x100}, {"Horizontal", 0x200}, {"Mounded", 0x800}, {"Pyramidal", 0x10}, {"Prostrate", 0x1000},
    {"Round", 0x20},    {"Trailing", 0x2000},  {"Vase", 0x40},     {"Palm", 0x4000},
};

constexpr PlantWord kGroundCoverShapes[] = {
    {"Horizontal", 0x200}, {"Matt-Like", 0x400}, {"Prostrate", 0x1000}, {"Trailing", 0x2000},
};

constexpr PlantWord kCactusShapes[] = {{"Cactus", 0x8000}};

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

PlantWords::Table PlantWords::Kinds() { return kKinds; }
PlantWords::Table PlantWords::Foliage() { return kFoliage; }
PlantWords::Table PlantWords::Sun() { return kSun; }
PlantWords::Table PlantWords::Soil() { return kSoil; }
PlantWords::Table PlantWords::FlowerColours() { return kFlowerColours; }
PlantWords::Table PlantWords::BloomSeasons() { return kBloomSeasons; }
PlantWords::Table PlantWords::Uses() { return kUses; }
PlantWords::Table PlantWords::Features() { return kFeatures; }
PlantWords::Table PlantWords::LandscapeColours() { return kLandscapeColours; }
PlantWords::Table PlantWords::GardenTypes() { return kGardenTypes; }
PlantWords::Table PlantWords::Continents() { return kContinents; }

PlantWords::Table PlantWords::ShapesOfKind(std::uint32_t kind) {
    switch (kind) {
    case KindTree: return kTreeShapes;
    case KindShrub: return kShrubShapes;
    case KindGroundCover: return kGroundCoverShapes;
    case KindCactus: return kCactusShapes;
    default: return {};
    }
}

bool PlantWords::Find(Table table, std::string_view word, std::uint32_t& bits) {
    for (const PlantWord& w : table) {
        if (SameWord(w.name, word)) {
            bits = w.bits;
            return true;
        }
    }
    return false;
}

bool PlantWords::ParseList(Table table, std::string_view cell, std::uint32_t& bits, std::string& badWord) {
    std::uint32_t result = 0;
    cell = Trim(cell);
    while (!cell.empty()) {
        const std::size_t comma = cell.find(',');
        const std::string_view word = Trim(cell.substr(0, comma));
        std::uint32_t wordBits = 0;
        if (!Find(table, word, wordBits)) {
            badWord = std::string(word);
            return false;
        }
        result |= wordBits;
        if (comma == std::string_view::npos)
            break;
        cell.remove_prefix(comma + 1);
    }
    bits = result;
    return true;
}

std::string PlantWords::Describe(Table table, std::uint32_t bits) {
    std::string text;
    std::uint32_t left = bits;
    for (const PlantWord& w : table) {
        if (w.bits != 0 && (left & w.bits) == w.bits) {
            if (!text.empty())
                text += ", ";
            text += w.name;
            left &= ~w.bits;
        }
    }
    return text;
}
