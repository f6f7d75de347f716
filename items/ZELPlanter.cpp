#include "ZELPlanter.h"

#include "ZELHowToSink.h"

const char* ZELPlanter::TypeName() const
{
    return FurnitureKindOf(Furniture::Planter).typeName;
}

bool ZELPlanter::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELPlanter::Clone() const
{
    return new ZELPlanter(*this);
}

void ZELPlanter::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELPlanter::ModelTag() const
{
    return FurnitureKindOf(Furniture::Planter).modelTag;
}
