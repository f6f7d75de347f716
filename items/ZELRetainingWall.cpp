#include "ZELRetainingWall.h"

#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// By TYPE: the name, plan pen, surface look of the 3D wall and the width the estimate assumes in
// feet; a TYPE outside the list has a light grey pen.
constexpr ZELWallGrobj::Construction RetainingWallTypes[] = {
    {"Wood", ColorName::Brown, 88, 7.25f / 12.0f},
    {"Brick Veneer", ColorName::Red, 38, 1.0f},
    {"Gravity-Stack Concrete", ColorName::LightGray, 23, 1.0f},
    {"Stone", ColorName::Gray, 72, 16.0f / 12.0f},
};

constexpr ZELWallGrobj::TypeTable RetainingWallTable = {int(std::size(RetainingWallTypes)),
                                                        [](int type) { return RetainingWallTypes[type]; },
                                                        ColorName::LightGray};

using W = ZELWallGrobj::When;
using M = ZELWallGrobj::Measure;
constexpr int RetainingWallNote = ZELWallGrobj::NoMaterial;
constexpr const char* RetainingWallMultiples =
    "Note: Program uses multiples of 8' in estimate and rounds up to the next multiple.";
constexpr const char* RetainingWallSegments = "Note: This approximation is used separately for each segment of the object.";
constexpr const char* RetainingWallForms = "Note: The materials used for forms may vary depending on layout.";

// Each construction's notes and materials in order; M::Modules quantities count n modules of 8 ft,
// the stone's M::Length ones a = an eighth of the run's length. The wood list words its rounding
// notes its own way.
constexpr ZELWallGrobj::EstimateLine RetainingWallLines[] = {
    {0, W::PartModules, "Note: Program uses multiples of 8' in calculation and rounds up to next multiple.",
     RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::PartModules, "Note: This is approximation is used separately for each segment of the object.",
     RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::OtherWidth, "Note: List below assumes a 7.25'' wide capped wall even though you specified a different width.",
     RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, nullptr, 18, 5, 0, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 0, 2, 1, M::Modules, " (post)", 0},
    {0, W::Always, nullptr, 13, 1, 0, M::Modules, " (cap)", 0},
    {0, W::Always, nullptr, 9, 6, 0, M::Modules, " (side)", 0},
    {0, W::Always, nullptr, 67, 2, 0, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 61, 8, 2, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 104, 0.5, 0, M::Modules, " (at drain pipe)", 0},
    {0, W::Always, nullptr, 62, 48, 12, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 105, 8, 0, M::Modules, " (post anchor)", 0},

    {1, W::PartModules, RetainingWallMultiples, RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {1, W::PartModules, RetainingWallSegments, RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {1, W::OtherWidth, "Note: List below assumes a 12'' wide wall even though you specified a different width.",
     RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {1, W::Always, "Note: Consider using ready mixed concrete for larger projects.", RetainingWallNote, 0, 0, M::One,
     nullptr, 0},
    {1, W::Always, "Note: Footings may need to be deeper in different conditions.", RetainingWallNote, 0, 0, M::One,
     nullptr, 0},
    {1, W::Always, RetainingWallForms, RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {1, W::Always, nullptr, 105, 3, 0, M::Modules, " (footing)", 0},
    {1, W::Always, nullptr, 99, 1, 0, M::Modules, " (footing)", 0},
    {1, W::Always, nullptr, 59, 2, 0, M::Modules, " (forms)", 0},
    {1, W::Always, nullptr, 18, 12, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 68, 1, 0, M::Modules, " (forms)", 0},
    {1, W::Always, nullptr, 69, 1, 0, M::Modules, " (forms)", 0},
    {1, W::Always, nullptr, 115, 210, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 111, 6, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 112, 12, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 121, 42, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 122, 6, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 120, 4, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 82, 4, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 113, 12, 0, M::Modules, " (fill cores)", 0},
    {1, W::Always, nullptr, 63, 32, 8, M::Modules, " (waterproof membrane)", 0},
    {1, W::Always, nullptr, 61, 8, 2, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 104, 0.5, 0, M::Modules, " (at drain pipe)", 0},
    {1, W::Always, nullptr, 79, 36, 0, M::Modules, nullptr, 0},
    {1, W::Always, nullptr, 62, 48, 12, M::Modules, nullptr, 0},

    {2, W::PartModules, RetainingWallMultiples, RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::PartModules, RetainingWallSegments, RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::OtherWidth, "Note: List below assumes 12'' wide blocks even though you specified a different width.",
     RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {2, W::Always, "Note: The estimated price is based upon the Allen Block system.", RetainingWallNote, 0, 0, M::One,
     nullptr, 0},
    {2, W::Always, nullptr, 100, 0.15, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 116, 24, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 118, 12, 0, M::One, nullptr, 0},
    {2, W::Always, nullptr, 117, 6, 0, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 76, 3, 0, M::Modules, " (fasten cap)", 0},
    {2, W::Always, nullptr, 61, 8, 2, M::Modules, nullptr, 0},
    {2, W::Always, nullptr, 104, 1, 0, M::Modules, " (backfill at wall & at drain pipe)", 0},
    {2, W::Always, nullptr, 62, 96, 24, M::Modules, nullptr, 0},

    {3, W::OtherWidth, "Note: List below assumes a 16'' wide wall at base even though you specified a different width.",
     RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {3, W::Always, "Note: The cost of stone may vary widely.", RetainingWallNote, 0, 0, M::One, nullptr, 0},
    {3, W::Always, nullptr, 131, 2, 0, M::Length, nullptr, 0},
    {3, W::Always, nullptr, 110, 0.2051851851851852, 0, M::Length, " (4\" layer)", 0},
};

// Modules of 8 ft, the stone list an eighth of the run's length, for a wall 3 ft high.
constexpr ZELWallGrobj::EstimateTable RetainingWallEstimate = {
    .lines = RetainingWallLines,
    .module = 8.0f,
    .lengthPerFoot = 0.125,
    .assumedHeight = 3.0f,
    .heightNote = "Note: List below assumes a 3' high wall even though you specified a different height.",
};

} // namespace

ZELRetainingWall::ZELRetainingWall(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(30, 1, start, stop, view, 3.0f, 1.0f)
{
    SetType(2);
}

const char* ZELRetainingWall::TypeName() const
{
    return "Retaining Wall";
}

ZELGrobj* ZELRetainingWall::Clone() const
{
    return new ZELRetainingWall(*this);
}

void ZELRetainingWall::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Retaining Walls", "retaining_walls");
    sink->AddGuideTopic("Landscaping Slopes", "landscaping_slopes");
    sink->AddGuideTopic("Does Your Yard Slope?", "does_your_yard_slope");
    sink->AddGuideTopic("Improving Drainage", "improving_drainage");
    sink->AddGuideTopic("Working with Pros", "working_with_pros");
    sink->AddGuideTopic("Rough Grading", "rough_grading");
    sink->AddHelpTopic("Help", 6300);
}

const ZELWallGrobj::TypeTable& ZELRetainingWall::Types() const
{
    return RetainingWallTable;
}

const ZELWallGrobj::EstimateTable& ZELRetainingWall::Estimate() const
{
    return RetainingWallEstimate;
}
