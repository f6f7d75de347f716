#pragma once

#include <string>

// The genera in which a hazard belongs to some species or cultivars alone, so that their cautions differ
// from the rest of the genus: an invasive species beside well-behaved kin, a pepper too hot to handle
// beside the sweet ones of its species. Everywhere else the plants of one genus share a caution or go
// without.
class GenusCautionExceptions {
public:
    struct Exception {
        const char* genus;
        const char* species;  // ", " separated epithets, or epithets with a cultivar ("annuum 'Cayenne'"),
                              // or a cultivar of no named species ("'Zephirine Drouhin'"), whose caution
                              // is their own
        const char* why;
    };

    // Which plants a plant's caution must agree with: its whole genus, its species alone, or none (a
    // cultivar whose hazard is its own).
    enum class Scope { Genus, Species, Plant };

    static Scope CautionScope(const std::string& genus, const std::string& species, const std::string& variety);
};
