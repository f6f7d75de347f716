#pragma once

#include <cstdint>

// What tells one furniture kind from another: everything else is the box's.
struct FurnitureKind
{
    const char* typeName;
    const char* modelTag;
    std::int32_t layer;
    double width;  // ft, across the facing
    double length; // ft, along the facing
    double height; // ft
    std::int32_t brush; // brush bitmap of the plan footprint
};

enum class Furniture : std::uint8_t
{
    PrefabShed,
    DivingBoard,
    Planter,
    StoneBench,
    ParkBench,
    ArchingBridge,
    FlatBridge,
    PicnicTable,
    MetalChair,
    PlasticChair,
    GasBBQ,
    JungleGym,
    Swings,
    Kennel,
    Mailbox,
    Compost,
    Greenhouse,
    Archway,
    Hose,
    VaseShapedTrellis,
    Count,
};

const FurnitureKind& FurnitureKindOf(Furniture kind);
