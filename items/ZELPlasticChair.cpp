#include "ZELPlasticChair.h"

#include "ZELHowToSink.h"

const char* ZELPlasticChair::TypeName() const
{
    return FurnitureKindOf(Furniture::PlasticChair).typeName;
}

bool ZELPlasticChair::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELPlasticChair::Clone() const
{
    return new ZELPlasticChair(*this);
}

void ZELPlasticChair::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELPlasticChair::ModelTag() const
{
    return FurnitureKindOf(Furniture::PlasticChair).modelTag;
}
