#include "ZELOverheadUtility.h"

#include "ZELHowToSink.h"

const char* ZELOverheadUtility::TypeName() const
{
    return "Overhead Utility";
}

std::string ZELOverheadUtility::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELOverheadUtility::Clone() const
{
    return new ZELOverheadUtility(*this);
}

void ZELOverheadUtility::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Marking Easements and Utility Lines", "marking_easements_and_utility_lines");
    sink->AddHelpTopic("Help", 6300);
}

Pen ZELOverheadUtility::LinePen() const
{
    return Pen(Color(ColorName::LightBlue), 0, PenStyle::DashDot);
}
