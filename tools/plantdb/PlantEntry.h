#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One plant of the source as the builder writes it: the facts of its row turned into the values of
// plants.db, texts already in Windows-1252, plus the derived picture, photo and sound stems.
struct PlantEntry {
    std::string file;
    int line = 0;
    bool generic = false;

    int index = 0;
    std::string genus, species, variety, commonName;
    float defaultHeight = 0, defaultWidth = 0, matureHeight = 0, matureWidth = 0;
    float defaultAge = 0, matureAge = 0, spacing = 0;
    std::uint32_t kind = 0, sun = 0, foliage = 0, zones = 0, soil = 0;
    bool hasFlowers = false;
    std::uint32_t flowerColours = 0, bloomSeason = 0, use = 0, shape = 0, features = 0;
    // The colour written first, the plant's main one; 0 for "Other" first or no flowers.
    std::uint32_t mainFlowerColour = 0;
    std::uint32_t gardenType = 0, landscapeColour = 0;
    std::string nativeRange, disclaimer, note;
    std::vector<std::string> sources;

    // Winter, spring, summer, autumn and in-bloom texture code stems; the last may be empty.
    std::array<std::string, 5> textureCodes;
    std::string photoCode, pronunciation;
};
