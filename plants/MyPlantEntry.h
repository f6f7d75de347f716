#pragma once

#include "ZELPlantRecord.h"

#include <cstdint>
#include <string>

class ZELPlantDatabase;

// What the custom-plant editor's fields say of a plant of the user's own, and what the custom
// database makes of it: its record line, its photo code and its five picture codes.
struct MyPlantEntry
{
    std::string commonName;
    std::string genus;
    std::string species;
    std::string variety;
    // The texts of the height and width fields (metres) and of the years to maturity.
    std::string heightText;
    std::string widthText;
    std::string yearsText;
    int kindCode = 0;
    // The position among the type's shapes; -1 for a type without shapes.
    int shapeIndex = 0;
    bool evergreen = false;
    std::uint32_t flowerColours = 0;
    // The bits of the bloom season entry chosen, and whether that entry is "None".
    std::uint32_t bloomSeason = 0;
    bool noBloomSeason = true;

    // The record's bits.
    std::uint32_t Kind() const;
    std::uint32_t Shape() const;
    std::uint32_t GardenType() const;
    std::uint32_t Foliage() const { return evergreen ? 3 : 1; }

    // The photo code of the type and shape.
    std::string CustomPhotoCode() const;
    // The start of the picture codes: the type letter, "B" or "_", the shape letter and "__".
    std::string BuildModelCode() const;
    std::string SummerTextureCode() const;
    std::string SpringTextureCode() const;
    std::string WinterTextureCode() const;
    std::string AutumnTextureCode() const;
    // Empty for plants shown without a bloom picture.
    std::string BloomTextureCode() const;

    // The record line of 41 columns without its line feed; the notes line is written as given.
    std::string RecordLine(int plantIndex, const std::string& notesLine) const;
    // The record in memory as the line just written would read, its folder, kind, notes lines and
    // marks left as they were; its texts are kept by the database.
    void StoreInRecord(ZELPlantRecord& record, ZELPlantDatabase& database) const;

    // A number field's text as the database reads it: leading blanks, a sign, digits, a decimal
    // point and an exponent, up to the first other character; 0 for none.
    static double FieldNumber(const std::string& text);
    // "%.2f".
    static std::string TwoDecimals(double value);

private:
    // A season's picture code: the summer one for plants that look the same all year and for
    // evergreens, else the bare (winter) or coloured (autumn) picture.
    std::string SeasonCode(const char* bare) const;
};
