#include "FlowerColours.h"

std::uint32_t FirstFlowerColourBit(std::uint32_t colours)
{
    for (const FlowerColour& c : FlowerColourOrder)
        if ((colours & c.bit) != 0)
            return c.bit;
    return 0;
}

const char* FirstFlowerColourName(std::uint32_t colours)
{
    for (const FlowerColour& c : FlowerColourOrder)
        if ((colours & c.bit) != 0)
            return c.name;
    return "";
}

std::uint32_t FlowerColourBit(std::string_view name)
{
    for (const FlowerColour& c : FlowerColourOrder)
        if (name == c.name)
            return c.bit;
    return 0;
}
