#include "ZELEdging.h"

#include "ZELEstimateSink.h"
#include "ZELHowToSink.h"

#include <iterator>

namespace {

// By TYPE: the name, plan pen, surface look of the 3D edging and the width the estimate assumes in
// feet; a TYPE outside the list has a cyan pen.
constexpr ZELWallGrobj::Construction EdgingTypes[] = {
    {"Wood", ColorName::Brown, 88, 4.0f / 12.0f},
    {"Concrete", ColorName::LightGray, 2, 7.0f / 12.0f},
    {"Brick", ColorName::Red, 38, 8.0f / 12.0f},
    {"Stone", ColorName::Gray, 15, 8.0f / 12.0f},
};

constexpr ZELWallGrobj::TypeTable EdgingTable = {int(std::size(EdgingTypes)),
                                                 [](int type) { return EdgingTypes[type]; }, ColorName::Cyan};

using W = ZELWallGrobj::When;
using M = ZELWallGrobj::Measure;
constexpr int EdgingNote = ZELWallGrobj::NoMaterial;
constexpr const char* EdgingForms = "Note: The materials used for forms may vary depending on layout.";
constexpr const char* EdgingEightInches =
    "Note: List below assumes a 8'' wide edging even though you specified a different width.";

// Each construction's notes and materials in order; M::Length quantities count t = the run's
// length in tens of feet, the wood's M::Modules ones n timbers of 10 ft.
constexpr ZELWallGrobj::EstimateLine EdgingLines[] = {
    {0, W::PartModules, "Note: Program uses multiples of 10' in estimate and rounds up to the next multiple.",
     EdgingNote, 0, 0, M::One, nullptr, 0},
    {0, W::PartModules, "Note: This approximation is used separately for each segment of the object.", EdgingNote, 0,
     0, M::One, nullptr, 0},
    {0, W::OtherWidth, "Note: List below assumes a 4'' wide edging even though you specified a different width.",
     EdgingNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, "Note: Use of redwood will increase lumber cost by 50%.", EdgingNote, 0, 0, M::One, nullptr, 0},
    {0, W::Always, nullptr, 1, 1, 0, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 17, 5, 0, M::Modules, nullptr, 0},
    {0, W::Always, nullptr, 66, 0.2857142857142857, 0, M::Modules, nullptr, 0.5},

    {1, W::OtherWidth, "Note: List below assumes a 7'' wide edging even though you specified a different width.",
     EdgingNote, 0, 0, M::One, nullptr, 0},
    {1, W::Always, EdgingForms, EdgingNote, 0, 0, M::One, nullptr, 0},
    {1, W::Always, nullptr, 105, 2, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 80, 1, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 78, 3, 0, M::Length, " (support rebar)", 0},
    {1, W::Always, nullptr, 110, 0.0512962962962963, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 55, 2, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 18, 12, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 66, 1, 0, M::Length, nullptr, 0},
    {1, W::Always, nullptr, 84, 1, 0, M::One, nullptr, 0},

    {2, W::OtherWidth, EdgingEightInches, EdgingNote, 0, 0, M::One, nullptr, 0},
    {2, W::Always, EdgingForms, EdgingNote, 0, 0, M::One, nullptr, 0},
    {2, W::Always, nullptr, 115, 30, 0, M::Length, nullptr, 1},
    {2, W::Always, nullptr, 111, 1, 0, M::Length, nullptr, 0},
    {2, W::Always, nullptr, 105, 3, 0, M::Length, nullptr, 0},
    {2, W::Always, nullptr, 80, 1, 0, M::Length, nullptr, 0},
    {2, W::Always, nullptr, 78, 3, 0, M::Length, " (support rebar)", 0},
    {2, W::Always, nullptr, 110, 0.0512962962962963, 0, M::Length, nullptr, 0},
    {2, W::Always, nullptr, 55, 2, 0, M::Length, " (forms)", 0},
    {2, W::Always, nullptr, 18, 12, 0, M::Length, nullptr, 0},
    {2, W::Always, nullptr, 68, 1, 0, M::Length, nullptr, 0},

    {3, W::OtherWidth, EdgingEightInches, EdgingNote, 0, 0, M::One, nullptr, 0},
    {3, W::Always, "Note: The cost of stone will vary.", EdgingNote, 0, 0, M::One, nullptr, 0},
    {3, W::Always, nullptr, 133, 15, 0, M::Length, nullptr, 0},
};

// The wood edging is laid in timbers of 10 ft, counted whole per segment; the other lists count
// tens of feet of the run, not rounded. An edging's heading has no height, and its lists take any.
constexpr ZELWallGrobj::EstimateTable EdgingEstimate = {
    .lines = EdgingLines,
    .module = 10.0f,
    .lengthPerFoot = 0.1,
    .headingHasHeight = false,
};

} // namespace

ZELEdging::ZELEdging(const ZELVector2& start, const ZELVector2& stop, Window* view)
    : ZELWallGrobj(5, 1, start, stop, view, 0.25f, float(2.0 / 3.0))
{
    SetType(2);
}

const char* ZELEdging::TypeName() const
{
    return "Edging";
}

ZELGrobj* ZELEdging::Clone() const
{
    return new ZELEdging(*this);
}

void ZELEdging::AddHowToTopics(ZELHowToSink* sink)
{
    if (sink == nullptr)
        return;
    sink->AddGuideTopic("Edgings", "edgings");
    sink->AddHelpTopic("Help", 6300);
}

const ZELWallGrobj::TypeTable& ZELEdging::Types() const
{
    return EdgingTable;
}

const ZELWallGrobj::EstimateTable& ZELEdging::Estimate() const
{
    return EdgingEstimate;
}
