#pragma once

#include "ZELUtilityGrobj.h"

// The utility line "Underground Utility": underground pipes or cables.
class ZELUndergroundUtility : public ZELUtilityGrobj
{
public:
    ZELUndergroundUtility(const ZELVector2& start, const ZELVector2& stop, Window* view) : ZELUtilityGrobj(start, stop, view) {}
    ZELUndergroundUtility() = default;
    ZELUndergroundUtility(const ZELUndergroundUtility& other) = default;

    const char* TypeName() const override;
    std::string DisplayName() const override;
    ZELGrobj* Clone() const override;
};
