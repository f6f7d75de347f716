#include "ZELBirdTable.h"

const char* ZELBirdTable::TypeName() const
{
    return AccentKindOf(Accent::BirdTable).typeName;
}

bool ZELBirdTable::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::BirdTable));
}

ZELGrobj* ZELBirdTable::Clone() const
{
    return new ZELBirdTable(*this);
}

void ZELBirdTable::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELBirdTable::ModelTag() const
{
    return AccentKindOf(Accent::BirdTable).modelTag;
}

bool ZELBirdTable::IsPictureAccent() const
{
    return AccentKindOf(Accent::BirdTable).picture;
}
