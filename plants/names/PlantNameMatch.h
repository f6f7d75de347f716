#pragma once

#include <string>
#include <string_view>

// The field of a plant record in which a searched name was found, tried in this order.
enum class PlantNameField
{
    None,
    Genus,
    Variety,
    Species,
    CommonName,
};

// A character as the search compares it: a to z upper-cased, every other one kept.
inline char UpperPlantCharacter(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The name as the search compares it: the letters a to z upper-cased, every other character kept.
std::string UpperPlantName(std::string_view name);

// Where an upper-cased name is part of one of a plant's names, each upper-cased: the genus, the
// variety, the species and the common name, in that order; an empty field matches nothing. An empty
// name matches nothing either (the search does not ask then).
PlantNameField FindPlantName(std::string_view upperName, std::string_view genus, std::string_view variety,
                             std::string_view species, std::string_view commonName);

// Whether the upper-cased name is part of the text upper-cased, as FindPlantName looks in one field.
// Characters up to readable, the text's end or beyond it, may be read.
bool PlantNameIn(std::string_view text, std::string_view upperName, const char* readable);
// Whether the text begins with the upper-cased name, upper-cased.
bool PlantNameAt(std::string_view text, std::string_view upperName);
