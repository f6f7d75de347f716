#include "ZELSculpture.h"

const char* ZELSculpture::TypeName() const
{
    return AccentKindOf(Accent::Sculpture).typeName;
}

bool ZELSculpture::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Sculpture));
}

ZELGrobj* ZELSculpture::Clone() const
{
    return new ZELSculpture(*this);
}

void ZELSculpture::AddHowToTopics(ZELHowToSink* sink)
{
    AddAccentHelp(sink);
}

const char* ZELSculpture::ModelTag() const
{
    return AccentKindOf(Accent::Sculpture).modelTag;
}

bool ZELSculpture::IsPictureAccent() const
{
    return AccentKindOf(Accent::Sculpture).picture;
}
