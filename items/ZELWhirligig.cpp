#include "ZELWhirligig.h"

const char* ZELWhirligig::TypeName() const
{
    return AccentKindOf(Accent::Whirligig).typeName;
}

bool ZELWhirligig::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Whirligig));
}

ZELGrobj* ZELWhirligig::Clone() const
{
    return new ZELWhirligig(*this);
}

void ZELWhirligig::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELWhirligig::ModelTag() const
{
    return AccentKindOf(Accent::Whirligig).modelTag;
}

bool ZELWhirligig::IsPictureAccent() const
{
    return AccentKindOf(Accent::Whirligig).picture;
}
