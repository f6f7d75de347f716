#include "ZELGasBBQ.h"

#include "ZELHowToSink.h"

const char* ZELGasBBQ::TypeName() const
{
    return FurnitureKindOf(Furniture::GasBBQ).typeName;
}

bool ZELGasBBQ::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELGasBBQ::Clone() const
{
    return new ZELGasBBQ(*this);
}

void ZELGasBBQ::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddGuideTopic("Buffering Wind", "buffering_wind");
    AddFurnitureHelp(sink);
}

const char* ZELGasBBQ::ModelTag() const
{
    return FurnitureKindOf(Furniture::GasBBQ).modelTag;
}
