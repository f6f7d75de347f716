#include "ZELStairs.h"

#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// By TYPE: the name, and the plan fill and ground surface; 0 for a TYPE outside the list.
constexpr ZELTypedAreaGrobj::AreaMaterial StairsTypes[] = {
    {"Wood", 17}, {"Landscape Timber", 24}, {"Concrete", 2}, {"Brick", 1}, {"Stone and Gravel", 21},
};

constexpr ZELTypedAreaGrobj::TypeTable StairsTable = {int(std::size(StairsTypes)),
                                                      [](int type) { return StairsTypes[type]; }, 0};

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

const ZELTypedAreaGrobj::TypeTable& ZELStairs::Types() const
{
    return StairsTable;
}
