#include "PlantNameMatch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether any of the eight characters of the word is c.
bool HasCharacter(std::uint64_t word, char c)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    const std::uint64_t v = word ^ (ones * std::uint8_t(c));
    return ((v - ones) & ~v & (ones * 0x80)) != 0;
}

// Whether the upper-cased name is part of the field upper-cased, without copying the field: the
// search visits every record. Eight characters that cannot begin the name are passed over at once.
bool Contains(std::string_view field, std::string_view upperName)
{
    if (upperName.empty() || field.size() < upperName.size())
        return false;
    const char first = upperName[0];
    // No character upper-cases to a small letter.
    if (first >= 'a' && first <= 'z')
        return false;
    // The characters that upper-case to the first one: itself, and its small letter for a capital.
    const char small = first >= 'A' && first <= 'Z' ? char(first - 'A' + 'a') : first;
    const std::size_t last = field.size() - upperName.size();
    std::size_t i = 0;
    while (i <= last) {
        if (field.size() - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, field.data() + i, 8);
            if (!HasCharacter(word, first) && !HasCharacter(word, small)) {
                i += 8;
                continue;
            }
        }
        for (const std::size_t stop = std::min(i + 8, last + 1); i < stop; ++i) {
            if (Upper(field[i]) != first)
                continue;
            std::size_t k = 1;
            while (k < upperName.size() && Upper(field[i + k]) == upperName[k])
                ++k;
            if (k == upperName.size())
                return true;
        }
    }
    return false;
}

} // namespace

std::string UpperPlantName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper)
        c = Upper(c);
    return upper;
}

PlantNameField FindPlantName(std::string_view upperName, std::string_view genus, std::string_view variety,
                             std::string_view species, std::string_view commonName)
{
    if (Contains(genus, upperName))
        return PlantNameField::Genus;
    if (Contains(variety, upperName))
        return PlantNameField::Variety;
    if (Contains(species, upperName))
        return PlantNameField::Species;
    if (Contains(commonName, upperName))
        return PlantNameField::CommonName;
    return PlantNameField::None;
}
