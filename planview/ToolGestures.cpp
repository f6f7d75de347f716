#include "ToolGestures.h"

namespace {

// Every tool id with a gesture, by runs; an id in no run does nothing in the mouse handlers.
struct GestureRun
{
    std::uint16_t first;
    std::uint16_t last;
    ToolGesture gesture;
};

constexpr ToolGesture ClickTool = ToolGesture::ClickPlacement;
constexpr ToolGesture LineTool = ToolGesture::LineDrag;
constexpr ToolGesture BoxTool = ToolGesture::BoxDrag;
constexpr ToolGesture TurnTool = ToolGesture::OrientationDrag;
constexpr ToolGesture HouseTool = ToolGesture::HouseAttachmentClick;
constexpr ToolGesture GroundTool = ToolGesture::TerrainBrush;

constexpr GestureRun GestureRuns[] = {
    {1700, 1715, ClickTool},
    {1716, 1717, LineTool},
    {1718, 1718, BoxTool},
    {1719, 1719, ClickTool},
    {1724, 1724, ClickTool},
    {1725, 1726, LineTool},
    {1727, 1730, BoxTool},
    {1731, 1732, LineTool},
    {1733, 1733, TurnTool},
    {1734, 1736, BoxTool},
    {1738, 1740, HouseTool},
    {1741, 1741, BoxTool},
    {1742, 1742, LineTool},
    {1743, 1743, ToolGesture::AreaDrag},
    {1744, 1746, BoxTool},
    {1747, 1747, LineTool},
    {1748, 1748, ToolGesture::SelectPointer},
    {1749, 1749, ToolGesture::MeasureDrag},
    {1750, 1750, ToolGesture::NoteClick},
    {1752, 1752, ToolGesture::OrientationSizeDrag},
    {1753, 1753, BoxTool},
    {1754, 1756, ClickTool},
    {1758, 1758, ClickTool},
    {1759, 1759, TurnTool},
    {1760, 1760, LineTool},
    {1761, 1762, ClickTool},
    {1763, 1763, BoxTool},
    {1765, 1765, BoxTool},
    {1766, 1766, HouseTool},
    {1767, 1767, BoxTool},
    {1768, 1768, HouseTool},
    {1769, 1769, LineTool},
    {1770, 1770, ClickTool},
    {1781, 1781, ClickTool},
    {1782, 1784, GroundTool},
    {1791, 1801, GroundTool},
    {1802, 1802, BoxTool},
    {1803, 1811, ClickTool},
    {1813, 1813, ClickTool},
    {1816, 1818, TurnTool},
    {1820, 1820, TurnTool},
    {1821, 1821, LineTool},
    {1822, 1822, ClickTool},
    {1823, 1823, TurnTool},
    {1827, 1827, ClickTool},
    {1828, 1829, TurnTool},
    {1830, 1830, ClickTool},
    {1831, 1831, TurnTool},
    {1833, 1838, ClickTool},
    {1839, 1839, TurnTool},
    {1840, 1845, ClickTool},
    {1846, 1850, TurnTool},
    {1852, 1855, TurnTool},
    {1864, 1873, ClickTool},
    {1874, 1874, BoxTool},
    {1876, 1876, BoxTool},
    {1877, 1878, HouseTool},
    {1879, 1879, ClickTool},
};

} // namespace

ToolGesture GestureOfTool(std::uint16_t tool)
{
    for (const GestureRun& run : GestureRuns)
        if (tool >= run.first && tool <= run.last)
            return run.gesture;
    return ToolGesture::None;
}
