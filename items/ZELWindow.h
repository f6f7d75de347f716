#pragma once

#include "ZELHouseAttachment.h"

// A window on a house wall, in the house's trim look; a second-storey one stands 11.66 ft higher.
class ZELWindow : public ZELHouseAttachment
{
public:
    ZELWindow(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view, bool secondStorey);
    // The reader's.
    explicit ZELWindow(ZELHouse* house) : ZELHouseAttachment(house) {}

    const char* TypeName() const override;
    ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const override;
    const char* ModelTag() const override;

    static constexpr float SecondStoreyHeight = 11.66f;

protected:
    ZELWindow(const ZELWindow& other, ZELHouse* newHouse) : ZELHouseAttachment(other, newHouse) {}
};
