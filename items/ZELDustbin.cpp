#include "ZELDustbin.h"

const char* ZELDustbin::TypeName() const
{
    return AccentKindOf(Accent::Dustbin).typeName;
}

bool ZELDustbin::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Dustbin));
}

ZELGrobj* ZELDustbin::Clone() const
{
    return new ZELDustbin(*this);
}

void ZELDustbin::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELDustbin::ModelTag() const
{
    return AccentKindOf(Accent::Dustbin).modelTag;
}

bool ZELDustbin::IsPictureAccent() const
{
    return AccentKindOf(Accent::Dustbin).picture;
}
