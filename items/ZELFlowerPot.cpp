#include "ZELFlowerPot.h"

const char* ZELFlowerPot::TypeName() const
{
    return AccentKindOf(Accent::FlowerPot).typeName;
}

bool ZELFlowerPot::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::FlowerPot));
}

ZELGrobj* ZELFlowerPot::Clone() const
{
    return new ZELFlowerPot(*this);
}

void ZELFlowerPot::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELFlowerPot::ModelTag() const
{
    return AccentKindOf(Accent::FlowerPot).modelTag;
}

bool ZELFlowerPot::IsPictureAccent() const
{
    return AccentKindOf(Accent::FlowerPot).picture;
}
