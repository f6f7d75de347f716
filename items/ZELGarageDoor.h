#pragma once

#include "ZELHouseAttachment.h"

// A garage door on a house or garage wall: the single door 8 ft wide (style 0), the double 16 ft.
// The design file does not hold the style, so a door read back is a single one of its own width.
class ZELGarageDoor : public ZELHouseAttachment
{
public:
    // The single door.
    ZELGarageDoor(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view);
    // The double door, of the given style.
    ZELGarageDoor(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view, std::uint8_t style);
    // The reader's.
    explicit ZELGarageDoor(ZELHouse* house) : ZELHouseAttachment(house) {}

    const char* TypeName() const override;
    ZELHouseAttachment* CloneForHouse(ZELHouse* newHouse) const override;
    // The single or the double door's model, by the style at each call.
    const char* ModelTag() const override;

    std::uint8_t GetStyle() const { return mStyle; }

protected:
    ZELGarageDoor(const ZELGarageDoor& other, ZELHouse* newHouse)
        : ZELHouseAttachment(other, newHouse), mStyle(other.mStyle)
    {
    }

private:
    std::uint8_t mStyle = 0;
};
