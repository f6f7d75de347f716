#include "ZELArchway.h"

#include "ZELHowToSink.h"

const char* ZELArchway::TypeName() const
{
    return FurnitureKindOf(Furniture::Archway).typeName;
}

bool ZELArchway::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELArchway::Clone() const
{
    return new ZELArchway(*this);
}

void ZELArchway::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELArchway::ModelTag() const
{
    return FurnitureKindOf(Furniture::Archway).modelTag;
}
