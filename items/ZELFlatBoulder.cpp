#include "ZELFlatBoulder.h"

const char* ZELFlatBoulder::TypeName() const
{
    return AccentKindOf(Accent::FlatBoulder).typeName;
}

bool ZELFlatBoulder::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::FlatBoulder));
}

ZELGrobj* ZELFlatBoulder::Clone() const
{
    return new ZELFlatBoulder(*this);
}

void ZELFlatBoulder::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELFlatBoulder::ModelTag() const
{
    return AccentKindOf(Accent::FlatBoulder).modelTag;
}

bool ZELFlatBoulder::IsPictureAccent() const
{
    return AccentKindOf(Accent::FlatBoulder).picture;
}
