#include "ZELPavement.h"

#include "ZELHowToSink.h"

ZELPavement::ZELPavement(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.011f, 6, 1, corner1, corner2, ZELVector2(20, 3), view, false)
{
}

const char* ZELPavement::TypeName() const
{
    return "Pavement";
}

std::string ZELPavement::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELPavement::Clone() const
{
    return new ZELPavement(*this);
}

void ZELPavement::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Breaking Up Concrete", "breaking_up_concrete");
    sink->AddHelpTopic("Help", 5100);
}

int ZELPavement::BrushIndex() const
{
    return 2;
}
