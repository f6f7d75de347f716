#include "ZELPrefabShed.h"

#include "ZELHowToSink.h"

const char* ZELPrefabShed::TypeName() const
{
    return FurnitureKindOf(Furniture::PrefabShed).typeName;
}

bool ZELPrefabShed::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELPrefabShed::Clone() const
{
    return new ZELPrefabShed(*this);
}

void ZELPrefabShed::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELPrefabShed::ModelTag() const
{
    return FurnitureKindOf(Furniture::PrefabShed).modelTag;
}
