#include "ZELOverheadUtility.h"

const char* ZELOverheadUtility::TypeName() const
{
    return "Overhead Utility";
}

std::string ZELOverheadUtility::DisplayName() const
{
    return TypeName();
}

ZELGrobj* ZELOverheadUtility::Clone() const
{
    return new ZELOverheadUtility(*this);
}
