// The house attachment tools: a press puts a window, door, steps, drainpipe or garage door on the
// nearest wall of the nearest house or garage, when one lies within 50 ft.
#include "InfoBox.h"
#include "ToolGestures.h"
#include "TopView.h"
#include "ZELHouseWalls.h"
#include "ZELObjectFactory.h"
#include "ZELSoundEffects.h"

#include <new>

namespace {

constexpr float AttachDistance = 50.0f;
constexpr const char* NoHouseCloseEnough = "No house is close enough to attach this item to.";

struct AttachmentTool
{
    std::uint16_t tool;
    const char* kind;
    const char* sound;
};

// In the order of their palette buttons. The window and garage door kinds tell their two tools
// apart by the id: the second-storey window (1877) and the single garage door (1766).
constexpr AttachmentTool AttachmentTools[] = {
    {1738, "ZELWindow", "window.wav"},     {1877, "ZELWindow", "window.wav"},
    {1739, "ZELDoor", "door.wav"},         {1768, "ZELSteps", "stairs.wav"},
    {1740, "ZELDrainpipe", "build.wav"},   {1878, "ZELGarageDoor", "garagedr.wav"},
    {1766, "ZELGarageDoor", "garagedr.wav"},
};

const AttachmentTool* FindAttachmentTool(std::uint16_t tool)
{
    for (const AttachmentTool& t : AttachmentTools)
        if (t.tool == tool)
            return &t;
    return nullptr;
}

} // namespace

void AttachToHouseWall(TopView& view, std::uint16_t tool, const ZELVector2& p)
{
    const AttachmentTool* attachment = FindAttachmentTool(tool);
    if (attachment == nullptr)
        return;
    float distance = ZELHouseWalls::NoWallDistance;
    int side = ZELHouseWalls::NoWall;
    float location = 0.0f;
    ZELGrobj* house = nullptr;
    NearestHouseWall(&distance, p, &side, &location, &house);
    if (house == nullptr || !(distance < AttachDistance)) {
        InfoBox(&view, NoHouseCloseEnough).Execute();
        return;
    }
    PlayModelSound(attachment->sound);
    view.SetQuietNextAdd(true);
    ZELGrobj* object = nullptr;
    try {
        ZELPlacement placement{p, p, &view, tool};
        placement.house = house;
        placement.side = side;
        placement.location = location;
        object = ZELObjectFactory::Place(attachment->kind, placement);
    } catch (const std::bad_alloc&) {
        object = nullptr;
    }
    if (object == nullptr) {
        view.SetQuietNextAdd(false);
        return;
    }
    view.AddObject(object);
}
