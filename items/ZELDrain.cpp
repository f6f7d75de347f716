#include "ZELDrain.h"

#include "ZELHowToSink.h"

const char* ZELDrain::TypeName() const
{
    return AccentKindOf(Accent::Drain).typeName;
}

bool ZELDrain::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Drain));
}

ZELGrobj* ZELDrain::Clone() const
{
    return new ZELDrain(*this);
}

void ZELDrain::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddGuideTopic("Recording Underground Utilities", "recording_underground_utilities");
    AddAccentHelp(sink);
}

const char* ZELDrain::ModelTag() const
{
    return AccentKindOf(Accent::Drain).modelTag;
}

bool ZELDrain::IsPictureAccent() const
{
    return AccentKindOf(Accent::Drain).picture;
}
