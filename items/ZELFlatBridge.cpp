#include "ZELFlatBridge.h"

#include "ZELHowToSink.h"

const char* ZELFlatBridge::TypeName() const
{
    return FurnitureKindOf(Furniture::FlatBridge).typeName;
}

bool ZELFlatBridge::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELFlatBridge::Clone() const
{
    return new ZELFlatBridge(*this);
}

void ZELFlatBridge::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELFlatBridge::ModelTag() const
{
    return FurnitureKindOf(Furniture::FlatBridge).modelTag;
}
