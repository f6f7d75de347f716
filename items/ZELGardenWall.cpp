#include "ZELGardenWall.h"

#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// By TYPE: the name, plan pen, surface look of the 3D wall and the width the estimate assumes in
// feet; a TYPE outside the list has a light red pen.
constexpr ZELWallGrobj::Construction GardenWallTypes[] = {
    {"Brick", ColorName::Red, 38, 4.0f / 12.0f},
    {"Stone", ColorName::Gray, 72, 16.0f / 12.0f},
    {"Concrete Block", ColorName::LightGray, 23, 8.0f / 12.0f},
};

constexpr ZELWallGrobj::TypeTable GardenWallTable = {
    int(std::size(GardenWallTypes)), [](int type) { return GardenWallTypes[type]; }, ColorName::LightRed};

using W = ZELWallGrobj::When;
using M = ZELWallGrobj::Measure;
constexpr int GardenWallNote = ZELWallGrobj::NoMaterial;
constexpr const char* GardenWallMultiples =
    "Note: Program uses multiples of 10' in estimate and rounds up to the next multiple.";
constexpr const char* GardenWallSegments = "Note: This approximation is used separately for each segment of the object.";
constexpr const char* GardenWallForms = "Note: The materials used for forms may vary depending on layout.";
constexpr const char* GardenWallFootings = "Note: Footings may need to be deeper in different conditions.";

// Each construction's notes and materials in order; M::Modules quantities count n modules of 10 ft,
// the stone's M::Length ones a = a tenth of the run's length.
constexpr ZELWallGrobj::EstimateLine GardenWallLines[] = {
    {0, W::PartModules, GardenWallMultiples, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::PartModules, GardenWallSegments, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::OtherWidth,
     "Note: List below assumes a 4'' wide wall with 12'' pilasters  even though you specified a different width.",
     GardenWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, "Note: Consider using ready mixed concrete.", GardenWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, GardenWallFootings, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, GardenWallForms, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, nullptr, 115, 60, 60, M::Modules, " (pilasters)", 0},
    {0, W::Always, nullptr, 115, 150, 0, M::Modules, " (wall)", 0},
    {0, W::Always, nullptr, 127, 1, 1, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 111, 5, 1, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 79, 20, 0, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 81, 1, 1, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 100, 0.15, 0, M::Modules, " (leveling)", 0},
    {0, W::Always, nullptr, 105, 10, 2, M::Modules, " (footing)", 0},
    {0, W::Always, nullptr, 57, 4, 0, M::Modules, " (forms)", 0},
    {0, W::Always, nullptr, 18, 25, 0, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 68, 1, 0, M::Modules, nullptr, 0},

    {1, W::OtherWidth, "Note: List below assumes a 16'' wide wall at base even though you specified a different width.",
     GardenWallNote, 0, 0, M::One, nullptr, 0},
    {1, W::Always, "Note: The cost of stone may vary widely.", GardenWallNote, 0, 0, M::One, nullptr, 0},
    {1, W::Always, nullptr, 131, 1.5, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 110, 1.385, 0, M::Length, " (mortar & levelling)", 0},
    {1, W::Always, nullptr, 106, 4, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 114, 4, 0, M::Length, nullptr, 0},

    {2, W::PartModules, GardenWallMultiples, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::PartModules, GardenWallSegments, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::OtherWidth, "Note: List below assumes a 8'' wide wall even though you specified a different width.",
     GardenWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::Always, "Note: The estimated price is based upon the Allen Block system.", GardenWallNote, 0, 0, M::One,
     nullptr, 0},
    {2, W::Always, GardenWallForms, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::Always, GardenWallFootings, GardenWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::Always, nullptr, 123, 28, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 125, 4, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 126, 8, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 111, 2, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 107, 1, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 108, 1, 0, M::One, nullptr, 0},
    {2, W::Always, nullptr, 81, 4, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 100, 0.5, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 59, 1, 0, M::Modules, " (footing form)", 0},
    {2, W::Always, nullptr, 113, 12, 0, M::Modules, " (fill cores)", 0},
    {2, W::Always, nullptr, 18, 25, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 68, 1, 0, M::Modules, nullptr, 0},
};

// Modules of 10 ft, the stone list a tenth of the run's length, for a wall 3 ft high.
constexpr ZELWallGrobj::EstimateTable GardenWallEstimate = {
    .lines = GardenWallLines,
    .module = 10.0f,
    .lengthPerFoot = 0.1,
    .assumedHeight = 3.0f,
    .heightNote = "Note: List below assumes a 3' high wall even though you specified a different height.",
};

} // namespace

ZELGardenWall::ZELGardenWall(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(31, 1, start, stop, view, 3.0f, 1.0f)
{
    SetType(0);
}

const char* ZELGardenWall::TypeName() const
{
    return "Garden Wall";
}

ZELGrobj* ZELGardenWall::Clone() const
{
    return new ZELGardenWall(*this);
}

void ZELGardenWall::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Garden Walls", "garden_walls");
    sink->AddGuideTopic("Buffering Noise", "buffering_noise");
    sink->AddHelpTopic("Help", 6300);
}

const ZELWallGrobj::TypeTable& ZELGardenWall::Types() const
{
    return GardenWallTable;
}

const ZELWallGrobj::EstimateTable& ZELGardenWall::Estimate() const
{
    return GardenWallEstimate;
}
