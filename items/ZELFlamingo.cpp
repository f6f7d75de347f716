#include "ZELFlamingo.h"

const char* ZELFlamingo::TypeName() const
{
    return AccentKindOf(Accent::Flamingo).typeName;
}

bool ZELFlamingo::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Flamingo));
}

ZELGrobj* ZELFlamingo::Clone() const
{
    return new ZELFlamingo(*this);
}

void ZELFlamingo::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELFlamingo::ModelTag() const
{
    return AccentKindOf(Accent::Flamingo).modelTag;
}

bool ZELFlamingo::IsPictureAccent() const
{
    return AccentKindOf(Accent::Flamingo).picture;
}
