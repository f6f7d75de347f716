#include "ZELJungleGym.h"

#include "ZELHowToSink.h"

const char* ZELJungleGym::TypeName() const
{
    return FurnitureKindOf(Furniture::JungleGym).typeName;
}

bool ZELJungleGym::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELJungleGym::Clone() const
{
    return new ZELJungleGym(*this);
}

void ZELJungleGym::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELJungleGym::ModelTag() const
{
    return FurnitureKindOf(Furniture::JungleGym).modelTag;
}
