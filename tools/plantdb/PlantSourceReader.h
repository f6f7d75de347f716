#pragma once

#include "GenusNote.h"
#include "GenusRange.h"
#include "MustHavePlant.h"
#include "PlantEntry.h"
#include "PlantSourceIssue.h"
#include "PlantSourceTable.h"

#include <cstdint>
#include <string>
#include <vector>

// Turns the rows of the source files into plants and genus notes, checking every cell on the way.
// A row with a fault is reported (each fault once, at its file, line and column) and left out.
class PlantSourceReader {
public:
    // What a plant file may hold, found by its file name.
    struct FileRole {
        const char* name;
        int firstIndex;
        int lastIndex;
        std::uint32_t kind;  // 0: any kind (the generic records)
    };

    // The role of a plant file, or nullptr when the name is not one of the plant files.
    static const FileRole* RoleOf(const std::string& fileName);

    // The position of a genera file in the order in which genus notes win ("genera-trees.tsv" before
    // "genera-shrubs.tsv", ...); unknown genera files come last.
    static int GeneraRank(const std::string& fileName);

    static void ReadPlants(const PlantSourceTable& table, const FileRole& role, std::vector<PlantEntry>& plants,
                           std::vector<PlantSourceIssue>& issues);

    static void ReadGenusNotes(const PlantSourceTable& table, std::vector<GenusNote>& notes,
                               std::vector<PlantSourceIssue>& issues);

    // The must-have list: one plant a row by its Genus, Species and Variety (empty for the species).
    static void ReadMustHaves(const PlantSourceTable& table, std::vector<MustHavePlant>& mustHaves,
                              std::vector<PlantSourceIssue>& issues);

    // The genus table: one genus a row, with the parts of the world it grows wild in and the zones its
    // plants are grown in.
    static void ReadGenusRanges(const PlantSourceTable& table, std::vector<GenusRange>& ranges,
                                std::vector<PlantSourceIssue>& issues);

    // The host name of a web address: what lies between "://" and the port, path, query or fragment.
    static std::string HostOf(const std::string& address);

    static constexpr const char* MustHaveFile = "must-have.tsv";
    static constexpr const char* GenusRangesFile = "genus-ranges.tsv";

    // Longest text a plants.db column holds, and the longest notes line the program reads whole.
    static constexpr std::size_t MaxTextBytes = 1023;
    static constexpr std::size_t MaxNoteBytes = 2047;
};
