#include "ZELTallBoulder.h"

const char* ZELTallBoulder::TypeName() const
{
    return AccentKindOf(Accent::TallBoulder).typeName;
}

bool ZELTallBoulder::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::TallBoulder));
}

ZELGrobj* ZELTallBoulder::Clone() const
{
    return new ZELTallBoulder(*this);
}

void ZELTallBoulder::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELTallBoulder::ModelTag() const
{
    return AccentKindOf(Accent::TallBoulder).modelTag;
}

bool ZELTallBoulder::IsPictureAccent() const
{
    return AccentKindOf(Accent::TallBoulder).picture;
}
