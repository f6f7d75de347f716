#include "CreationTools.h"

#include "PlantWalks.h"
#include "TopView.h"
#include "ZELObjectFactory.h"
#include "ZELSoundEffects.h"

#include <array>
#include <iterator>
#include <new>

namespace {

using G = CreationGesture;

constexpr const char* Build = "build.wav";
constexpr const char* Dig = "dig.wav";
constexpr const char* Splash = "splash.wav";
constexpr const char* Swing = "swing.wav";
constexpr const char* Dog = "dog.wav";

// Every creation tool of the palettes. A "dig.wav" here is the tool's own sound where it has one;
// a null sound leaves the announcing to the plan view, which plays the same "dig.wav".
constexpr CreationTool CreationToolTable[] = {
    // Trees, shrubs and garden plants: the default plant of the tool's slot at the click.
    {1700, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1701, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1702, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1703, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1704, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1705, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1706, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1707, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1719, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1708, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1709, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1710, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1711, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1712, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1713, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1714, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1715, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1724, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1803, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1804, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1805, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1806, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1807, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1808, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1809, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1810, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    {1811, G::ClickPlacement, "ZELPlantGrobj", nullptr, true},
    // Hedge, vine and ground cover.
    {1717, G::LineDrag, "ZELHedgeGrobj", nullptr, true},
    {1716, G::LineDrag, "ZELVineGrobj", nullptr, true},
    {1718, G::BoxDrag, "ZELGroundCover", nullptr, false},
    // Walls, fences and lines.
    {1725, G::LineDrag, "ZELFence", Build, false},
    {1726, G::LineDrag, "ZELGate", Build, false},
    {1731, G::LineDrag, "ZELEdging", Dig, false},
    {1732, G::LineDrag, "ZELRetainingWall", Build, false},
    {1760, G::LineDrag, "ZELTrellis", Build, false},
    {1769, G::LineDrag, "ZELGardenWall", Build, false},
    {1821, G::LineDrag, "ZELRailing", Build, false},
    {1742, G::LineDrag, "ZELOverheadUtility", Dig, false},
    {1747, G::LineDrag, "ZELUndergroundUtility", Dig, false},
    // Areas, buildings and property lines.
    {1728, G::BoxDrag, "ZELPatio", Dig, false},
    {1727, G::BoxDrag, "ZELPath", Dig, false},
    {1729, G::BoxDrag, "ZELStairs", "stairs.wav", false},
    {1734, G::BoxDrag, "ZELRaisedBed", Dig, false},
    {1730, G::BoxDrag, "ZELPool", Splash, false},
    {1746, G::BoxDrag, "ZELPond", Splash, false},
    {1735, G::BoxDrag, "ZELDeck", Build, false},
    {1753, G::BoxDrag, "ZELArbor", Build, false},
    {1763, G::BoxDrag, "ZELBench", Build, false},
    {1741, G::BoxDrag, "ZELDriveway", "skid.wav", false},
    {1744, G::BoxDrag, "ZELRoad", "horn.wav", false},
    {1745, G::BoxDrag, "ZELPavement", Dig, false},
    {1765, G::BoxDrag, "ZELLawn", Dig, false},
    {1802, G::BoxDrag, "ZELPlantingBed", Dig, false},
    {1736, G::BoxDrag, "ZELPropertyLine", Dig, false},
    {1767, G::BoxDrag, "ZELGarage", Build, false},
    {1874, G::BoxDrag, "ZELHouse", Build, false},
    {1876, G::BoxDrag, "ZELHouse", Build, false},
    // Furniture.
    {1733, G::OrientationDrag, "ZELPlanter", Build, false},
    {1759, G::OrientationDrag, "ZELPrefabShed", Build, false},
    {1816, G::OrientationDrag, "ZELCompost", Build, false},
    {1817, G::OrientationDrag, "ZELGreenhouse", Build, false},
    {1818, G::OrientationDrag, "ZELVaseShapedTrellis", Build, false},
    {1820, G::OrientationDrag, "ZELArchway", Build, false},
    {1823, G::OrientationDrag, "ZELDivingBoard", "divingbd.wav", false},
    {1828, G::OrientationDrag, "ZELJungleGym", Swing, false},
    {1829, G::OrientationDrag, "ZELSwings", Swing, false},
    {1831, G::OrientationDrag, "ZELHose", Dig, false},
    {1839, G::OrientationDrag, "ZELKennel", Dog, false},
    {1846, G::OrientationDrag, "ZELMailbox", Dig, false},
    {1847, G::OrientationDrag, "ZELParkBench", Build, false},
    {1848, G::OrientationDrag, "ZELStoneBench", Dig, false},
    {1849, G::OrientationDrag, "ZELPlasticChair", Dig, false},
    {1850, G::OrientationDrag, "ZELMetalChair", Dig, false},
    {1852, G::OrientationDrag, "ZELGasBBQ", Dig, false},
    {1853, G::OrientationDrag, "ZELArchingBridge", Build, false},
    {1854, G::OrientationDrag, "ZELFlatBridge", Build, false},
    {1855, G::OrientationDrag, "ZELPicnicTable", Build, false},
    // Accents, sprinkler heads and the L-shaped houses.
    {1754, G::ClickPlacement, "ZELMediumRoundBoulder", Dig, false},
    {1868, G::ClickPlacement, "ZELTallBoulder", Dig, false},
    {1869, G::ClickPlacement, "ZELFlatBoulder", Dig, false},
    {1755, G::ClickPlacement, "ZELFountain", Dig, false},
    {1756, G::ClickPlacement, "ZELGazebo", Build, false},
    {1758, G::ClickPlacement, "ZELSprinklerHead", "sprinklr.wav", false},
    {1761, G::ClickPlacement, "ZELWaterMeter", Dig, false},
    {1762, G::ClickPlacement, "ZELBBQ", Dig, false},
    {1770, G::ClickPlacement, "ZELSundial", Dig, false},
    {1781, G::ClickPlacement, "ZELDrain", Dig, false},
    {1813, G::ClickPlacement, "ZELFlowerPot", Dig, false},
    {1822, G::ClickPlacement, "ZELSpa", Splash, false},
    {1827, G::ClickPlacement, "ZELSculpturalFountain", Dig, false},
    {1830, G::ClickPlacement, "ZELDustbin", "garbage.wav", false},
    {1833, G::ClickPlacement, "ZELLampPost", Dig, false},
    {1834, G::ClickPlacement, "ZELBirdTable", Dig, false},
    {1835, G::ClickPlacement, "ZELAdult", Dig, false},
    {1836, G::ClickPlacement, "ZELChild", Dig, false},
    {1837, G::ClickPlacement, "ZELCat", "cat.wav", false},
    {1838, G::ClickPlacement, "ZELDog", Dog, false},
    {1840, G::ClickPlacement, "ZELLawnMower", "mower.wav", false},
    {1841, G::ClickPlacement, "ZELFlamingo", "flamingo.wav", false},
    {1842, G::ClickPlacement, "ZELWhirligig", Dig, false},
    {1843, G::ClickPlacement, "ZELStoneLantern", Dig, false},
    {1844, G::ClickPlacement, "ZELSculpture", Dig, false},
    {1845, G::ClickPlacement, "ZELTallColumn", Dig, false},
    {1867, G::ClickPlacement, "ZELShortColumn", Dig, false},
    {1864, G::ClickPlacement, "ZELMetalTable", Dig, false},
    {1865, G::ClickPlacement, "ZELPlasticTable", Dig, false},
    {1866, G::ClickPlacement, "ZELUmbrella", Dig, false},
    {1879, G::ClickPlacement, "ZELPathLight", Dig, false},
    {1870, G::ClickPlacement, "ZELHouse", Build, false},
    {1871, G::ClickPlacement, "ZELHouse", Build, false},
    {1872, G::ClickPlacement, "ZELHouse", Build, false},
    {1873, G::ClickPlacement, "ZELHouse", Build, false},
    // Annotations.
    {1752, G::OrientationAndSizeDrag, "ZELArrow", nullptr, false},
    {1743, G::AreaDrag, "ZELBubble", nullptr, false},
};

} // namespace

const CreationTool* FindCreationTool(std::uint16_t tool)
{
    // The ids lie between 1700 and 1879: one slot per id, filled once.
    constexpr std::uint16_t first = 1700;
    constexpr std::uint16_t count = 180;
    static const auto slots = [] {
        std::array<const CreationTool*, count> built{};
        for (const CreationTool& t : CreationToolTable)
            built[std::size_t(t.tool - first)] = &t;
        return built;
    }();
    if (tool < first || tool >= first + count)
        return nullptr;
    return slots[std::size_t(tool - first)];
}

const CreationTool* CreationToolsBegin()
{
    return std::begin(CreationToolTable);
}

const CreationTool* CreationToolsEnd()
{
    return std::end(CreationToolTable);
}

ZELGrobj* MakeToolObject(TopView& view, std::uint16_t tool, const ZELVector2& first, const ZELVector2& second)
{
    const CreationTool* creation = FindCreationTool(tool);
    if (creation == nullptr)
        return nullptr;
    if (creation->sound != nullptr) {
        PlayModelSound(creation->sound);
        view.SetQuietNextAdd(true);
    }
    ZELGrobj* object = nullptr;
    try {
        object = ZELObjectFactory::Place(creation->kind, ZELPlacement{first, second, &view, tool});
    } catch (const std::bad_alloc&) {
        object = nullptr;
    }
    if (object == nullptr) {
        // Nothing to announce: the tool's own sound must not silence the next object added.
        view.SetQuietNextAdd(false);
        return nullptr;
    }
    view.AddObject(object);
    if (creation->sortsPlants)
        SortPlantsByHeight();
    return object;
}

void TopView::DropTool(std::uint16_t tool, const MouseEvent& event)
{
    if (IsOutsideWindow(event)) {
        return;
    }
    setacttool(tool);
    MouseButtonDown(event);
    MouseButtonUp(event);
}
