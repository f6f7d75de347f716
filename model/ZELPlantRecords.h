#pragma once

#include <cstdint>

class Metafile;

// What the design model needs of the plant database after a plant record has been edited: the
// record's flower colours and the plan symbol of its kind and shape. The plant database implements
// it and sets ThePlantRecords.
class ZELPlantRecords
{
public:
    virtual ~ZELPlantRecords() = default;

    // The flower-colour bits of the record.
    virtual std::uint32_t FlowerColours(int record) const = 0;
    // The plan symbol for the record's type, shape and subtype; null for none.
    virtual const Metafile* PlanSymbol(int record) = 0;

protected:
    ZELPlantRecords() = default;
    ZELPlantRecords(const ZELPlantRecords&) = default;
    ZELPlantRecords& operator=(const ZELPlantRecords&) = default;
};

// Set by the plants library at start-up; while it is null the walks that need it change nothing.
extern ZELPlantRecords* ThePlantRecords;
