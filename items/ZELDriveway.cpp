#include "ZELDriveway.h"

#include "ZELHowToSink.h"

ZELDriveway::ZELDriveway(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.011f, 7, 1, corner1, corner2, ZELVector2(8, 12), view, false)
{
}

const char* ZELDriveway::TypeName() const
{
    return "Driveway";
}

std::string ZELDriveway::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELDriveway::Clone() const
{
    return new ZELDriveway(*this);
}

void ZELDriveway::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Breaking Up Concrete", "breaking_up_concrete");
    sink->AddHelpTopic("Help", 5100);
}

int ZELDriveway::BrushIndex() const
{
    return 2;
}
