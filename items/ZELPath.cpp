#include "ZELPath.h"

#include "ItemInspectors.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// By TYPE: the name, and the plan fill and ground surface; 0 for a TYPE outside the list.
constexpr ZELTypedAreaGrobj::AreaMaterial PathTypes[] = {
    {"Flagstone", 25},
    {"Concrete", 2},
    {"Brick", 1},
    {"Gravel", 21},
};

constexpr ZELTypedAreaGrobj::TypeTable PathTable = {int(std::size(PathTypes)),
                                                    [](int type) { return PathTypes[type]; }, 0};

using PathLine = ZELTypedAreaGrobj::EstimateLine;
using PM = ZELTypedAreaGrobj::Measure;
constexpr int AnyPath = ZELTypedAreaGrobj::AnyType;
constexpr int PathNote = ZELTypedAreaGrobj::NoMaterial;

// The entry of each material, in order: a for the area measure (A / 150), p for the perimeter
// measure (P / 62), A for the area itself.
constexpr PathLine PathEstimate[] = {
    {AnyPath, "Note: The materials used for forms may vary depending on layout.", PathNote, 0, PM::One, nullptr, false},

    {0, nullptr, 129, 1.5, PM::ScaledArea, nullptr, false},
    {0, nullptr, 110, 1.385, PM::ScaledArea, " (base 2\" layer)", false},
    {0, nullptr, 111, 4, PM::ScaledArea, nullptr, false},
    {0, nullptr, 56, 4, PM::ScaledPerimeter, " (forms)", false},
    {0, nullptr, 18, 24, PM::ScaledPerimeter, " (forms)", false},
    {0, nullptr, 68, 1, PM::ScaledPerimeter, nullptr, false},
    {0, nullptr, 134, 4, PM::ScaledArea, " (fill between stones)", false},

    {1, nullptr, 107, 2, PM::ScaledArea, " (slab)", false},
    {1, nullptr, 108, 1, PM::One, nullptr, false},
    {1, nullptr, 104, 1, PM::ScaledArea, " (base - 2\" layer)", false},
    {1, nullptr, 77, 150, PM::ScaledArea, " (reinforcement)", false},
    {1, nullptr, 78, 52, PM::ScaledArea, " (support mesh)", false},
    {1, nullptr, 56, 4, PM::ScaledPerimeter, " (forms)", false},
    {1, nullptr, 18, 32, PM::ScaledPerimeter, " (forms)", false},
    {1, nullptr, 53, 1, PM::One, " (screed)", false},
    {1, nullptr, 84, 1, PM::One, nullptr, false},
    {1, nullptr, 68, 1, PM::ScaledPerimeter, nullptr, false},
    {1, nullptr, 69, 1, PM::ScaledPerimeter, nullptr, false},

    {2, nullptr, 115, 700, PM::ScaledArea, nullptr, false},
    {2, nullptr, 110, 1.385, PM::ScaledArea, " (base 2\" layer)", false},
    {2, nullptr, 8, 4, PM::ScaledPerimeter, " (perimeter)", false},
    {2, nullptr, 52, 1, PM::One, " (screed board)", false},
    {2, nullptr, 17, 30, PM::ScaledPerimeter, nullptr, false},
    {2, nullptr, 66, 1, PM::ScaledPerimeter, nullptr, false},
    {2, nullptr, 67, 1, PM::ScaledPerimeter, nullptr, false},

    {3, nullptr, 102, 1.5, PM::ScaledArea, nullptr, false},
    {3, nullptr, 3, 4, PM::ScaledPerimeter, " (border)", false},
    {3, nullptr, 17, 24, PM::ScaledPerimeter, nullptr, false},
    {3, nullptr, 62, 1, PM::Area, nullptr, false},
    {3, nullptr, 66, 1, PM::ScaledPerimeter, nullptr, false},
};

} // namespace

ZELPath::ZELPath(const ZELVector2& corner1, const ZELVector2& corner2, Window* view)
    : ZELTypedAreaGrobj(0.2f, 8, corner1, corner2, ZELVector2(3, 12), view)
{
    SetType(2);
}

const char* ZELPath::TypeName() const
{
    return "Path";
}

ZELGrobj* ZELPath::Clone() const
{
    return new ZELPath(*this);
}

void ZELPath::AddMaterials(ZELEstimateSink* sink)
{
    const double area = GetArea().ToFloat();
    const double perimeter = GetPerimeter().ToFloat();
    AddEstimate(sink, AreaHeading(), PathEstimate, std::size(PathEstimate), area * 0.006666666666666667,
                perimeter * 0.016129032258064516);
}

void ZELPath::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Paths", "paths");
    sink->AddGuideTopic("How Big to Make It?", "how_big_to_make_it");
    sink->AddGuideTopic("How to Buy Materials", "how_to_buy_materials");
    sink->AddHelpTopic("Help", 6300);
}

void ZELPath::Inspect()
{
    OpenInspector(InspectorKind::ConstructionAreaNoHeight, *this);
}

const ZELTypedAreaGrobj::TypeTable& ZELPath::Types() const
{
    return PathTable;
}
