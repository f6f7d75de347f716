#include "ZELMetalTable.h"

const char* ZELMetalTable::TypeName() const
{
    return AccentKindOf(Accent::MetalTable).typeName;
}

bool ZELMetalTable::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::MetalTable));
}

ZELGrobj* ZELMetalTable::Clone() const
{
    return new ZELMetalTable(*this);
}

void ZELMetalTable::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELMetalTable::ModelTag() const
{
    return AccentKindOf(Accent::MetalTable).modelTag;
}

bool ZELMetalTable::IsPictureAccent() const
{
    return AccentKindOf(Accent::MetalTable).picture;
}
