#include "ZELPathLight.h"

const char* ZELPathLight::TypeName() const
{
    return AccentKindOf(Accent::PathLight).typeName;
}

bool ZELPathLight::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::PathLight));
}

ZELGrobj* ZELPathLight::Clone() const
{
    return new ZELPathLight(*this);
}

void ZELPathLight::AddHowToTopics(ZELHowToSink* sink)
{
    ZELGrobj::AddHowToTopics(sink);
    AddAccentHelp(sink);
}

const char* ZELPathLight::ModelTag() const
{
    return AccentKindOf(Accent::PathLight).modelTag;
}

bool ZELPathLight::IsPictureAccent() const
{
    return AccentKindOf(Accent::PathLight).picture;
}
