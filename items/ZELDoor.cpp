#include "ZELDoor.h"

ZELDoor::ZELDoor(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view)
    : ZELHouseAttachment(21, house, side, location, 3.0f, 0.5f, 0.0f, 6.667f, 5, 4, view)
{}

const char* ZELDoor::TypeName() const
{
    return "Door";
}

ZELHouseAttachment* ZELDoor::CloneForHouse(ZELHouse* newHouse) const
{
    return new ZELDoor(*this, newHouse);
}

const char* ZELDoor::ModelTag() const
{
    return "door";
}
