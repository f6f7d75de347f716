#include "HintUnitField.h"

#include "UnitText.h"

namespace {

struct UnitPair
{
    FieldUnit imperial;
    FieldUnit metric;
};

constexpr UnitPair UnitPairs[] = {
    {FieldUnit::Inch, FieldUnit::Cm},
    {FieldUnit::Foot, FieldUnit::M},
};

} // namespace

HintUnitField::HintUnitField(Window* parent, WinBits style) : HintMetricField(parent, style)
{
    SetStrict(true);
    FollowUnitSetting();
}

HintUnitField::HintUnitField(Window* parent, const ResId& id) : HintMetricField(parent, id)
{
    // The toolkit draws the field itself, without a paint of ours; a dialog lives through one modal run
    // in which the setting cannot change, so following it now shows the right unit from the start.
    SetStrict(true);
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
            SetUnit(metric ? p.metric : p.imperial);
            return;
        }
    }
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
