#include "ZELMailbox.h"

#include "ZELHowToSink.h"

const char* ZELMailbox::TypeName() const
{
    return FurnitureKindOf(Furniture::Mailbox).typeName;
}

bool ZELMailbox::ReadRecord(std::istream& in)
{
    ZELBoxGrobj::ReadRecord(in);
    return ReadRecordEnd(in);
}

ZELGrobj* ZELMailbox::Clone() const
{
    return new ZELMailbox(*this);
}

void ZELMailbox::AddHowToTopics(ZELHowToSink* sink)
{
    AddFurnitureHelp(sink);
}

const char* ZELMailbox::ModelTag() const
{
    return FurnitureKindOf(Furniture::Mailbox).modelTag;
}
