#include "PlantNameMatch.h"

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether the upper-cased name is part of the field upper-cased, without copying the field: the
// search visits every record.
bool Contains(std::string_view field, std::string_view upperName)
{
    if (upperName.empty() || field.size() < upperName.size())
        return false;
    const char first = upperName[0];
    const std::size_t last = field.size() - upperName.size();
    for (std::size_t i = 0; i <= last; ++i) {
        if (Upper(field[i]) != first)
            continue;
        std::size_t k = 1;
        while (k < upperName.size() && Upper(field[i + k]) == upperName[k])
            ++k;
        if (k == upperName.size())
            return true;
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
