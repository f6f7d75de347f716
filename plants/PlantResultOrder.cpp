#include "PlantResultOrder.h"

#include "ZELPlantDatabase.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

bool TheSortByCommonName = true;

bool GetSortByCommonName()
{
    return TheSortByCommonName;
}

void SetSortByCommonName(bool byCommonName)
{
    TheSortByCommonName = byCommonName;
}

namespace {

// A sort key: letters folded to upper case, the accented ones of the code page too, so that
// "\xE9rable" sorts beside "Erable" rather than after "Z".
std::string FoundPlantKey(std::string name)
{
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
            c = char(u - 0x20);
    }
    return name;
}

} // namespace

void OrderFoundPlants(ZELPlantIndexList& found, const ZELPlantDatabase& database)
{
    // The main database file is stored in common-name order.
    if (TheSortByCommonName && !TheCustomDatabaseFlag)
        return;
    std::vector<std::pair<std::string, std::uint32_t>> keyed;
    keyed.reserve(found.Count());
    for (std::uint32_t record : found)
        keyed.emplace_back(FoundPlantKey(TheSortByCommonName ? database.DisplayName(record)
                                                             : database.BotanicalName(record)),
                           record);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::transform(keyed.begin(), keyed.end(), found.begin(), [](const auto& k) { return k.second; });
}

std::string FoundPlantEntry(const ZELPlantDatabase& database, unsigned record, bool readingOrder)
{
    return TheSortByCommonName ? database.FullName(record, readingOrder) : database.BotanicalName(record);
}
