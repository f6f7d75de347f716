#include "ItemKinds.h"

#include "ZELObjectFactory.h"
#include "ZELAdult.h"
#include "ZELArbor.h"
#include "ZELArchingBridge.h"
#include "ZELArchway.h"
#include "ZELBBQ.h"
#include "ZELBench.h"
#include "ZELBirdTable.h"
#include "ZELCat.h"
#include "ZELChild.h"
#include "ZELCompost.h"
#include "ZELDeck.h"
#include "ZELDoor.h"
#include "ZELDrainpipe.h"
#include "ZELDivingBoard.h"
#include "ZELDog.h"
#include "ZELDrain.h"
#include "ZELDriveway.h"
#include "ZELDustbin.h"
#include "ZELEdging.h"
#include "ZELFence.h"
#include "ZELFlamingo.h"
#include "ZELFlatBoulder.h"
#include "ZELFlatBridge.h"
#include "ZELFlowerPot.h"
#include "ZELFountain.h"
#include "ZELGarage.h"
#include "ZELGarageDoor.h"
#include "ZELGardenWall.h"
#include "ZELGasBBQ.h"
#include "ZELGate.h"
#include "ZELGazebo.h"
#include "ZELGreenhouse.h"
#include "ZELHose.h"
#include "ZELHouse.h"
#include "ZELJungleGym.h"
#include "ZELKennel.h"
#include "ZELLampPost.h"
#include "ZELLawn.h"
#include "ZELLawnMower.h"
#include "ZELMailbox.h"
#include "ZELMediumRoundBoulder.h"
#include "ZELMetalChair.h"
#include "ZELMetalTable.h"
#include "ZELOverheadUtility.h"
#include "ZELParkBench.h"
#include "ZELPath.h"
#include "ZELPathLight.h"
#include "ZELPatio.h"
#include "ZELPavement.h"
#include "ZELPicnicTable.h"
#include "ZELPlanter.h"
#include "ZELPlanterBox.h"
#include "ZELPlantingBed.h"
#include "ZELPlasticChair.h"
#include "ZELPlasticTable.h"
#include "ZELPond.h"
#include "ZELPool.h"
#include "ZELPrefabShed.h"
#include "ZELPropertyLine.h"
#include "ZELRailing.h"
#include "ZELSteps.h"
#include "ZELWindow.h"
#include "ZELRaisedBed.h"
#include "ZELRetainingWall.h"
#include "ZELRoad.h"
#include "ZELSculpturalFountain.h"
#include "ZELSculpture.h"
#include "ZELShed.h"
#include "ZELShortColumn.h"
#include "ZELSpa.h"
#include "ZELSprinklerHead.h"
#include "ZELStairs.h"
#include "ZELStoneBench.h"
#include "ZELStoneLantern.h"
#include "ZELSundial.h"
#include "ZELSwings.h"
#include "ZELTallBoulder.h"
#include "ZELTallColumn.h"
#include "ZELTrellis.h"
#include "ZELUmbrella.h"
#include "ZELUndergroundUtility.h"
#include "ZELVaseShapedTrellis.h"
#include "ZELWaterMeter.h"
#include "ZELWhirligig.h"

