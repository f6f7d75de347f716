#include "ZELSprinklerHead.h"

const char* ZELSprinklerHead::TypeName() const
{
    return "Sprinkler Head";
}

ZELGrobj* ZELSprinklerHead::Clone() const
{
    return new ZELSprinklerHead(*this);
}

const char* ZELSprinklerHead::ModelTag() const
{
    return "SPRNK1_D";
}

bool ZELSprinklerHead::WriteRecord(std::ostream& out)
{
    ZELMetafileGrobj::WriteRecord(out);
    return WriteRecordEnd(out);
}

bool ZELSprinklerHead::ReadRecord(std::istream& in)
{
    ZELGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

void ZELSprinklerHead::AddMaterials(ZELEstimateSink*) {}
