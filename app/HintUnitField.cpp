#include "HintUnitField.h"

#include "UnitText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct UnitPair
{
    FieldUnit imperial;
    FieldUnit metric;
    // Imperial units in one metric unit, at the program's metric factor.
    double imperialPerMetric;
};

constexpr UnitPair UnitPairs[] = {
    {FieldUnit::Inch, FieldUnit::Cm, HintUnitField::FeetPerMetre * 12.0 / 100.0},
    {FieldUnit::Foot, FieldUnit::M, HintUnitField::FeetPerMetre},
};

const UnitPair* PairOf(FieldUnit unit)
{
    for (const UnitPair& p : UnitPairs)
        if (p.imperial == unit || p.metric == unit)
            return &p;
    return nullptr;
}

// How a field's number is rounded when it is converted: a lower limit up and an upper limit down, so
// that no length the field takes lies outside the limits the layout gives in the other unit.
enum class Rounding
{
    Nearest,
    Up,
    Down,
};

// A field's whole number at `from` decimals in one unit as a whole number at `to` decimals in
// another, `factor` of the second in one of the first. The open ends of a field without limits stay.
// A hair of float noise is forgiven, so that a limit that converts to a step exactly stays on it.
int64_t ConvertNumber(int64_t value, int from, int to, double factor, Rounding rounding = Rounding::Nearest)
{
    constexpr int64_t Open = 0x7FFFFFFF;
    if (value >= Open || value <= -Open)
        return value;
    const double converted = double(value) * std::pow(10.0, to - from) * factor;
    constexpr double Noise = 1e-6;
    switch (rounding) {
    case Rounding::Up:
        return int64_t(std::ceil(converted - Noise));
    case Rounding::Down:
        return int64_t(std::floor(converted + Noise));
    case Rounding::Nearest:
        break;
    }
    return std::llround(converted);
}

} // namespace

HintUnitField::HintUnitField(Window* parent, WinBits style) : HintMetricField(parent, style)
{
    FollowUnitSetting();
}

HintUnitField::HintUnitField(Window* parent, const ResId& id) : HintMetricField(parent, id)
{
    // The toolkit draws the field itself, without a paint of ours; a dialog lives through one modal run
    // in which the setting cannot change, so following it now shows the right unit from the start.
    mLayoutUnit = GetUnit();
    mLayout = CurrentNumbers();
    FollowUnitSetting();
}

void HintUnitField::Paint(const Rectangle& area)
{
    FollowUnitSetting();
    HintMetricField::Paint(area);
}

void HintUnitField::FollowUnitSetting()
{
    // The same test as the length texts, so a field and the texts beside it never disagree.
    const bool metric = TheMetricFlag == 1;
    for (const UnitPair& p : UnitPairs) {
        const FieldUnit from = metric ? p.imperial : p.metric;
        if (GetUnit() == from) {
            const FieldUnit to = metric ? p.metric : p.imperial;
            SetUnit(to);
            ApplyNumbers(to);
            return;
        }
    }
}

void HintUnitField::SetMetricDecimals(int decimals)
{
    mMetricDecimals = decimals;
    ApplyNumbers(GetUnit());
}

HintUnitField::Numbers HintUnitField::CurrentNumbers() const
{
    return Numbers{GetDecimalDigits(), GetMin(), GetMax(), GetFirst(), GetLast(), GetSpinSize()};
}

void HintUnitField::ApplyNumbers(FieldUnit unit)
{
    const UnitPair* pair = PairOf(mLayoutUnit);
    if (pair == nullptr || PairOf(unit) != pair)
        return;
    Numbers n = mLayout;
    if (unit != mLayoutUnit) {
        const bool toMetric = unit == pair->metric;
        const double factor = toMetric ? 1.0 / pair->imperialPerMetric : pair->imperialPerMetric;
        n.decimals = toMetric ? std::max(mLayout.decimals, mMetricDecimals) : mLayout.decimals;
        // A length read in whole feet cut toward zero takes, below the foot above its greatest, every
        // length that cuts to that greatest.
        const int64_t upper = mWholeFeet ? n.max + 1 : n.max;
        const int64_t upperLast = mWholeFeet ? n.last + 1 : n.last;
        n.min = ConvertNumber(n.min, mLayout.decimals, n.decimals, factor, Rounding::Up);
        n.first = ConvertNumber(n.first, mLayout.decimals, n.decimals, factor, Rounding::Up);
        n.max = ConvertNumber(upper, mLayout.decimals, n.decimals, factor, Rounding::Down);
        n.last = ConvertNumber(upperLast, mLayout.decimals, n.decimals, factor, Rounding::Down);
        if (mWholeFeet) {
            // The foot above is itself refused.
            if (ConvertNumber(n.max, n.decimals, mLayout.decimals, 1.0 / factor, Rounding::Down) >= upper)
                --n.max;
            if (ConvertNumber(n.last, n.decimals, mLayout.decimals, 1.0 / factor, Rounding::Down) >= upperLast)
                --n.last;
        }
        n.spin = std::max<int64_t>(1, ConvertNumber(n.spin, mLayout.decimals, n.decimals, factor));
    }
    // The number shown stays the number it was, at the new decimals.
    const double shown = FieldToValue(GetDecimalDigits(), long(NumericField::GetValue()));
    SetDecimalDigits(n.decimals);
    SetMin(std::numeric_limits<int64_t>::min());
    SetMax(n.max);
    SetMin(n.min);
    SetFirst(n.first);
    SetLast(n.last);
    SetSpinSize(n.spin);
    SetValue(ValueToField(n.decimals, shown));
}

void HintUnitField::ReadInWholeFeet(int metricDecimals)
{
    mWholeFeet = true;
    SetMetricDecimals(metricDecimals);
}

std::int32_t HintUnitField::GetWholeFeet() const
{
    return std::int32_t(std::trunc(GetFeet()));
}

void HintUnitField::SetFeet(double feet)
{
    const double shown = TheMetricFlag == 1 ? feet / FeetPerMetre : feet;
    SetValue(ValueToField(GetDecimalDigits(), shown));
    mFeet = feet;
    mShown = NumericField::GetValue();
    mHasFeet = true;
}

double HintUnitField::GetFeet() const
{
    const int64_t n = NumericField::GetValue();
    if (mHasFeet && n == mShown)
        return mFeet;
    const double value = FieldToValue(GetDecimalDigits(), long(n));
    return TheMetricFlag == 1 ? value * FeetPerMetre : value;
}
