#include "ZELLampPost.h"

const char* ZELLampPost::TypeName() const
{
    return AccentKindOf(Accent::LampPost).typeName;
}

bool ZELLampPost::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::LampPost));
}

ZELGrobj* ZELLampPost::Clone() const
{
    return new ZELLampPost(*this);
}

void ZELLampPost::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELLampPost::ModelTag() const
{
    return AccentKindOf(Accent::LampPost).modelTag;
}

bool ZELLampPost::IsPictureAccent() const
{
    return AccentKindOf(Accent::LampPost).picture;
}
