#pragma once

#include "ZELUtilityGrobj.h"

// The utility line "Underground Utility": underground pipes or cables, a solid green line on the
// plan.
class ZELUndergroundUtility : public ZELUtilityGrobj
{
public:
    ZELUndergroundUtility(const ZELVector2& start, const ZELVector2& stop, Window* view) : ZELUtilityGrobj(start, stop, view) {}
    ZELUndergroundUtility() = default;
    ZELUndergroundUtility(const ZELUndergroundUtility& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
    void AddHowToTopics(ZELHowToSink* sink) override;
    Pen LinePen() const override;
};
