#include "ZELHose.h"

#include "ZELHowToSink.h"

const char* ZELHose::TypeName() const
{
    return FurnitureKindOf(Furniture::Hose).typeName;
}

bool ZELHose::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELHose::Clone() const
{
    return new ZELHose(*this);
}

void ZELHose::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELHose::ModelTag() const
{
    return FurnitureKindOf(Furniture::Hose).modelTag;
}
