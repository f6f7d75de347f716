#include "ZELMediumRoundBoulder.h"

const char* ZELMediumRoundBoulder::TypeName() const
{
    return AccentKindOf(Accent::MediumRoundBoulder).typeName;
}

bool ZELMediumRoundBoulder::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::MediumRoundBoulder));
}

ZELGrobj* ZELMediumRoundBoulder::Clone() const
{
    return new ZELMediumRoundBoulder(*this);
}

void ZELMediumRoundBoulder::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELMediumRoundBoulder::ModelTag() const
{
    return AccentKindOf(Accent::MediumRoundBoulder).modelTag;
}

bool ZELMediumRoundBoulder::IsPictureAccent() const
{
    return AccentKindOf(Accent::MediumRoundBoulder).picture;
}
