#pragma once

#include "GenusRange.h"
#include "PlantEntry.h"
#include "PlantSourceIssue.h"

#include <string>
#include <vector>

// What the genus table lets a reviewer check of every plant of a genus: that its native range lies
// where the genus grows wild (a white oak is not native to southern Africa, where no oak grows) and
// that its zones stay within those the genus's plants are grown in (a spruce of the boreal forests is
// not zoned for the tropics alone). Every genus of the encyclopedia has its row.
class GenusRangeChecks {
public:
    // rangesFile names the genus table in the message about a genus it lacks.
    static void Check(const std::vector<PlantEntry>& plants, const std::vector<GenusRange>& ranges,
                      const std::string& rangesFile, bool allRowsRead, std::vector<PlantSourceIssue>& issues);
};
