#pragma once

#include "PlantEntry.h"
#include "PlantSourceIssue.h"

#include <string>
#include <vector>

// The facts of one plant that every cell check passes but that contradict each other, the plant's kind
// or its genus: flowers on a fern or on a seed plant that bears cones, a conifer's foliage other than
// its genus's, a shape its size denies, a palm shape on a plant that is no palm, a size or growth no
// plant of its kind reaches, an annual that outlives its year, a tender plant zoned into the cold, a
// food plant not marked for eating, and sources that are not plant pages of sites of their own.
class PlantFactChecks {
public:
    static void Check(const PlantEntry& plant, std::vector<PlantSourceIssue>& issues);

    // The palms, and the plants grown and pictured as palms (cycads, bananas): only they take the
    // Palm shape.
    static bool IsPalmGenus(const std::string& genus);

    // Whether the plant is planted anew each year wherever it is grown: an annual, vegetable or herb
    // zoned 1-11. Zone rules of a plant's genus pass it by.
    static bool GrownForOneSeason(const PlantEntry& plant);
};
