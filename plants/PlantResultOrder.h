#pragma once

#include "ZELPlantIndexList.h"

#include <string>

class ZELPlantDatabase;

// The order in which Find Plants and its results window list the plants a search found: by common
// name (true, at every start) or by botanical name. Only the two Sort By buttons change it; it holds
// for the rest of the run and is never saved.
extern bool TheSortByCommonName;
bool GetSortByCommonName();
void SetSortByCommonName(bool byCommonName);

// Puts the record numbers in the order of the list: by common name the main database's own order
// serves as long as no add-on or custom database is registered; otherwise each record's display name
// (by common name) or botanical entry, upper-cased, decides, records of equal names keeping the
// order of the table.
void OrderFoundPlants(ZELPlantIndexList& found, const ZELPlantDatabase& database);
// The entry of a record in the two lists: the botanical entry by botanical name; by common name the
// full name with its common name as stored (Find Plants) or in reading order (the results window).
std::string FoundPlantEntry(const ZELPlantDatabase& database, unsigned record, bool readingOrder);
