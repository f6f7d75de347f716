#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One word of the encyclopedia source and the bits it stands for in plants.db.
struct PlantWord {
    const char* name;
    std::uint32_t bits;
};

// The words of the source's word columns and their bit values. Each table is the one place a word's
// value is given; the builder writes the bits, the tests decode them back.
class PlantWords {
public:
    using Table = std::span<const PlantWord>;

    static Table Kinds();
    static Table Foliage();
    static Table Sun();
    static Table Soil();
    static Table FlowerColours();
    static Table BloomSeasons();
    static Table Uses();
    static Table Features();
    static Table LandscapeColours();
    static Table GardenTypes();
    // The parts of the world of the genus table's "Grows Wild In" column.
    static Table Continents();
    // The shapes a plant of this kind bit may have; empty for vines and garden plants.
    static Table ShapesOfKind(std::uint32_t kind);

    // Case-insensitive look-up of one word; false when the table lacks it.
    static bool Find(Table table, std::string_view word, std::uint32_t& bits);

    // A ", " separated list of words: the union of their bits. On an unknown word returns false and
    // names it in badWord. An empty cell gives 0.
    static bool ParseList(Table table, std::string_view cell, std::uint32_t& bits, std::string& badWord);

    // The words whose bits are all present in bits, in table order, joined by ", "; whole-season
    // words are preferred over their parts, so a decoded list reads like the source.
    static std::string Describe(Table table, std::uint32_t bits);

    static constexpr std::uint32_t KindTree = 1;
    static constexpr std::uint32_t KindShrub = 2;
    static constexpr std::uint32_t KindGroundCover = 4;
    static constexpr std::uint32_t KindVine = 8;
    static constexpr std::uint32_t KindCactus = 16;
    static constexpr std::uint32_t KindGardenPlant = 32;
    static constexpr std::uint32_t FoliageDeciduous = 1;
    static constexpr std::uint32_t FoliageEvergreen = 2;
    static constexpr std::uint32_t ShapeColumnar = 0x2;
    static constexpr std::uint32_t ShapePyramidal = 0x10;
    static constexpr std::uint32_t ShapeHorizontal = 0x200;
    static constexpr std::uint32_t ShapeProstrate = 0x1000;
    static constexpr std::uint32_t ShapeTrailing = 0x2000;
    static constexpr std::uint32_t ShapePalm = 0x4000;
    static constexpr std::uint32_t GardenAnnual = 0x1;
    static constexpr std::uint32_t GardenBiennial = 0x2;
    static constexpr std::uint32_t GardenPerennial = 0x4;
    static constexpr std::uint32_t GardenBulb = 0x8;
    static constexpr std::uint32_t GardenRose = 0x10;
    static constexpr std::uint32_t GardenVegetable = 0x20;
    static constexpr std::uint32_t GardenHerb = 0x40;
    static constexpr std::uint32_t GardenFern = 0x80;
    static constexpr std::uint32_t GardenOrnamentalGrass = 0x100;
    static constexpr std::uint32_t GardenWaterPlant = 0x200;
    static constexpr std::uint32_t FeatureEdible = 0x4;
    static constexpr std::uint32_t AllContinents = 0x7f;
    static constexpr std::uint32_t UseHedgeFormal = 0x100;
    static constexpr std::uint32_t UseHedgeInformal = 0x200;
};
