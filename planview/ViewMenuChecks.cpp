#include "ViewMenuChecks.h"

#include "AppMenuBar.h"
#include "PaintMask.h"
#include "ShellGlobals.h"
#include "TopView.h"

#include <cstdint>

namespace {

constexpr std::uint16_t ShowGridItem = 1403;

struct MaskItem
{
    std::uint16_t id;
    std::uint32_t bit;
};

// The Hide/Show popup and the bit each of its items shows.
constexpr MaskItem MaskItems[] = {
    {1308, FoliageBit}, {1309, UtilitiesBit},         {1310, ToolsBit},  {1314, ShadowsBit},
    {1315, LabelsBit},  {1316, SprinklerCoverageBit}, {1319, CameraBit}, {1318, CompassRoseBit},
};

} // namespace

void UpdateViewMenuChecks()
{
    if (TheMenuBar == nullptr)
        return;
    for (const MaskItem& item : MaskItems)
        TheMenuBar->CheckCommand(item.id, (ThePaintMask & item.bit) != 0);
    if (const auto* view = dynamic_cast<const TopView*>(TheTopView))
        TheMenuBar->CheckCommand(ShowGridItem, view->IsGridOn());
}
