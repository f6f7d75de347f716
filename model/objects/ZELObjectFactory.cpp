#include "ZELObjectFactory.h"

#include <map>
#include <unordered_map>

namespace {

struct TypeNameEntry
{
    const char* name;
    const char* className;
};

// The name of a record's first line and the class it builds. Where two names build one class, the
// class writes the later one; the earlier is only read.
constexpr TypeNameEntry TypeNameTable[] = {
    {"Property Line", "ZELPropertyLine"},
    {"Note", "ZELNote"},
    {"Arrow", "ZELArrow"},
    {"Bubble", "ZELBubble"},
    {"Compass Rose", "ZELCompassRose"},
    {"Camera", "ZELCamera"},
    {"Plant", "ZELPlantGrobj"},
    {"Vine", "ZELVineGrobj"},
    {"Hedge", "ZELHedgeGrobj"},
    {"Ground Cover", "ZELGroundCover"},
    {"Road", "ZELRoad"},
    {"Sidewalk", "ZELPavement"},
    {"Pavement", "ZELPavement"},
    {"Driveway", "ZELDriveway"},
    {"Lawn", "ZELLawn"},
    {"Planting Bed", "ZELPlantingBed"},
    {"Pond", "ZELPond"},
    {"Pool", "ZELPool"},
    {"Deck", "ZELDeck"},
    {"Planter Box", "ZELPlanterBox"},
    {"Bench", "ZELBench"},
    {"Arbor", "ZELArbor"},
    {"Patio", "ZELPatio"},
    {"Walkway", "ZELPath"},
    {"Path", "ZELPath"},
    {"Stairs", "ZELStairs"},
    {"Raised Bed", "ZELRaisedBed"},
    {"Retaining Wall", "ZELRetainingWall"},
    {"Fence", "ZELFence"},
    {"Railing", "ZELRailing"},
    {"Gate", "ZELGate"},
    {"Garden Wall", "ZELGardenWall"},
    {"Edging", "ZELEdging"},
    {"Trellis", "ZELTrellis"},
    {"House", "ZELHouse"},
    {"Garage", "ZELGarage"},
    {"Shed", "ZELShed"},
    {"Overhead Utility", "ZELOverheadUtility"},
    {"Underground Utility", "ZELUndergroundUtility"},
    {"Sprinkler Head", "ZELSprinklerHead"},
    // The furniture kinds.
    {"Pre-fab Shed", "ZELPrefabShed"},
    {"Planter", "ZELPlanter"},
    {"Gas BBQ", "ZELGasBBQ"},
    {"Mailbox", "ZELMailbox"},
    {"Diving Board", "ZELDivingBoard"},
    {"Vase-shaped Trellis", "ZELVaseShapedTrellis"},
    {"Jungle Gym", "ZELJungleGym"},
    {"Swings", "ZELSwings"},
    {"Archway", "ZELArchway"},
    {"Greenhouse", "ZELGreenhouse"},
    {"Compost", "ZELCompost"},
    {"Doghouse", "ZELKennel"},
    {"Kennel", "ZELKennel"},
    {"Hose", "ZELHose"},
    {"Stone Bench", "ZELStoneBench"},
    {"Park Bench", "ZELParkBench"},
    {"Picnic Table", "ZELPicnicTable"},
    {"Metal Chair", "ZELMetalChair"},
    {"Plastic Chair", "ZELPlasticChair"},
    {"Arching Bridge", "ZELArchingBridge"},
    {"Flat Bridge", "ZELFlatBridge"},
    // The accent kinds.
    {"Gazebo", "ZELGazebo"},
    {"WaterMeter", "ZELWaterMeter"},
    {"Water Meter", "ZELWaterMeter"},
    {"Drain", "ZELDrain"},
    {"FloodLight", "ZELPathLight"},
    {"Flood Light", "ZELPathLight"},
    {"Path Light", "ZELPathLight"},
    {"Fountain", "ZELFountain"},
    {"Boulder", "ZELMediumRoundBoulder"},
    {"Medium Round Boulder", "ZELMediumRoundBoulder"},
    {"Tall Boulder", "ZELTallBoulder"},
    {"Flat Boulder", "ZELFlatBoulder"},
    {"BBQ", "ZELBBQ"},
    {"Hot Tub", "ZELSpa"},
    {"Spa", "ZELSpa"},
    {"Sculptural Fountain", "ZELSculpturalFountain"},
    {"Flamingo", "ZELFlamingo"},
    {"Stone Lantern", "ZELStoneLantern"},
    {"Whirli-gig", "ZELWhirligig"},
    {"Sundial", "ZELSundial"},
    {"Tall Column", "ZELTallColumn"},
    {"Short Column", "ZELShortColumn"},
    {"Birdfeeder", "ZELBirdTable"},
    {"Bird Table", "ZELBirdTable"},
    {"Lawn Mower", "ZELLawnMower"},
    {"Lamp Post", "ZELLampPost"},
    {"Garbage Can", "ZELDustbin"},
    {"Dustbin", "ZELDustbin"},
    {"Plastic Table", "ZELPlasticTable"},
    {"FurnitureSet", "ZELMetalTable"},
    {"Metal Table", "ZELMetalTable"},
    {"Child", "ZELChild"},
    {"Adult", "ZELAdult"},
    {"Cat", "ZELCat"},
    {"Dog", "ZELDog"},
    {"Sculpture", "ZELSculpture"},
    {"Flower Pot", "ZELFlowerPot"},
    {"Umbrella", "ZELUmbrella"},
};

// The makers by class name; a class of the table has its slot from the start, empty until its
// library registers it. The slots stay where they are, so the names can point at them.
std::map<std::string, ZELObjectFactory::Maker>& Makers()
{
    static std::map<std::string, ZELObjectFactory::Maker> makers;
    return makers;
}

struct NameEntry
{
    const char* className;
    const ZELObjectFactory::Maker* maker;
};

// Every name of the table with its class and that class's maker slot: one look per record.
const std::unordered_map<std::string, NameEntry>& NameIndex()
{
    static const std::unordered_map<std::string, NameEntry> index = [] {
        std::unordered_map<std::string, NameEntry> built;
        for (const TypeNameEntry& e : TypeNameTable)
            built.emplace(e.name, NameEntry{e.className, &Makers()[e.className]});
        return built;
    }();
    return index;
}

std::unordered_map<std::string, ZELObjectFactory::Placer>& Placers()
{
    static std::unordered_map<std::string, ZELObjectFactory::Placer> placers;
    return placers;
}

} // namespace

