#include "CreationTools.h"

#include "PlantWalks.h"
#include "TopView.h"
#include "ZELObjectFactory.h"
#include "ZELSoundEffects.h"

#include <array>
#include <iterator>
#include <new>

namespace {

constexpr const char* Build = "build.wav";
constexpr const char* Dig = "dig.wav";
constexpr const char* Splash = "splash.wav";
constexpr const char* Swing = "swing.wav";
constexpr const char* Dog = "dog.wav";

// Every creation tool of the palettes. A "dig.wav" here is the tool's own sound where it has one;
// a null sound leaves the announcing to the plan view, which plays the same "dig.wav".
constexpr CreationTool CreationToolTable[] = {
    // Trees, shrubs and garden plants: the default plant of the tool's slot at the click.
    {1700, "ZELPlantGrobj", nullptr, true},
    {1701, "ZELPlantGrobj", nullptr, true},
    {1702, "ZELPlantGrobj", nullptr, true},
    {1703, "ZELPlantGrobj", nullptr, true},
    {1704, "ZELPlantGrobj", nullptr, true},
    {1705, "ZELPlantGrobj", nullptr, true},
    {1706, "ZELPlantGrobj", nullptr, true},
    {1707, "ZELPlantGrobj", nullptr, true},
    {1719, "ZELPlantGrobj", nullptr, true},
    {1708, "ZELPlantGrobj", nullptr, true},
    {1709, "ZELPlantGrobj", nullptr, true},
    {1710, "ZELPlantGrobj", nullptr, true},
    {1711, "ZELPlantGrobj", nullptr, true},
    {1712, "ZELPlantGrobj", nullptr, true},
    {1713, "ZELPlantGrobj", nullptr, true},
    {1714, "ZELPlantGrobj", nullptr, true},
    {1715, "ZELPlantGrobj", nullptr, true},
    {1724, "ZELPlantGrobj", nullptr, true},
    {1803, "ZELPlantGrobj", nullptr, true},
    {1804, "ZELPlantGrobj", nullptr, true},
    {1805, "ZELPlantGrobj", nullptr, true},
    {1806, "ZELPlantGrobj", nullptr, true},
    {1807, "ZELPlantGrobj", nullptr, true},
    {1808, "ZELPlantGrobj", nullptr, true},
    {1809, "ZELPlantGrobj", nullptr, true},
    {1810, "ZELPlantGrobj", nullptr, true},
    {1811, "ZELPlantGrobj", nullptr, true},
    // Hedge, vine and ground cover.
    {1717, "ZELHedgeGrobj", nullptr, true},
    {1716, "ZELVineGrobj", nullptr, true},
    {1718, "ZELGroundCover", nullptr, false},
    // Walls, fences and lines.
    {1725, "ZELFence", Build, false},
    {1726, "ZELGate", Build, false},
    {1731, "ZELEdging", Dig, false},
    {1732, "ZELRetainingWall", Build, false},
    {1760, "ZELTrellis", Build, false},
    {1769, "ZELGardenWall", Build, false},
    {1821, "ZELRailing", Build, false},
    {1742, "ZELOverheadUtility", Dig, false},
    {1747, "ZELUndergroundUtility", Dig, false},
    // Areas, buildings and property lines.
    {1728, "ZELPatio", Dig, false},
    {1727, "ZELPath", Dig, false},
    {1729, "ZELStairs", "stairs.wav", false},
    {1734, "ZELRaisedBed", Dig, false},
    {1730, "ZELPool", Splash, false},
    {1746, "ZELPond", Splash, false},
    {1735, "ZELDeck", Build, false},
    {1753, "ZELArbor", Build, false},
    {1763, "ZELBench", Build, false},
    {1741, "ZELDriveway", "skid.wav", false},
    {1744, "ZELRoad", "horn.wav", false},
    {1745, "ZELPavement", Dig, false},
    {1765, "ZELLawn", Dig, false},
    {1802, "ZELPlantingBed", Dig, false},
    {1736, "ZELPropertyLine", Dig, false},
    {1767, "ZELGarage", Build, false},
    {1874, "ZELHouse", Build, false},
    {1876, "ZELHouse", Build, false},
    // Furniture.
    {1733, "ZELPlanter", Build, false},
    {1759, "ZELPrefabShed", Build, false},
    {1816, "ZELCompost", Build, false},
    {1817, "ZELGreenhouse", Build, false},
    {1818, "ZELVaseShapedTrellis", Build, false},
    {1820, "ZELArchway", Build, false},
    {1823, "ZELDivingBoard", "divingbd.wav", false},
    {1828, "ZELJungleGym", Swing, false},
    {1829, "ZELSwings", Swing, false},
    {1831, "ZELHose", Dig, false},
    {1839, "ZELKennel", Dog, false},
    {1846, "ZELMailbox", Dig, false},
    {1847, "ZELParkBench", Build, false},
    {1848, "ZELStoneBench", Dig, false},
    {1849, "ZELPlasticChair", Dig, false},
    {1850, "ZELMetalChair", Dig, false},
    {1852, "ZELGasBBQ", Dig, false},
    {1853, "ZELArchingBridge", Build, false},
    {1854, "ZELFlatBridge", Build, false},
    {1855, "ZELPicnicTable", Build, false},
    // Accents, sprinkler heads and the L-shaped houses.
    {1754, "ZELMediumRoundBoulder", Dig, false},
    {1868, "ZELTallBoulder", Dig, false},
    {1869, "ZELFlatBoulder", Dig, false},
    {1755, "ZELFountain", Dig, false},
    {1756, "ZELGazebo", Build, false},
    {1758, "ZELSprinklerHead", "sprinklr.wav", false},
    {1761, "ZELWaterMeter", Dig, false},
    {1762, "ZELBBQ", Dig, false},
    {1770, "ZELSundial", Dig, false},
    {1781, "ZELDrain", Dig, false},
    {1813, "ZELFlowerPot", Dig, false},
    {1822, "ZELSpa", Splash, false},
    {1827, "ZELSculpturalFountain", Dig, false},
    {1830, "ZELDustbin", "garbage.wav", false},
    {1833, "ZELLampPost", Dig, false},
    {1834, "ZELBirdTable", Dig, false},
    {1835, "ZELAdult", Dig, false},
    {1836, "ZELChild", Dig, false},
    {1837, "ZELCat", "cat.wav", false},
    {1838, "ZELDog", Dog, false},
    {1840, "ZELLawnMower", "mower.wav", false},
    {1841, "ZELFlamingo", "flamingo.wav", false},
    {1842, "ZELWhirligig", Dig, false},
    {1843, "ZELStoneLantern", Dig, false},
    {1844, "ZELSculpture", Dig, false},
    {1845, "ZELTallColumn", Dig, false},
    {1867, "ZELShortColumn", Dig, false},
    {1864, "ZELMetalTable", Dig, false},
    {1865, "ZELPlasticTable", Dig, false},
    {1866, "ZELUmbrella", Dig, false},
    {1879, "ZELPathLight", Dig, false},
    {1870, "ZELHouse", Build, false},
    {1871, "ZELHouse", Build, false},
    {1872, "ZELHouse", Build, false},
    {1873, "ZELHouse", Build, false},
    // Annotations.
    {1752, "ZELArrow", nullptr, false},
    {1743, "ZELBubble", nullptr, false},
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
