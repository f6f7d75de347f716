#include "ZELGazebo.h"

#include "ZELHowToSink.h"

const char* ZELGazebo::TypeName() const
{
    return AccentKindOf(Accent::Gazebo).typeName;
}

bool ZELGazebo::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::Gazebo));
}

ZELGrobj* ZELGazebo::Clone() const
{
    return new ZELGazebo(*this);
}

void ZELGazebo::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddGuideTopic("Using Sun and Shade", "using_sun_and_shade");
    AddAccentHelp(sink);
}

const char* ZELGazebo::ModelTag() const
{
    return AccentKindOf(Accent::Gazebo).modelTag;
}

bool ZELGazebo::IsPictureAccent() const
{
    return AccentKindOf(Accent::Gazebo).picture;
}
