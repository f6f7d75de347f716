#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The entries of Find Plants' lists and what each stands for in the search's criteria.

// An entry's text and its bits in one criterion; "Any" is never in these tables and stands for 0.
struct FindPlantsValue
{
    const char* text;
    std::uint32_t bits;
};

// The criterion bits of an entry of a table; 0 for "Any" or a text the table lacks.
std::uint32_t FindPlantsBits(std::span<const FindPlantsValue> table, const std::string& text);

// What an entry of the Shape list sets: a shape, a garden type, or (for "Cactus") the kind.
struct FindPlantsShape
{
    const char* text;
    std::uint32_t shape;
    std::uint32_t gardenType;
    std::uint32_t kind;
};
const FindPlantsShape* FindPlantsShapeOf(const std::string& text);

// The bounds of the mature height, in feet, of an entry of the Height list; 0 for no bound.
struct FindPlantsHeight
{
    const char* text;
    float lower;
    float upper;
};
const FindPlantsHeight* FindPlantsHeightOf(const std::string& text);

// The lists of one entry of the Type list: its kind and the entries that follow "Any" in the Shape,
// Use and Height lists.
struct FindPlantsType
{
    const char* text;
    std::uint32_t kind;
    std::vector<const char*> shapes;
    std::vector<const char*> uses;
    std::vector<const char*> heights;
};
const FindPlantsType* FindPlantsTypeOf(const std::string& text);

// The Type list's entries for the kinds an opener lets the dialog search.
std::vector<const char*> FindPlantsTypeEntries(std::uint32_t kindMask);
// The kinds a search by name covers for a Type entry: trees, shrubs and garden plants together.
std::uint32_t FindPlantsNameKinds(const std::string& typeEntry);
// The text under the name field that tells which plants the dialog searches, by the first Type entry.
std::string FindPlantsScopeText(const std::string& firstTypeEntry);
// The Shape entry of an opener's shape preselection; null for none, several bits and "Palm".
const char* FindPlantsPreselectedShape(std::uint32_t shape);

// The criteria of the fixed lists, in no particular order, and the orders the lists show them in.
extern const FindPlantsValue FindPlantsSunlight[3];
extern const FindPlantsValue FindPlantsSoil[5];
extern const FindPlantsValue FindPlantsFeatures[6];
extern const FindPlantsValue FindPlantsLandscapeColour[5];
extern const FindPlantsValue FindPlantsFlowerColour[9];
extern const FindPlantsValue FindPlantsBloomSeason[13];
extern const FindPlantsValue FindPlantsUse[16];
extern const std::vector<const char*> FindPlantsSunlightEntries;
extern const std::vector<const char*> FindPlantsSoilEntries;
extern const std::vector<const char*> FindPlantsFeaturesEntries;
extern const std::vector<const char*> FindPlantsLandscapeColourEntries;
extern const std::vector<const char*> FindPlantsFlowerColourEntries;
extern const std::vector<const char*> FindPlantsBloomSeasonEntries;
