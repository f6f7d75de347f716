#include "ZELDivingBoard.h"

#include "ZELHowToSink.h"

const char* ZELDivingBoard::TypeName() const
{
    return FurnitureKindOf(Furniture::DivingBoard).typeName;
}

bool ZELDivingBoard::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELDivingBoard::Clone() const
{
    return new ZELDivingBoard(*this);
}

void ZELDivingBoard::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELDivingBoard::ModelTag() const
{
    return FurnitureKindOf(Furniture::DivingBoard).modelTag;
}
