#pragma once

#include "ZELHouseAttachment.h"

// A door on a house wall, in the house's trim look.
class ZELDoor : public ZELHouseAttachment
{
public:
    ZELDoor(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view);
    // The reader's.
    explicit ZELDoor(ZELHouse* house) : ZELHouseAttachment(house) {}

    const char* TypeName() const override;
    ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const override;
    const char* ModelTag() const override;

protected:
    ZELDoor(const ZELDoor& other, ZELHouse* newHouse) : ZELHouseAttachment(other, newHouse) {}
};
