#include "ZELAdult.h"

const char* ZELAdult::TypeName() const
{
    return AccentKindOf(Accent::Adult).typeName;
}

bool ZELAdult::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Adult));
}

ZELGrobj* ZELAdult::Clone() const
{
    return new ZELAdult(*this);
}

void ZELAdult::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELAdult::ModelTag() const
{
    return AccentKindOf(Accent::Adult).modelTag;
}

bool ZELAdult::IsPictureAccent() const
{
    return AccentKindOf(Accent::Adult).picture;
}
