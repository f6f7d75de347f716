#include "ZELPicnicTable.h"

#include "ZELHowToSink.h"

const char* ZELPicnicTable::TypeName() const
{
    return FurnitureKindOf(Furniture::PicnicTable).typeName;
}

bool ZELPicnicTable::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELPicnicTable::Clone() const
{
    return new ZELPicnicTable(*this);
}

void ZELPicnicTable::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELPicnicTable::ModelTag() const
{
    return FurnitureKindOf(Furniture::PicnicTable).modelTag;
}
