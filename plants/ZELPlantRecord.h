#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A text column of a plant record: absent when the column was empty, which display code treats as
// an empty text. The characters belong to the database the record came from (it keeps its files'
// text), or, in a record made by a caller (search criteria), to that caller.
using PlantText = std::optional<std::string_view>;

// One plant of the encyclopedia, as one record line of a database file holds it. Note that width
// comes before height here, while the file holds the height first. A copy shares its texts with the
// table; like a record number, it does not outlive a reload of the database. The same layout carries the
// criteria of a plant search, the default size fields holding the lower and the mature size fields
// the upper bounds.
struct ZELPlantRecord
{
    std::int32_t plantIndex = 0;
    PlantText genus;
    PlantText species;
    PlantText variety;
    PlantText commonName;
    float defaultHeight = 0;
    float defaultWidth = 0;
    float matureWidth = 0;
    float matureHeight = 0;
    float defaultAge = 0;
    float matureAge = 0;
    float spacing = 0;
    std::uint32_t kind = 0;
    std::uint32_t sun = 0;
    std::uint32_t foliage = 0;
    std::uint32_t zones = 0;
    std::uint32_t soil = 0;
    std::uint32_t noFlowers = 0;
    std::uint32_t flowerColours = 0;
    std::uint32_t bloomSeason = 0;
    std::uint32_t column21Bits = 0;
    std::uint32_t use = 0;
    std::uint32_t shape = 0;
    std::uint32_t features = 0;
    std::uint32_t column25Bits = 0;
    // The folder of the file the record came from, with its trailing separator; empty for the main
    // database.
    std::string_view folder;
    float plantNotesLine = 0;
    float genusNotesLine = 0;
    PlantText nativeRange;
    std::uint32_t column29Bits = 0;
    std::uint32_t gardenType = 0;
    std::uint32_t landscapeColour = 0;
    PlantText photoCode;
    PlantText textureCode1;
    PlantText textureCode2;
    PlantText textureCode3;
    PlantText textureCode4;
    PlantText textureCode5;
    float customMark = 0;
    PlantText pronunciation;
    PlantText disclaimer;
    float model3DMark = 0;

    bool operator==(const ZELPlantRecord&) const = default;
};
