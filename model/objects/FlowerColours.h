#pragma once

#include <cstdint>
#include <string_view>

// One flower colour of a plant record's colour bits, by the name the inspectors' list and the 3D
// pictures use.
struct FlowerColour
{
    std::uint32_t bit;
    const char* name;
};

// The order in which a set of colour bits is reduced to one colour: the first present wins.
inline constexpr FlowerColour FlowerColourOrder[] = {
    {0x1, "White"},   {0x40, "Yellow"},  {0x2, "Orange"}, {0x4, "Red"},    {0x8, "Lavender"},
    {0x80, "Pink"},   {0x200, "Purple"}, {0x10, "Blue"},  {0x100, "Green"}, {0x400, "Multi-colored"},
};

// The first colour of the bits in that order; 0 and "" when the bits hold none of them.
std::uint32_t FirstFlowerColourBit(std::uint32_t colours);
const char* FirstFlowerColourName(std::uint32_t colours);
// The bit of a colour name, compared exactly; 0 for a name outside the table.
std::uint32_t FlowerColourBit(std::string_view name);
