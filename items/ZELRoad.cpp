#include "ZELRoad.h"

#include "ZELHowToSink.h"

ZELRoad::ZELRoad(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.01f, 8, 1, corner1, corner2, ZELVector2(20, 10), view, false)
{
}

const char* ZELRoad::TypeName() const
{
    return "Road";
}

std::string ZELRoad::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELRoad::Clone() const
{
    return new ZELRoad(*this);
}

void ZELRoad::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Buffering Noise", "buffering_noise");
    sink->AddHelpTopic("Help", 5100);
}

int ZELRoad::BrushIndex() const
{
    return 13;
}
