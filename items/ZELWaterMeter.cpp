#include "ZELWaterMeter.h"

#include "ZELHowToSink.h"

const char* ZELWaterMeter::TypeName() const
{
    return AccentKindOf(Accent::WaterMeter).typeName;
}

bool ZELWaterMeter::ReadRecord(std::istream& in)
{
    return ReadAccentRecord(in, AccentKindOf(Accent::WaterMeter));
}

ZELGrobj* ZELWaterMeter::Clone() const
{
    return new ZELWaterMeter(*this);
}

void ZELWaterMeter::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink != nullptr)
        sink->AddGuideTopic("Recording Underground Utilities", "recording_underground_utilities");
    AddAccentHelp(sink);
}

const char* ZELWaterMeter::ModelTag() const
{
    return AccentKindOf(Accent::WaterMeter).modelTag;
}

bool ZELWaterMeter::IsPictureAccent() const
{
    return AccentKindOf(Accent::WaterMeter).picture;
}
