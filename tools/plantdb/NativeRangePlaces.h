#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The places a native range names ("Eastern North America", "Japan, Korea and China") and the parts of
// the world (the bits of PlantWords::Continents()) each lies in, so that a range can be held against
// the parts of the world its genus grows wild in.
class NativeRangePlaces {
public:
    struct Place {
        const char* name;
        // The place lies in one of these parts of the world ("Turkey": Europe or Asia) ...
        std::uint32_t within;
        // ... and, for a name of two parts ("Central and South America"), in one of these as well; 0
        // when the name is of one part.
        std::uint32_t alsoWithin = 0;
    };

    // The places of the wild range: the text before a first ";" (what follows says where the plant was
    // first grown, not where it grows wild), each place once, longest names first so that "South
    // Africa" is not read as "Africa"; empty when the range names no place of the table.
    static std::vector<const Place*> Named(const std::string& nativeRange);
};
