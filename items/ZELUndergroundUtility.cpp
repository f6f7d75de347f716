#include "ZELUndergroundUtility.h"

#include "ZELHowToSink.h"

const char* ZELUndergroundUtility::TypeName() const
{
    return "Underground Utility";
}

std::string ZELUndergroundUtility::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELUndergroundUtility::Clone() const
{
    return new ZELUndergroundUtility(*this);
}

void ZELUndergroundUtility::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Recording Underground Utilities", "recording_underground_utilities");
    sink->AddGuideTopic("Marking Easements and Utility Lines", "marking_easements_and_utility_lines");
    sink->AddHelpTopic("Help", 6300);
}

Pen ZELUndergroundUtility::LinePen() const
{
    return Pen(Color(ColorName::Green), 0, PenStyle::Solid);
}
