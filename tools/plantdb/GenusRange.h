#pragma once

#include <cstdint>
#include <string>

// What the genus table says of one genus: the parts of the world it grows wild in (bits of
// PlantWords::Continents()) and the hardiness zones its plants are grown in (zone n the bit 2^(n-1)).
struct GenusRange {
    std::string genus;
    std::uint32_t continents = 0;
    std::uint32_t zones = 0;
    std::string file;
    int line = 0;
};
