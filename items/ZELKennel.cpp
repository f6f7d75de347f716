#include "ZELKennel.h"

#include "ZELHowToSink.h"

const char* ZELKennel::TypeName() const
{
    return FurnitureKindOf(Furniture::Kennel).typeName;
}

bool ZELKennel::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELKennel::Clone() const
{
    return new ZELKennel(*this);
}

void ZELKennel::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELKennel::ModelTag() const
{
    return FurnitureKindOf(Furniture::Kennel).modelTag;
}
