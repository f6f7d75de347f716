#include "ZELLawn.h"

#include "ZELHowToSink.h"

ZELLawn::ZELLawn(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.012f, 0, 1, corner1, corner2, ZELVector2(20, 10), view, false)
{
}

const char* ZELLawn::TypeName() const
{
    return "Lawn";
}

std::string ZELLawn::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELLawn::Clone() const
{
    return new ZELLawn(*this);
}

void ZELLawn::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Planting a Lawn", "planting_a_lawn");
    sink->AddGuideTopic("Choosing a Lawn Grass", "choosing_a_lawn_grass");
    sink->AddHelpTopic("Help", 5200);
}

int ZELLawn::BrushIndex() const
{
    return 10;
}
