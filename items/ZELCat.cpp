#include "ZELCat.h"

const char* ZELCat::TypeName() const
{
    return AccentKindOf(Accent::Cat).typeName;
}

bool ZELCat::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Cat));
}

ZELGrobj* ZELCat::Clone() const
{
    return new ZELCat(*this);
}

void ZELCat::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELCat::ModelTag() const
{
    return AccentKindOf(Accent::Cat).modelTag;
}

bool ZELCat::IsPictureAccent() const
{
    return AccentKindOf(Accent::Cat).picture;
}
