#include "ZELBBQ.h"

#include "ZELHowToSink.h"

const char* ZELBBQ::TypeName() const
{
    return AccentKindOf(Accent::BBQ).typeName;
}

bool ZELBBQ::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::BBQ));
}

ZELGrobj* ZELBBQ::Clone() const
{
    return new ZELBBQ(*this);
}

void ZELBBQ::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddGuideTopic("Buffering Wind", "buffering_wind");
    AddAccentHelp(sink);
}

const char* ZELBBQ::ModelTag() const
{
    return AccentKindOf(Accent::BBQ).modelTag;
}

bool ZELBBQ::IsPictureAccent() const
{
    return AccentKindOf(Accent::BBQ).picture;
}
