#include "ZELSteps.h"

#include <cmath>

namespace {

// The part sizes of the two styles that SetStyle sets.
struct StepsStyleSizes
{
    short style;
    ZELVector3 tread;
    ZELVector3 skirtBoard;
    ZELVector3 treadOverhang;
    ZELVector3 baluster;
    ZELVector3 rail;
};

const StepsStyleSizes StepsStyles[] = {
    {ZELSteps::Traditional, {0, 0.0833333f, 0}, {0, 0, 0}, {0.0833333f, 0.0833333f, 0.0833333f},
     {0.125f, 3.0f, 0.125f}, {0.2083333f, 0.125f, 0}},
    {ZELSteps::Modern, {0, 0.125f, 0}, {0.0833333f, 0.6666667f, 0}, {0, 0, 0}, {0.125f, 3.0f, 0.125f},
     {0.125f, 0.125f, 0}},
};

constexpr std::uint8_t CementLook = 2;
constexpr std::uint8_t BlackLook = 119;

} // namespace

ZELSteps::ZELSteps(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view)
    : ZELHouseAttachment(19, house, side, location, 3.0f, 3.0f, 0.0f, 2.0f, 16, 14, view)
{
    SetDefaults();
}

ZELSteps::ZELSteps(ZELHouse* house) : ZELHouseAttachment(house)
{
    SetDefaults();
}

ZELSteps::ZELSteps(const ZELSteps& other, ZELHouse* newHouse)
    : ZELHouseAttachment(other, newHouse), mStyle(other.mStyle), mTreadSize(other.mTreadSize),
      mSkirtBoardSize(other.mSkirtBoardSize), mTreadOverhang(other.mTreadOverhang),
      mBalusterSize(other.mBalusterSize), mRailSize(other.mRailSize), mSpareSizeA(other.mSpareSizeA),
      mSpareSizeB(other.mSpareSizeB), mTreadLook(other.mTreadLook), mBalusterLook(other.mBalusterLook),
      mSupportLook(other.mSupportLook), mRailLook(other.mRailLook), mLeftBalusters(other.mLeftBalusters),
      mRightBalusters(other.mRightBalusters), mLeftRail(other.mLeftRail), mRightRail(other.mRightRail)
{
}

void ZELSteps::SetDefaults()
{
    SetStyle(Traditional);
    SetTreadTextureById(CementLook);
    SetBalusterTextureById(BlackLook);
    SetSupportTextureById(CementLook);
    SetRailTextureById(BlackLook);
}

const char* ZELSteps::TypeName() const
{
    return "Steps";
}

ZELHouseAttachment* ZELSteps::CloneForHouse(ZELHouse* newHouse) const
{
    return new ZELSteps(*this, newHouse);
}

// The steps build their stair from parts and load no model.
const char* ZELSteps::ModelTag() const
{
    return "invalid";
}

bool ZELSteps::SetStyle(short style)
{
    if (style == 2)
        return true;
    for (const StepsStyleSizes& s : StepsStyles) {
        if (s.style != style)
            continue;
        mStyle = style;
        SetTreadSize(s.tread);
        SetSkirtBoardSize(s.skirtBoard);
        SetTreadOverhang(s.treadOverhang);
        SetBalusterSize(s.baluster);
        SetRailSize(s.rail);
        SetSpareSizeA(ZELVector3());
        SetSpareSizeB(ZELVector3());
        return true;
    }
    return false;
}

bool ZELSteps::StairRiserCount(const ZELRect2& flight, short* count, float* treadRun, float* riserHeight) const
{
    const float rise = ToFloat(flight.Height());
    const float run = ToFloat(flight.Width());
    const double inches = double(12.0f * rise + 0.5f);
    const short n = short(std::trunc(float(inches * (1.0 / 7.0) - 1.0)));
    const bool any = n > 0;
    if (count != nullptr)
        *count = any ? n : short(0);
    if (treadRun != nullptr)
        *treadRun = any ? run / float(n) : 0.0f;
    if (riserHeight != nullptr)
        *riserHeight = any ? rise / float(n) : 0.0f;
    return any;
}

bool ZELSteps::ModernBalusterSpacing(const ZELRect2& flight, int* count, float* spacing) const
{
    const float run = ToFloat(flight.Width());
    const int m = int(std::trunc((double(run) - 0.75 + 0.5) * 3.0303029098896115));
    const bool any = m > 0;
    if (count != nullptr)
        *count = any ? m : 0;
    if (spacing != nullptr)
        *spacing = any ? (run - 0.75f) / float(m) : 0.0f;
    return any;
}

bool ZELSteps::BalustersPerTread(const ZELRect2& flight, int* count, float* spacing) const
{
    float treadRun = 0.0f;
    const bool any = StairRiserCount(flight, nullptr, &treadRun, nullptr);
    int c = any ? int(std::trunc(3.0f * treadRun + 0.5f)) : 0;
    if (any && c <= 1)
        c = 1;
    if (count != nullptr)
        *count = c;
    if (spacing != nullptr)
        *spacing = any ? treadRun / float(c) : 0.0f;
    return any;
}
