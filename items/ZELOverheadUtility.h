#pragma once

#include "ZELUtilityGrobj.h"

// The utility line "Overhead Utility": overhead wires, a light blue dash-dot line on the plan.
class ZELOverheadUtility : public ZELUtilityGrobj
{
public:
    ZELOverheadUtility(const ZELVector2& start, const ZELVector2& stop, Window* view) : ZELUtilityGrobj(start, stop, view) {}
    ZELOverheadUtility() = default;
    ZELOverheadUtility(const ZELOverheadUtility& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    Pen LinePen() const override;
};
