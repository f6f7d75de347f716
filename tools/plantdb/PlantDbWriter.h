#pragma once

#include "GenusNote.h"
#include "PlantEntry.h"
#include "PlantSourceIssue.h"

#include <string>
#include <vector>

// Writes plants.db, pnotes.db and gnotes.db into a folder. Records are in the order of their display
// names upper-cased (Find Plants lists them so), each plant's note on the line its record names, the
// genus notes in the order of the genus names. Writes nothing, and says why, when a text is longer
// than the program reads.
class PlantDbWriter {
public:
    static bool Write(std::vector<PlantEntry> plants, const std::vector<GenusNote>& genusNotes,
                      const std::string& folder, std::vector<PlantSourceIssue>& issues);

    // The first line of plants.db, which the program checks.
    static constexpr const char* VersionLine = "Verdalis 2.0";
    static constexpr const char* ThirdLine = "Verdalis plant encyclopedia";

    // The program reads at most this many characters into a text column and refuses a longer one;
    // a note line longer than MaxNoteLine would be split by the program and shift every later note.
    static constexpr std::size_t MaxTextColumn = 1023;
    static constexpr std::size_t MaxNoteLine = 2047;

    // The 41 columns of one record line, without its line end.
    static std::string RecordLine(const PlantEntry& plant, int plantNotesLine, int genusNotesLine);

    // The order of records: by display name (common name, else genus) upper-cased, then by index.
    static bool ComesBefore(const PlantEntry& a, const PlantEntry& b);
};
