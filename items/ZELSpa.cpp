#include "ZELSpa.h"

const char* ZELSpa::TypeName() const
{
    return AccentKindOf(Accent::Spa).typeName;
}

bool ZELSpa::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Spa));
}

ZELGrobj* ZELSpa::Clone() const
{
    return new ZELSpa(*this);
}

void ZELSpa::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELSpa::ModelTag() const
{
    return AccentKindOf(Accent::Spa).modelTag;
}

bool ZELSpa::IsPictureAccent() const
{
    return AccentKindOf(Accent::Spa).picture;
}