namespace {

// The house tools differ only in the footprint their id chooses.
ZELGrobj* PlaceHouse(const ZELPlacement& p)
{
    return new ZELHouse(p.first, p.second, p.view, p.tool);
}

constexpr std::uint16_t SecondStoreyWindowTool = 1877;
constexpr std::uint16_t SingleGarageDoorTool = 1766;
constexpr std::uint8_t DoubleGarageDoorStyle = 1;

// The house or garage an attachment tool found; null for anything else, and then nothing is made.
ZELHouse* AttachmentHouse(const ZELPlacement& p)
{
    auto* house = dynamic_cast<ZELHouse*>(p.house);
    return house != nullptr && p.side >= 0 ? house : nullptr;
}

template <typename Kind>
ZELGrobj* PlaceOnWall(const ZELPlacement& p)
{
    ZELHouse* house = AttachmentHouse(p);
    return house != nullptr ? new Kind(house, std::uint32_t(p.side), p.location, p.view) : nullptr;
}

// The two window tools: a ground-floor and a second-storey window.
ZELGrobj* PlaceWindow(const ZELPlacement& p)
{
    ZELHouse* house = AttachmentHouse(p);
    return house != nullptr
               ? new ZELWindow(house, std::uint32_t(p.side), p.location, p.view, p.tool == SecondStoreyWindowTool)
               : nullptr;
}

// The two garage door tools: the single door and the double one.
ZELGrobj* PlaceGarageDoor(const ZELPlacement& p)
{
    ZELHouse* house = AttachmentHouse(p);
    if (house == nullptr)
        return nullptr;
    if (p.tool == SingleGarageDoorTool)
        return new ZELGarageDoor(house, std::uint32_t(p.side), p.location, p.view);
    return new ZELGarageDoor(house, std::uint32_t(p.side), p.location, p.view, DoubleGarageDoorStyle);
}

// The attachments are read inside their house's record, not by the design reader.
struct AttachmentPlacer
{
    const char* className;
    ZELObjectFactory::Placer placer;
};

const AttachmentPlacer AttachmentPlacers[] = {
    {"ZELWindow", PlaceWindow},
    {"ZELDoor", PlaceOnWall<ZELDoor>},
    {"ZELSteps", PlaceOnWall<ZELSteps>},
    {"ZELDrainpipe", PlaceOnWall<ZELDrainpipe>},
    {"ZELGarageDoor", PlaceGarageDoor},
};

} // namespace

