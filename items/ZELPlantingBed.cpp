#include "ZELPlantingBed.h"

#include "ZELHowToSink.h"

ZELPlantingBed::ZELPlantingBed(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELAreaGrobj(0.02f, 2, 1, corner1, corner2, ZELVector2(10, 10), view, false)
{
}

const char* ZELPlantingBed::TypeName() const
{
    return "Planting Bed";
}

std::string ZELPlantingBed::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELPlantingBed::Clone() const
{
    return new ZELPlantingBed(*this);
}

void ZELPlantingBed::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddHelpTopic("Help", 6300);
}

int ZELPlantingBed::BrushIndex() const
{
    return 22;
}
