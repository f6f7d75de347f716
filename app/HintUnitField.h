#pragma once

#include "HintMetricField.h"

#include <cstdint>

// Every length field of the dialogs. Laid out in feet (or inches), it shows metres (or centimetres)
// while metric units are chosen, and back again when they are not; the value it holds is the business
// of the dialog that fills it.
class HintUnitField : public HintMetricField
{
public:
    HintUnitField(Window* parent, WinBits style = WB_BORDER | WB_TABSTOP | WB_SPIN);
    HintUnitField(Window* parent, const ResId& id);

    void Paint(const Rectangle& area) override;

    // Swaps the unit for the one the unit setting asks for: feet and metres, inches and centimetres.
    void FollowUnitSetting();

    // A length in feet, shown in the unit of the setting: metres while metric units are on, at
    // FeetPerMetre. Text the field cannot take leaves the length it was given.
    void SetFeet(double feet);
    // The length shown, in feet. While the number is the one SetFeet showed, the feet given come
    // back exactly: a dialog that writes back what changed writes nothing the user did not change,
    // even where the shown number is rounded or converted.
    double GetFeet() const;

    // The least decimals the field shows in metric units (its layout's decimals are the feet's).
    void SetMetricDecimals(int decimals);
    // A length read in whole feet, cut toward zero (GetWholeFeet), shown in metres at the decimals
    // given: the field then takes every metre length that cuts to a foot within its limits, so that
    // each whole foot between them can be typed in metres.
    void ReadInWholeFeet(int metricDecimals);
    std::int32_t GetWholeFeet() const;

    // The feet per metre of every length typed in metres.
    static constexpr double FeetPerMetre = 3.279;

private:
    // The limits, decimals and spin step of the field in one unit.
    struct Numbers
    {
        int decimals = 0;
        int64_t min = 0, max = 0, first = 0, last = 0, spin = 1;
    };
    Numbers CurrentNumbers() const;
    // The layout's numbers in the unit shown: a limit in feet is the same length in metres.
    void ApplyNumbers(FieldUnit unit);

    FieldUnit mLayoutUnit = FieldUnit::None;
    int mMetricDecimals = 0;
    bool mWholeFeet = false;
    Numbers mLayout;
    double mFeet = 0.0;
    int64_t mShown = 0;
    bool mHasFeet = false;
};
