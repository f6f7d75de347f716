#include "PlantGrowth.h"

#include "PlantKindRules.h"
#include "ZELPlantRecord.h"

#include <algorithm>
#include <cmath>

float YearsToMaturity(const ZELPlantRecord& record)
{
    float years = record.defaultAge;
    if (record.column21Bits == 1)
        years = record.matureAge;
    else if (record.column21Bits == 2)
        years = (record.defaultAge + record.matureAge) * 0.5f;
    if (years == 0.0f)
        return 5.0f;
    if (!std::isfinite(years) || years < 0.0f)
        return 0.0f;
    return years;
}

float GrowthFraction(const ZELPlantRecord& record, float years)
{
    const float maturity = YearsToMaturity(record);
    if (maturity <= 0.0f)
        return 1.0f;
    const float f = years / maturity;
    // Written so that a years figure that is not a number gives no growth.
    if (!(f > 0.0f))
        return 0.0f;
    return std::min(f, 1.0f);
}

void SizeAtAge(int record, float age, float* width, float* height)
{
    const ZELPlantRecord& r = PlantRecordOrEmpty(record);
    const float f = GrowthFraction(r, age);
    *width = MatureWidthOf(r) * f;
    *height = MatureHeightOf(r) * f;
}

void GrowSize(int record, float years, float* width, float* height)
{
    GrowSize(PlantRecordOrEmpty(record), years, width, height);
}

void GrowSize(const ZELPlantRecord& record, float years, float* width, float* height)
{
    const float f = GrowthFraction(record, years);
    const float matureWidth = MatureWidthOf(record);
    const float matureHeight = MatureHeightOf(record);
    const float newWidth = std::min(*width + matureWidth * f, matureWidth);
    const float newHeight = std::min(*height + matureHeight * f, matureHeight);
    if (newWidth >= *width)
        *width = newWidth;
    if (newHeight >= *height)
        *height = newHeight;
}
