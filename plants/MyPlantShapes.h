#pragma once

#include <cstdint>
#include <span>

// The types and shapes a plant of the user's own can have, as the custom-plant editor offers them
// and the custom database records them.

// The editor's type codes, which are not the kind bits of a record.
enum MyPlantKindCode
{
    MyTreeCode = 0,
    MyShrubCode = 1,
    MyGardenPlantCode = 2,
    MyCactusCode = 3,
    MyVineCode = 4,
    MyGroundCoverCode = 5,
};

// One shape of a type: the picture the editor shows for it, the record's shape and garden type bits,
// the shape letter of the plant's picture codes ('\0' for none), its photo code, and the tool
// default that an edited plant leaving the shape gives back (null for none).
struct MyPlantShape
{
    std::uint16_t picture;
    std::uint32_t shape;
    std::uint32_t gardenType;
    char letter;
    const char* photoCode;
    const char* genericName;
};

// One entry of the editor's type list, in list order: the record's kind bit, the letters its
// picture codes begin with, and its shapes (none for vines and cacti, which have one picture).
struct MyPlantType
{
    const char* entry;
    int kindCode;
    std::uint32_t kind;
    const char* codeStart;
    std::uint16_t picture; // the picture of a type without shapes
    std::uint32_t shape;   // the shape bits of a type without shapes
    const char* photoCode; // the photo code of a type whose shapes share one
    std::span<const MyPlantShape> shapes;
};

inline constexpr MyPlantShape MyTreeShapes[] = {
    {287, 0x1, 0, 'B', "tbb__d_", "Generic Broad Spreading Shaped Tree"},
    {286, 0x2, 0, 'C', "tbc__d_", "Generic Columnar Shaped Tree"},
    {289, 0x4, 0, 'I', "tbi__d_", "Generic Irregular Shaped Tree"},
    {290, 0x8, 0, 'O', "tbo__d_", "Generic Oval Shaped Tree"},
    {513, 0x4000, 0, 'P', "tbp__d_", "Generic Palm Shaped Tree"},
    {291, 0x10, 0, 'Y', "tcy__d_", "Generic Pyramidal Shaped Tree"},
    {292, 0x20, 0, 'R', "tbr__d_", "Generic Round Shaped Tree"},
    {293, 0x40, 0, 'V', "tbv__d_", "Generic Vase Shaped Tree"},
    {294, 0x80, 0, 'W', "tbw__d_", "Generic Weeping Shaped Tree"},
};

inline constexpr MyPlantShape MyShrubShapes[] = {
    {295, 0x100, 0, 'A', "sba__d_", "Generic Arching Spreading Shaped Shrub"},
    {298, 0x200, 0, 'H', "sbh__d_", "Generic Horizontal Spreading Shaped Shrub"},
    {299, 0x800, 0, 'M', "scm__d_", "Generic Mounded Shaped Shrub"},
    {300, 0x1000, 0, 'S', "sbs__d_", "Generic Prostrate Shaped Shrub"},
    {301, 0x10, 0, 'Y', "sby__d_", "Generic Narrow Pyramidal Shaped Shrub"},
    {302, 0x20, 0, 'R', "sbr__d_", "Generic Round Shaped Shrub"},
    {303, 0x2000, 0, 'T', "sbt__d_", "Generic Trailing Shaped Shrub"},
    {304, 0x40, 0, 'v', "sbv__d_", "Generic Upright Vase Shaped Shrub"},
};

inline constexpr MyPlantShape MyGardenPlantShapes[] = {
    {525, 0, 0x1, '1', "p_1__b_", "Generic Annual"},
    {527, 0, 0x2, '2', "p_2__b_", "Generic Biennial"},
    {537, 0, 0x4, 'n', "p_n__b_", "Generic Perennial"},
    {529, 0, 0x8, 'u', "p_u__b_", "Generic Bulb"},
    {531, 0, 0x80, 'f', "p_f__d_", "Generic Fern"},
    {533, 0, 0x40, 'j', "p_j__b_", "Generic Herb"},
    {535, 0, 0x100, 'g', "p_g__d_", "Generic Ornamental Grass"},
    {539, 0, 0x10, 'z', "p_z__b_", "Generic Rose"},
    {541, 0, 0x20, 'e', "p_e__d_", "Generic Vegetable"},
};

inline constexpr MyPlantShape MyGroundCoverShapes[] = {
    {298, 0x200, 0, '_', "g____d_", nullptr},
    {682, 0x400, 0, '_', "g____d_", nullptr},
    {300, 0x1000, 0, '_', "g____d_", nullptr},
    {303, 0x2000, 0, '_', "g____d_", nullptr},
};

inline constexpr MyPlantType MyPlantTypes[] = {
    {"Tree", MyTreeCode, 1, "TB", 287, 0, nullptr, MyTreeShapes},
    {"Shrub", MyShrubCode, 2, "sB", 295, 0, nullptr, MyShrubShapes},
    {"Garden Plant", MyGardenPlantCode, 32, "p_", 525, 0, nullptr, MyGardenPlantShapes},
    {"Ground Cover", MyGroundCoverCode, 4, "g_", 298, 0, nullptr, MyGroundCoverShapes},
    {"Vine", MyVineCode, 8, "v__", 312, 0, "v____d_", {}},
    {"Cactus", MyCactusCode, 16, "TB", 523, 0x8000, "c____d_", {}},
};

// The type of a type code; null for a code outside the table.
inline const MyPlantType* MyPlantTypeOfCode(int kindCode)
{
    for (const MyPlantType& type : MyPlantTypes)
        if (type.kindCode == kindCode)
            return &type;
    return nullptr;
}

// The shape at a position of the type's shapes; null for a position outside them.
inline const MyPlantShape* MyPlantShapeAt(int kindCode, int shapeIndex)
{
    const MyPlantType* type = MyPlantTypeOfCode(kindCode);
    if (type == nullptr || shapeIndex < 0 || std::size_t(shapeIndex) >= type->shapes.size())
        return nullptr;
    return &type->shapes[std::size_t(shapeIndex)];
}

// The editor's bloom season entries, in list order, with the bloom season bits each stands for.
struct MyPlantBloomSeason
{
    const char* entry;
    std::uint32_t bits;
};

inline constexpr MyPlantBloomSeason MyPlantBloomSeasons[] = {
    {"None", 0},           {"Year round", 0xfff},    {"Spring", 0x7},        {"Summer", 0x38},
    {"Autumn", 0x1c0},     {"Winter", 0xe00},        {"Early Spring", 0x1},  {"Mid-Spring", 0x2},
    {"Late Spring", 0x4},  {"Early Summer", 0x8},    {"Mid-Summer", 0x10},   {"Late Summer", 0x20},
    {"Early Autumn", 0x40}, {"Mid-Autumn", 0x80},    {"Late Autumn", 0x100}, {"Early Winter", 0x200},
    {"Mid-Winter", 0x400}, {"Late Winter", 0x800},
};

// The editor's flower colour boxes, in the order their first ticked colour names the bloom picture,
// with their bits and that picture's colour letter.
struct MyPlantFlowerColour
{
    const char* name;
    std::uint32_t bit;
    char bloomLetter; // '\0': the colour gives no bloom picture of its own
};

inline constexpr MyPlantFlowerColour MyPlantFlowerColours[] = {
    {"White", 0x1, 'w'},    {"Orange", 0x2, 'o'}, {"Red", 0x4, 'r'},   {"Lavender", 0x8, 'l'},
    {"Purple", 0x200, 'u'}, {"Yellow", 0x40, 'y'}, {"Pink", 0x80, 'i'}, {"Blue", 0x10, '\0'},
};
