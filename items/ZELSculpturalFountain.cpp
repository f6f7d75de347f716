#include "ZELSculpturalFountain.h"

const char* ZELSculpturalFountain::TypeName() const
{
    return AccentKindOf(Accent::SculpturalFountain).typeName;
}

bool ZELSculpturalFountain::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::SculpturalFountain));
}

ZELGrobj* ZELSculpturalFountain::Clone() const
{
    return new ZELSculpturalFountain(*this);
}

void ZELSculpturalFountain::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELSculpturalFountain::ModelTag() const
{
    return AccentKindOf(Accent::SculpturalFountain).modelTag;
}

bool ZELSculpturalFountain::IsPictureAccent() const
{
    return AccentKindOf(Accent::SculpturalFountain).picture;
}
