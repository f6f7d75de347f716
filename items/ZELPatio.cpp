#include "ZELPatio.h"

#include "ItemInspectors.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// By TYPE: the name, and the plan fill and ground surface; 0 for a TYPE outside the list.
constexpr ZELTypedAreaGrobj::AreaMaterial PatioTypes[] = {
    {"Concrete", 2},
    {"Brick", 1},
    {"Stone", 15},
};

constexpr ZELTypedAreaGrobj::TypeTable PatioTable = {int(std::size(PatioTypes)),
                                                     [](int type) { return PatioTypes[type]; }, 0};

using PatioLine = ZELTypedAreaGrobj::EstimateLine;
using M = ZELTypedAreaGrobj::Measure;
constexpr int PatioNote = ZELTypedAreaGrobj::NoMaterial;

// The entry of each material, in order: a for the area measure (A / 100), p for the perimeter
// measure (P / 40), A for the area itself.
constexpr PatioLine PatioEstimate[] = {
    {0, "Note: Consider using hand-mixed concrete if delivery of ready-mix is difficult.", PatioNote, 0, M::One, nullptr, false},
    {0, "Note: The materials used for forms may vary depending on layout.", PatioNote, 0, M::One, nullptr, false},
    {0, "Note: Footings may be need to be deeper in some conditions.", PatioNote, 0, M::One, nullptr, false},
    {0, "Note: Use form release compound if removing edging.", PatioNote, 0, M::One, nullptr, false},
    {0, nullptr, 107, 1.33, M::ScaledArea, " (slab - 5 sack, 3/4\" rock)", false},
    {0, nullptr, 108, 1, M::One, nullptr, false},
    {0, nullptr, 102, 0.75, M::ScaledArea, " (base - 2\" layer)", false},
    {0, nullptr, 77, 100, M::ScaledArea, " (reinforcement)", false},
    {0, nullptr, 78, 25, M::ScaledArea, " (support mesh)", false},
    {0, nullptr, 63, 1, M::Area, " (cure slab)", false},
    {0, nullptr, 7, 4, M::ScaledPerimeter, " (perimeter)", false},
    {0, nullptr, 56, 1, M::One, " (screed board)", false},
    {0, nullptr, 66, 1, M::ScaledPerimeter, nullptr, false},
    {0, nullptr, 67, 1, M::ScaledPerimeter, nullptr, false},
    {0, nullptr, 81, 2, M::ScaledPerimeter, " (18\" lengths to connect sections)", false},
    {0, nullptr, 18, 24, M::ScaledPerimeter, nullptr, false},

    {1, "Note: Cost of brick varies with quality & location.", PatioNote, 0, M::One, nullptr, false},
    {1, nullptr, 115, 450, M::ScaledArea, nullptr, true},
    {1, nullptr, 110, 0.5415162454873647, M::ScaledArea, " (base 2\" layer)", false},
    {1, nullptr, 111, 6, M::ScaledArea, nullptr, false},
    {1, nullptr, 7, 4, M::ScaledPerimeter, " (perimeter)", false},
    {1, nullptr, 56, 1, M::One, " (screed board)", false},
    {1, nullptr, 17, 24, M::ScaledPerimeter, nullptr, false},
    {1, nullptr, 66, 1, M::ScaledPerimeter, nullptr, false},
    {1, nullptr, 67, 1, M::ScaledPerimeter, nullptr, false},

    {2, "Note: Cost of stone varies with quality & location.", PatioNote, 0, M::One, nullptr, false},
    {2, "Note: The materials used for forms may vary depending on layout.", PatioNote, 0, M::One, nullptr, false},
    {2, "Note: Footings may be need to be deeper in some conditions.", PatioNote, 0, M::One, nullptr, false},
    {2, nullptr, 128, 104, M::ScaledArea, nullptr, false},
    {2, nullptr, 110, 0.5415162454873647, M::ScaledArea, " (base & between tiles)", false},
    {2, nullptr, 107, 1.5, M::ScaledPerimeter, " (footing)", false},
    {2, nullptr, 108, 1, M::One, nullptr, false},
    {2, nullptr, 81, 5, M::ScaledPerimeter, nullptr, false},
    {2, nullptr, 111, 2, M::ScaledArea, nullptr, false},
    {2, nullptr, 55, 4, M::ScaledPerimeter, " (form)", false},
    {2, nullptr, 84, 1, M::One, nullptr, false},
    {2, nullptr, 18, 24, M::ScaledPerimeter, nullptr, false},
    {2, nullptr, 68, 1, M::ScaledPerimeter, nullptr, false},
    {2, nullptr, 69, 1, M::ScaledPerimeter, nullptr, false},
};

} // namespace

ZELPatio::ZELPatio(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(0.2f, 8, corner1, corner2, ZELVector2(12, 8), view)
{
    SetType(0);
}

const char* ZELPatio::TypeName() const
{
    return "Patio";
}

ZELGrobj* ZELPatio::Clone() const
{
    return new ZELPatio(*this);
}

void ZELPatio::AddMaterials(ZELEstimateSink* sink)
{
    const double area = GetArea().ToFloat();
    const double perimeter = GetPerimeter().ToFloat();
    AddEstimate(sink, AreaHeading(), PatioEstimate, std::size(PatioEstimate), area * 0.01, perimeter * 0.025);
}

void ZELPatio::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Patios", "patios");
    sink->AddGuideTopic("How Big to Make It?", "how_big_to_make_it");
    sink->AddGuideTopic("How to Buy Materials", "how_to_buy_materials");
    sink->AddHelpTopic("Help", 6300);
}

void ZELPatio::Inspect()
{
    OpenInspector(InspectorKind::ConstructionAreaNoHeight, *this);
}

const ZELTypedAreaGrobj::TypeTable& ZELPatio::Types() const
{
    return PatioTable;
}
