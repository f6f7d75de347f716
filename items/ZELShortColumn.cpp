#include "ZELShortColumn.h"

const char* ZELShortColumn::TypeName() const
{
    return AccentKindOf(Accent::ShortColumn).typeName;
}

bool ZELShortColumn::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::ShortColumn));
}

ZELGrobj* ZELShortColumn::Clone() const
{
    return new ZELShortColumn(*this);
}

void ZELShortColumn::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELShortColumn::ModelTag() const
{
    return AccentKindOf(Accent::ShortColumn).modelTag;
}

bool ZELShortColumn::IsPictureAccent() const
{
    return AccentKindOf(Accent::ShortColumn).picture;
}
