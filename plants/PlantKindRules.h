#pragma once

#include "ZELVector3.h"

#include <cstdint>
#include <string>

class Metafile;
struct ZELPlantRecord;

// What the single plant, the ground cover and the hedge share about a plant record: its type, its
// plan symbol, its price and unit, and the sizes it is planted and grows at.

// The small number of a record's kind bit: 0 tree, 1 shrub, 2 ground cover, 3 vine, 4 garden plant,
// 5 cactus, 6 anything else.
enum PlantType
{
    TreeType = 0,
    ShrubType = 1,
    GroundCoverType = 2,
    VineType = 3,
    GardenPlantType = 4,
    CactusType = 5,
    OtherPlantType = 6,
};
int KindTypeIndex(std::uint32_t kind);
// The type of a record of ThePlantDatabase; 6 for a record number outside its table.
int PlantTypeIndex(int record);

// The symbol index of the plan symbol of a type, shape bits and garden type. A shape or type that
// has no symbol gives the default one and the text of the error it is told with; error is null
// otherwise.
int PlanSymbolIndex(int type, std::uint32_t shape, std::uint32_t gardenType, const char** error);
// The plan symbol itself, from the plan view's symbol cache, after the error box when there is one.
const Metafile* ShapeToMeta2DStatic(int type, std::uint32_t shape, std::uint32_t gardenType);
// The second symbol of every plant: the empty picture.
constexpr int EmptySymbolIndex = 62;

// A plant index ThePlantDatabase has (see ZELPlantDatabase::FixPlantIndex).
int FixPlantIndex(int plantIndex);

// The price of one plant of a record: trees and shrubs by whether they are deciduous, ground covers
// and vines a small flat price, other plants nothing.
double DefaultPlantPrice(int record);
// The unit of a record's shopping-list line, by the units in use.
std::string PlantUnitText(int record);

// The record of a number of ThePlantDatabase, or an empty record for a number outside its table, so
// that a plant whose record has gone is still drawn and listed.
const ZELPlantRecord& PlantRecordOrEmpty(int record);

// Record sizes as a plant takes them: a size of 0, below 0 or not finite reads as the smallest
// plant (1 ft); a mature size that is not usable reads as the planting size.
constexpr float SmallestPlantSize = 1.0f;
// (width, width, height) in feet.
ZELVector3 PlantingSize(const ZELPlantRecord& record);
float MatureWidthOf(const ZELPlantRecord& record);
float MatureHeightOf(const ZELPlantRecord& record);
