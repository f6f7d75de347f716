// The plant encyclopedia's source tables: any text reads as a table or is refused with an issue, every
// row kept has the header's cell count, and the readers of plants, genus notes, must-haves and genus
// ranges take any table without fault. The first byte picks the file the text stands for.
#include "PlantSourceReader.h"
#include "PlantSourceTable.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const names[] = {"generic.tsv", "trees.tsv", "shrubs.tsv", "garden.tsv", "groundcovers.tsv",
                                        "vines.tsv", "cacti.tsv", "genera-trees.tsv", "must-have.tsv",
                                        "genus-ranges.tsv"};
    const std::string name = names[data[0] % (sizeof names / sizeof names[0])];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    PlantSourceTable table;
    std::vector<PlantSourceIssue> issues;
    if (!table.Parse(text, name, issues)) {
        if (issues.empty())
            std::abort();
        return 0;
    }
    for (const PlantSourceTable::Row& row : table.Rows())
        if (row.cells.size() != table.Header().size() || row.line <= table.HeaderLine())
            std::abort();
    if (const PlantSourceReader::FileRole* role = PlantSourceReader::RoleOf(name)) {
        std::vector<PlantEntry> plants;
        PlantSourceReader::ReadPlants(table, *role, plants, issues);
        if (plants.size() > table.Rows().size())
            std::abort();
    } else if (name == PlantSourceReader::MustHaveFile) {
        std::vector<MustHavePlant> mustHaves;
        PlantSourceReader::ReadMustHaves(table, mustHaves, issues);
    } else if (name == PlantSourceReader::GenusRangesFile) {
        std::vector<GenusRange> ranges;
        PlantSourceReader::ReadGenusRanges(table, ranges, issues);
        if (ranges.size() > table.Rows().size())
            std::abort();
    } else {
        std::vector<GenusNote> notes;
        PlantSourceReader::ReadGenusNotes(table, notes, issues);
    }
    return 0;
}