void ZELObjectFactory::Register(const char* className, Maker maker)
{
    if (className != nullptr && maker != nullptr)
        Makers()[className] = maker;
}

const char* ZELObjectFactory::ClassOf(const std::string& typeName)
{
    const auto& index = NameIndex();
    const auto found = index.find(typeName);
    return found != index.end() ? found->second.className : nullptr;
}

bool ZELObjectFactory::IsRegistered(const char* className)
{
    if (className == nullptr)
        return false;
    const auto found = Makers().find(className);
    return found != Makers().end() && found->second != nullptr;
}

ZELGrobj* ZELObjectFactory::Create(const std::string& typeName)
{
    const auto& index = NameIndex();
    const auto found = index.find(typeName);
    if (found == index.end() || *found->second.maker == nullptr)
        return nullptr;
    return (*found->second.maker)();
}

std::vector<std::string> ZELObjectFactory::TypeNames()
{
    std::vector<std::string> names;
    for (const TypeNameEntry& e : TypeNameTable)
        names.emplace_back(e.name);
    return names;
}

void ZELObjectFactory::RegisterPlacer(const char* className, Placer placer)
{
    if (className != nullptr && placer != nullptr)
        Placers()[className] = placer;
}

ZELGrobj* ZELObjectFactory::Place(const char* className, const ZELPlacement& placement)
{
    if (className == nullptr)
        return nullptr;
    const auto found = Placers().find(className);
    if (found == Placers().end())
        return nullptr;
    return found->second(placement);
}

void ZELObjectFactory::ForgetPlacers()
{
    Placers().clear();
}
