#include "ZELGarageDoor.h"

namespace {

constexpr std::int32_t GarageDoorLayer = 20;
constexpr ZELScalar GarageDoorThickness = 0.5f;
constexpr ZELScalar GarageDoorTop = 7.0f;
constexpr std::uint32_t GarageDoorBrush = 7;
constexpr std::uint32_t GarageDoorShading = 6;

} // namespace

ZELGarageDoor::ZELGarageDoor(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view)
    : ZELHouseAttachment(GarageDoorLayer, house, side, location, 8.0f, GarageDoorThickness, 0.0f, GarageDoorTop,
                         GarageDoorBrush, GarageDoorShading, view)
{
}

ZELGarageDoor::ZELGarageDoor(ZELHouse* house, std::uint32_t side, ZELScalar location, Window* view,
                             std::uint8_t style)
    : ZELHouseAttachment(GarageDoorLayer, house, side, location, 16.0f, GarageDoorThickness, 0.0f, GarageDoorTop,
                         GarageDoorBrush, GarageDoorShading, view),
      mStyle(style)
{
}

const char* ZELGarageDoor::TypeName() const
{
    return "Garage Door";
}

ZELHouseAttachment* ZELGarageDoor::CloneForHouse(ZELHouse* newHouse) const
{
    return new ZELGarageDoor(*this, newHouse);
}

const char* ZELGarageDoor::ModelTag() const
{
    return mStyle == 0 ? "grgdr1_d" : "grgdr2_d";
}
