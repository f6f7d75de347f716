#pragma once

#include "GenusNote.h"
#include "GenusRange.h"
#include "MustHavePlant.h"
#include "PlantEntry.h"
#include "PlantSourceIssue.h"

#include <string>
#include <vector>

// The checks that look at all plants together: indices, the generic records the planting tools are
// found by, the genus notes (and those no plant uses), names and notes given twice, the must-have list,
// the colour of each bloom picture and each plant's facts against each other.
class PlantSetValidator {
public:
    // genericFile names the generic records' file in messages about a record that is missing, rangesFile
    // the genus table in those about a genus it lacks; messages about missing records and must-have
    // plants, and about genus notes and ranges no plant uses, are left out when rows were refused
    // (allRowsRead false), as the record may be among them.
    static void Check(const std::vector<PlantEntry>& plants, const std::vector<GenusNote>& genusNotes,
                      const std::vector<MustHavePlant>& mustHaves, const std::vector<GenusRange>& ranges,
                      const std::string& genericFile, const std::string& rangesFile, bool allRowsRead,
                      std::vector<PlantSourceIssue>& issues);

    // The names by which the program finds its 31 generic records, each in exactly one record.
    static const std::vector<std::string>& GenericNames();

    // Whether a record is found by a name the way the program searches: the name, upper-cased, is part
    // of the upper-cased genus, variety, species or common name.
    static bool NameFinds(const PlantEntry& plant, const std::string& name) { return ColumnFinding(plant, name) != 0; }

    // The source column (Genus 2, Species 3, Variety 4, Common Name 5) in which the name is found, or 0.
    static int ColumnFinding(const PlantEntry& plant, const std::string& name);

    static constexpr int MissingPlantIndex = 174;
};