void RegisterItemKinds()
{
    struct Entry
    {
        const char* className;
        ZELObjectFactory::Maker maker;
        // The constructor the kind's plan tool calls; null for a kind no tool makes.
        ZELObjectFactory::Placer placer;
    };
    static const Entry kinds[] = {
        {"ZELFence", MakeObjectKind<ZELFence>, PlaceKindByDrag<ZELFence>},
        {"ZELRetainingWall", MakeObjectKind<ZELRetainingWall>, PlaceKindByDrag<ZELRetainingWall>},
        {"ZELGardenWall", MakeObjectKind<ZELGardenWall>, PlaceKindByDrag<ZELGardenWall>},
        {"ZELGate", MakeObjectKind<ZELGate>, PlaceKindByDrag<ZELGate>},
        {"ZELRailing", MakeObjectKind<ZELRailing>, PlaceKindByDrag<ZELRailing>},
        {"ZELEdging", MakeObjectKind<ZELEdging>, PlaceKindByDrag<ZELEdging>},
        {"ZELTrellis", MakeObjectKind<ZELTrellis>, PlaceKindByDrag<ZELTrellis>},
        {"ZELPrefabShed", MakeObjectKind<ZELPrefabShed>, PlaceKindByDrag<ZELPrefabShed>},
        {"ZELPlanter", MakeObjectKind<ZELPlanter>, PlaceKindByDrag<ZELPlanter>},
        {"ZELGasBBQ", MakeObjectKind<ZELGasBBQ>, PlaceKindByDrag<ZELGasBBQ>},
        {"ZELMailbox", MakeObjectKind<ZELMailbox>, PlaceKindByDrag<ZELMailbox>},
        {"ZELDivingBoard", MakeObjectKind<ZELDivingBoard>, PlaceKindByDrag<ZELDivingBoard>},
        {"ZELVaseShapedTrellis", MakeObjectKind<ZELVaseShapedTrellis>, PlaceKindByDrag<ZELVaseShapedTrellis>},
        {"ZELJungleGym", MakeObjectKind<ZELJungleGym>, PlaceKindByDrag<ZELJungleGym>},
        {"ZELSwings", MakeObjectKind<ZELSwings>, PlaceKindByDrag<ZELSwings>},
        {"ZELArchway", MakeObjectKind<ZELArchway>, PlaceKindByDrag<ZELArchway>},
        {"ZELGreenhouse", MakeObjectKind<ZELGreenhouse>, PlaceKindByDrag<ZELGreenhouse>},
        {"ZELCompost", MakeObjectKind<ZELCompost>, PlaceKindByDrag<ZELCompost>},
        {"ZELKennel", MakeObjectKind<ZELKennel>, PlaceKindByDrag<ZELKennel>},
        {"ZELHose", MakeObjectKind<ZELHose>, PlaceKindByDrag<ZELHose>},
        {"ZELStoneBench", MakeObjectKind<ZELStoneBench>, PlaceKindByDrag<ZELStoneBench>},
        {"ZELParkBench", MakeObjectKind<ZELParkBench>, PlaceKindByDrag<ZELParkBench>},
        {"ZELPicnicTable", MakeObjectKind<ZELPicnicTable>, PlaceKindByDrag<ZELPicnicTable>},
        {"ZELMetalChair", MakeObjectKind<ZELMetalChair>, PlaceKindByDrag<ZELMetalChair>},
        {"ZELPlasticChair", MakeObjectKind<ZELPlasticChair>, PlaceKindByDrag<ZELPlasticChair>},
        {"ZELArchingBridge", MakeObjectKind<ZELArchingBridge>, PlaceKindByDrag<ZELArchingBridge>},
        {"ZELFlatBridge", MakeObjectKind<ZELFlatBridge>, PlaceKindByDrag<ZELFlatBridge>},
        {"ZELGazebo", MakeObjectKind<ZELGazebo>, PlaceKindAtPoint<ZELGazebo>},
        {"ZELWaterMeter", MakeObjectKind<ZELWaterMeter>, PlaceKindAtPoint<ZELWaterMeter>},
        {"ZELDrain", MakeObjectKind<ZELDrain>, PlaceKindAtPoint<ZELDrain>},
        {"ZELPathLight", MakeObjectKind<ZELPathLight>, PlaceKindAtPoint<ZELPathLight>},
        {"ZELFountain", MakeObjectKind<ZELFountain>, PlaceKindAtPoint<ZELFountain>},
        {"ZELMediumRoundBoulder", MakeObjectKind<ZELMediumRoundBoulder>, PlaceKindAtPoint<ZELMediumRoundBoulder>},
        {"ZELTallBoulder", MakeObjectKind<ZELTallBoulder>, PlaceKindAtPoint<ZELTallBoulder>},
        {"ZELFlatBoulder", MakeObjectKind<ZELFlatBoulder>, PlaceKindAtPoint<ZELFlatBoulder>},
        {"ZELBBQ", MakeObjectKind<ZELBBQ>, PlaceKindAtPoint<ZELBBQ>},
        {"ZELSpa", MakeObjectKind<ZELSpa>, PlaceKindAtPoint<ZELSpa>},
        {"ZELSculpturalFountain", MakeObjectKind<ZELSculpturalFountain>, PlaceKindAtPoint<ZELSculpturalFountain>},
        {"ZELFlamingo", MakeObjectKind<ZELFlamingo>, PlaceKindAtPoint<ZELFlamingo>},
        {"ZELStoneLantern", MakeObjectKind<ZELStoneLantern>, PlaceKindAtPoint<ZELStoneLantern>},
        {"ZELWhirligig", MakeObjectKind<ZELWhirligig>, PlaceKindAtPoint<ZELWhirligig>},
        {"ZELSundial", MakeObjectKind<ZELSundial>, PlaceKindAtPoint<ZELSundial>},
        {"ZELTallColumn", MakeObjectKind<ZELTallColumn>, PlaceKindAtPoint<ZELTallColumn>},
        {"ZELShortColumn", MakeObjectKind<ZELShortColumn>, PlaceKindAtPoint<ZELShortColumn>},
        {"ZELBirdTable", MakeObjectKind<ZELBirdTable>, PlaceKindAtPoint<ZELBirdTable>},
        {"ZELLawnMower", MakeObjectKind<ZELLawnMower>, PlaceKindAtPoint<ZELLawnMower>},
        {"ZELLampPost", MakeObjectKind<ZELLampPost>, PlaceKindAtPoint<ZELLampPost>},
        {"ZELDustbin", MakeObjectKind<ZELDustbin>, PlaceKindAtPoint<ZELDustbin>},
        {"ZELPlasticTable", MakeObjectKind<ZELPlasticTable>, PlaceKindAtPoint<ZELPlasticTable>},
        {"ZELMetalTable", MakeObjectKind<ZELMetalTable>, PlaceKindAtPoint<ZELMetalTable>},
        {"ZELChild", MakeObjectKind<ZELChild>, PlaceKindAtPoint<ZELChild>},
        {"ZELAdult", MakeObjectKind<ZELAdult>, PlaceKindAtPoint<ZELAdult>},
        {"ZELCat", MakeObjectKind<ZELCat>, PlaceKindAtPoint<ZELCat>},
        {"ZELDog", MakeObjectKind<ZELDog>, PlaceKindAtPoint<ZELDog>},
        {"ZELSculpture", MakeObjectKind<ZELSculpture>, PlaceKindAtPoint<ZELSculpture>},
        {"ZELFlowerPot", MakeObjectKind<ZELFlowerPot>, PlaceKindAtPoint<ZELFlowerPot>},
        {"ZELUmbrella", MakeObjectKind<ZELUmbrella>, PlaceKindAtPoint<ZELUmbrella>},
        {"ZELRoad", MakeObjectKind<ZELRoad>, PlaceKindByDrag<ZELRoad>},
        {"ZELPavement", MakeObjectKind<ZELPavement>, PlaceKindByDrag<ZELPavement>},
        {"ZELDriveway", MakeObjectKind<ZELDriveway>, PlaceKindByDrag<ZELDriveway>},
        {"ZELLawn", MakeObjectKind<ZELLawn>, PlaceKindByDrag<ZELLawn>},
        {"ZELPlantingBed", MakeObjectKind<ZELPlantingBed>, PlaceKindByDrag<ZELPlantingBed>},
        {"ZELPond", MakeObjectKind<ZELPond>, PlaceKindByDrag<ZELPond>},
        {"ZELPool", MakeObjectKind<ZELPool>, PlaceKindByDrag<ZELPool>},
        {"ZELDeck", MakeObjectKind<ZELDeck>, PlaceKindByDrag<ZELDeck>},
        {"ZELArbor", MakeObjectKind<ZELArbor>, PlaceKindByDrag<ZELArbor>},
        {"ZELBench", MakeObjectKind<ZELBench>, PlaceKindByDrag<ZELBench>},
        {"ZELPlanterBox", MakeObjectKind<ZELPlanterBox>, nullptr},
        {"ZELPatio", MakeObjectKind<ZELPatio>, PlaceKindByDrag<ZELPatio>},
        {"ZELPath", MakeObjectKind<ZELPath>, PlaceKindByDrag<ZELPath>},
        {"ZELStairs", MakeObjectKind<ZELStairs>, PlaceKindByDrag<ZELStairs>},
        {"ZELRaisedBed", MakeObjectKind<ZELRaisedBed>, PlaceKindByDrag<ZELRaisedBed>},
        {"ZELOverheadUtility", MakeObjectKind<ZELOverheadUtility>, PlaceKindByDrag<ZELOverheadUtility>},
        {"ZELUndergroundUtility", MakeObjectKind<ZELUndergroundUtility>, PlaceKindByDrag<ZELUndergroundUtility>},
        {"ZELPropertyLine", MakeObjectKind<ZELPropertyLine>, PlaceKindByDrag<ZELPropertyLine>},
        {"ZELHouse", MakeObjectKind<ZELHouse>, PlaceHouse},
        {"ZELGarage", MakeObjectKind<ZELGarage>, PlaceKindByDrag<ZELGarage>},
        {"ZELShed", MakeObjectKind<ZELShed>, nullptr},
        {"ZELSprinklerHead", MakeObjectKind<ZELSprinklerHead>, PlaceKindAtPoint<ZELSprinklerHead>},
    };
    for (const Entry& e : kinds) {
        ZELObjectFactory::Register(e.className, e.maker);
        ZELObjectFactory::RegisterPlacer(e.className, e.placer);
    }
    for (const AttachmentPlacer& a : AttachmentPlacers)
        ZELObjectFactory::RegisterPlacer(a.className, a.placer);
}
