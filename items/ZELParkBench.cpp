#include "ZELParkBench.h"

#include "ZELHowToSink.h"

const char* ZELParkBench::TypeName() const
{
    return FurnitureKindOf(Furniture::ParkBench).typeName;
}

bool ZELParkBench::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELParkBench::Clone() const
{
    return new ZELParkBench(*this);
}

void ZELParkBench::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELParkBench::ModelTag() const
{
    return FurnitureKindOf(Furniture::ParkBench).modelTag;
}
