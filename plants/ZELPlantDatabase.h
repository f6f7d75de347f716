#pragma once

#include "ZELPlantRecord.h"
#include "ZELPlantRecords.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// The plant encyclopedia in memory. ThePlantDatabase is empty until start-up opens the main
// database file "plants.db". It answers the design model's questions about plant records.
class ZELPlantDatabase : public ZELPlantRecords
{
public:
    ZELPlantDatabase();
    ~ZELPlantDatabase() override;
    ZELPlantDatabase(const ZELPlantDatabase&) = delete;
    ZELPlantDatabase& operator=(const ZELPlantDatabase&) = delete;

    // Opens the main database file. Its first line must be the program's version line; another
    // first line asks whether to load the file anyway. False, after its own message, when the file
    // cannot be opened or read, or when the user declines.
    virtual bool Open(const std::string& path);

    // The header line: its first 255 characters, without a CR before its LF. Reads the whole line
    // but keeps no more than counts, whatever its length. False at the end of the file.
    static bool ReadHeaderLine(std::istream& in, std::string& header);
    static constexpr std::size_t HeaderLength = 255;

    bool IsOpen() const { return mOpen; }
    const std::string& GetPath() const { return mPath; }

    // The record at a position of the table; callers pass numbers this database gave them.
    virtual const ZELPlantRecord* GetRecord(unsigned record) const;
    ZELPlantRecord* GetRecord(unsigned record) { return &mRecords[record]; }
    int RecordCount() const { return int(mRecords.size()); }
    // The record of a plant index; -1 when no loaded record has it.
    int MappedRecord(int plantIndex) const;

    std::uint32_t FlowerColours(int record) const override;
    // Plants have no plan symbols until the symbol cache reaches this library.
    const Metafile* PlanSymbol(int record) override;

private:
    std::string mPath;
    bool mOpen = false;
    // Lowest plant index that the index map covers.
    int mFirstIndex = 0;
    std::vector<ZELPlantRecord> mRecords;
    // At (plant index - mFirstIndex): the record of that index, -1 where none has it.
    std::vector<int> mIndexMap;
};

extern ZELPlantDatabase ThePlantDatabase;
