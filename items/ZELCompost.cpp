#include "ZELCompost.h"

#include "ZELHowToSink.h"

const char* ZELCompost::TypeName() const
{
    return FurnitureKindOf(Furniture::Compost).typeName;
}

bool ZELCompost::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELCompost::Clone() const
{
    return new ZELCompost(*this);
}

void ZELCompost::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELCompost::ModelTag() const
{
    return FurnitureKindOf(Furniture::Compost).modelTag;
}
