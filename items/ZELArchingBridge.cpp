#include "ZELArchingBridge.h"

#include "ZELHowToSink.h"

const char* ZELArchingBridge::TypeName() const
{
    return FurnitureKindOf(Furniture::ArchingBridge).typeName;
}

bool ZELArchingBridge::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELArchingBridge::Clone() const
{
    return new ZELArchingBridge(*this);
}

void ZELArchingBridge::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELArchingBridge::ModelTag() const
{
    return FurnitureKindOf(Furniture::ArchingBridge).modelTag;
}
