#include "ZELUndergroundUtility.h"

const char* ZELUndergroundUtility::TypeName() const
{
    return "Underground Utility";
}

std::string ZELUndergroundUtility::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELUndergroundUtility::Clone() const
{
    return new ZELUndergroundUtility(*this);
}
