#include "ZELStoneLantern.h"

#include "ZELHowToSink.h"

const char* ZELStoneLantern::TypeName() const
{
    return AccentKindOf(Accent::StoneLantern).typeName;
}

bool ZELStoneLantern::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::StoneLantern));
}

ZELGrobj* ZELStoneLantern::Clone() const
{
    return new ZELStoneLantern(*this);
}

void ZELStoneLantern::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
    if (sink != nullptr)
        sink->AddGuideTopic("An Asian Landscape", "an_asian_landscape");
}

const char* ZELStoneLantern::ModelTag() const
{
    return AccentKindOf(Accent::StoneLantern).modelTag;
}

bool ZELStoneLantern::IsPictureAccent() const
{
    return AccentKindOf(Accent::StoneLantern).picture;
}
