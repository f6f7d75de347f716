#include "ZELLawnMower.h"

const char* ZELLawnMower::TypeName() const
{
    return AccentKindOf(Accent::LawnMower).typeName;
}

bool ZELLawnMower::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::LawnMower));
}

ZELGrobj* ZELLawnMower::Clone() const
{
    return new ZELLawnMower(*this);
}

void ZELLawnMower::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELLawnMower::ModelTag() const
{
    return AccentKindOf(Accent::LawnMower).modelTag;
}

bool ZELLawnMower::IsPictureAccent() const
{
    return AccentKindOf(Accent::LawnMower).picture;
}
