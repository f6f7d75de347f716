#include "ZELSwings.h"

#include "ZELHowToSink.h"

const char* ZELSwings::TypeName() const
{
    return FurnitureKindOf(Furniture::Swings).typeName;
}

bool ZELSwings::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELSwings::Clone() const
{
    return new ZELSwings(*this);
}

void ZELSwings::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELSwings::ModelTag() const
{
    return FurnitureKindOf(Furniture::Swings).modelTag;
}
