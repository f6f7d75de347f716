#include "ZELChild.h"

const char* ZELChild::TypeName() const
{
    return AccentKindOf(Accent::Child).typeName;
}

bool ZELChild::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Child));
}

ZELGrobj* ZELChild::Clone() const
{
    return new ZELChild(*this);
}

void ZELChild::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELChild::ModelTag() const
{
    return AccentKindOf(Accent::Child).modelTag;
}

bool ZELChild::IsPictureAccent() const
{
    return AccentKindOf(Accent::Child).picture;
}
