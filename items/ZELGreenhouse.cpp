#include "ZELGreenhouse.h"

#include "ZELHowToSink.h"

const char* ZELGreenhouse::TypeName() const
{
    return FurnitureKindOf(Furniture::Greenhouse).typeName;
}

bool ZELGreenhouse::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELGreenhouse::Clone() const
{
    return new ZELGreenhouse(*this);
}

void ZELGreenhouse::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELGreenhouse::ModelTag() const
{
    return FurnitureKindOf(Furniture::Greenhouse).modelTag;
}
