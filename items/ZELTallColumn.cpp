#include "ZELTallColumn.h"

const char* ZELTallColumn::TypeName() const
{
    return AccentKindOf(Accent::TallColumn).typeName;
}

bool ZELTallColumn::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::TallColumn));
}

ZELGrobj* ZELTallColumn::Clone() const
{
    return new ZELTallColumn(*this);
}

void ZELTallColumn::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELTallColumn::ModelTag() const
{
    return AccentKindOf(Accent::TallColumn).modelTag;
}

bool ZELTallColumn::IsPictureAccent() const
{
    return AccentKindOf(Accent::TallColumn).picture;
}
