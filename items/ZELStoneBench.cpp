#include "ZELStoneBench.h"

#include "ZELHowToSink.h"

const char* ZELStoneBench::TypeName() const
{
    return FurnitureKindOf(Furniture::StoneBench).typeName;
}

bool ZELStoneBench::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELStoneBench::Clone() const
{
    return new ZELStoneBench(*this);
}

void ZELStoneBench::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELStoneBench::ModelTag() const
{
    return FurnitureKindOf(Furniture::StoneBench).modelTag;
}
