#include "ZELSundial.h"

const char* ZELSundial::TypeName() const
{
    return AccentKindOf(Accent::Sundial).typeName;
}

bool ZELSundial::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Sundial));
}

ZELGrobj* ZELSundial::Clone() const
{
    return new ZELSundial(*this);
}

void ZELSundial::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELSundial::ModelTag() const
{
    return AccentKindOf(Accent::Sundial).modelTag;
}

bool ZELSundial::IsPictureAccent() const
{
    return AccentKindOf(Accent::Sundial).picture;
}
