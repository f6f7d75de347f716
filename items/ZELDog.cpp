#include "ZELDog.h"

const char* ZELDog::TypeName() const
{
    return AccentKindOf(Accent::Dog).typeName;
}

bool ZELDog::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Dog));
}

ZELGrobj* ZELDog::Clone() const
{
    return new ZELDog(*this);
}

void ZELDog::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELDog::ModelTag() const
{
    return AccentKindOf(Accent::Dog).modelTag;
}

bool ZELDog::IsPictureAccent() const
{
    return AccentKindOf(Accent::Dog).picture;
}
