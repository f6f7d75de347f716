#include "ZELMetalChair.h"

#include "ZELHowToSink.h"

const char* ZELMetalChair::TypeName() const
{
    return FurnitureKindOf(Furniture::MetalChair).typeName;
}

bool ZELMetalChair::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELMetalChair::Clone() const
{
    return new ZELMetalChair(*this);
}

void ZELMetalChair::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELMetalChair::ModelTag() const
{
    return FurnitureKindOf(Furniture::MetalChair).modelTag;
}
