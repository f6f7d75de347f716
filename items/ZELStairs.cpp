#include "ZELStairs.h"

#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// The materials of the list, by TYPE.
constexpr const char* StairsTypeNames[] = {
    "Wood",
    "Landscape Timber",
    "Concrete",
    "Brick",
    "Stone and Gravel",
};

// The fill and ground surface of each.
constexpr int StairsBrushes[] = {17, 24, 2, 1, 21};

} // namespace

ZELStairs::ZELStairs(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(0.2f, 8, corner1, corner2, ZELVector2(3, 5), view)
{
    SetType(0);
}

const char* ZELStairs::TypeName() const
{
    return "Stairs";
}

ZELGrobj* ZELStairs::Clone() const
{
    return new ZELStairs(*this);
}

void ZELStairs::AddMaterials(ZELEstimateSink* sink)
{
    if (sink == nullptr)
        return;
    sink->BeginItem(GetTypeName(GetType()) + " " + TypeName(), this);
    sink->AddNote("Sorry - Itemization of stair materials are not supported.");
    sink->AddNote("Please refer to the How-To Guide Step-By-Step instructions.");
    sink->EndItem();
}

void ZELStairs::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Stairs", "stairs");
    sink->AddHelpTopic("Help", 6300);
}

int ZELStairs::BrushIndex() const
{
    const int type = GetType();
    return type >= 0 && type < GetTypeCount() ? StairsBrushes[type] : 0;
}

int ZELStairs::GetTypeCount() const
{
    return int(std::size(StairsTypeNames));
}

std::string ZELStairs::GetTypeName(int index) const
{
    return index >= 0 && index < GetTypeCount() ? StairsTypeNames[index] : "*Bad Type*";
}
