#include "ZELFountain.h"

#include "ZELHowToSink.h"

const char* ZELFountain::TypeName() const
{
    return AccentKindOf(Accent::Fountain).typeName;
}

bool ZELFountain::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Fountain));
}

ZELGrobj* ZELFountain::Clone() const
{
    return new ZELFountain(*this);
}

void ZELFountain::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr) {
        sink->AddGuideTopic("Buffering Noise", "buffering_noise");
        sink->AddGuideTopic("An Italian Landscape", "an_italian_landscape");
    }
    AddAccentHelp(sink);
}

const char* ZELFountain::ModelTag() const
{
    return AccentKindOf(Accent::Fountain).modelTag;
}

bool ZELFountain::IsPictureAccent() const
{
    return AccentKindOf(Accent::Fountain).picture;
}
