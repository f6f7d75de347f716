#include "ZELPlantGrobj.h"

#include "FlowerColours.h"
#include "ZELPlantDatabase.h"
#include "ZELRecordReader.h"
#include "ZELRecordWriter.h"

const char* ZELPlantGrobj::TypeName() const
{
    return "Plant";
}

ZELGrobj* ZELPlantGrobj::Clone() const
{
    return new ZELPlantGrobj(*this);
}

bool ZELPlantGrobj::WriteRecord(std::ostream& out)
{
    ZELMetafileGrobj::WriteRecord(out);
    ZELRecordWriter w(out);
    w.Field("AGE:", mAge);
    w.Field("FLOWERCOLOR:", mFlowerColor);
    w.Field("PLANTINDEX:", mPlantIndex);
    return WriteRecordEnd(out);
}

bool ZELPlantGrobj::ReadRecord(std::istream& in)
{
    ZELGrobj::ReadRecord(in);
    ZELRecordReader r(in, this);
    r.Field("AGE:", mAge);
    // Designs written before flower colours were kept have the plant index right after the age.
    std::int32_t value = 0;
    r.UncheckedField(value);
    if (ZELRecordReader::LastToken() == "FLOWERCOLOR:") {
        mFlowerColor = value;
        r.Field("PLANTINDEX:", mPlantIndex);
    } else {
        mPlantIndex = value;
    }
    return ReadRecordEnd(in);
}

bool ZELPlantGrobj::IsPlant() const
{
    return true;
}

void ZELPlantGrobj::AddMaterials(ZELEstimateSink*) {}

int ZELPlantGrobj::GetRecordNumber() const
{
    return ThePlantDatabase.MappedRecord(mPlantIndex);
}

std::string ZELPlantGrobj::GetFlowerColorText() const
{
    return std::to_string(mFlowerColor);
}

void ZELPlantGrobj::SetFlowerColor(const std::string& name)
{
    if (const std::uint32_t bit = FlowerColourBit(name))
        mFlowerColor = std::int32_t(bit);
}
