#include "ZELUmbrella.h"

const char* ZELUmbrella::TypeName() const
{
    return AccentKindOf(Accent::Umbrella).typeName;
}

bool ZELUmbrella::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Umbrella));
}

ZELGrobj* ZELUmbrella::Clone() const
{
    return new ZELUmbrella(*this);
}

void ZELUmbrella::AddHowToTopics(ZELHowToSink* sink)
{
    ZELGrobj::AddHowToTopics(sink);
    AddAccentHelp(sink);
}

const char* ZELUmbrella::ModelTag() const
{
    return AccentKindOf(Accent::Umbrella).modelTag;
}

bool ZELUmbrella::IsPictureAccent() const
{
    return AccentKindOf(Accent::Umbrella).picture;
}
