#include "ZELPlasticTable.h"

const char* ZELPlasticTable::TypeName() const
{
    return AccentKindOf(Accent::PlasticTable).typeName;
}

bool ZELPlasticTable::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::PlasticTable));
}

ZELGrobj* ZELPlasticTable::Clone() const
{
    return new ZELPlasticTable(*this);
}

void ZELPlasticTable::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELPlasticTable::ModelTag() const
{
    return AccentKindOf(Accent::PlasticTable).modelTag;
}

bool ZELPlasticTable::IsPictureAccent() const
{
    return AccentKindOf(Accent::PlasticTable).picture;
}
