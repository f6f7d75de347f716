#pragma once

#include <cstdint>

class Metafile;

// What tells one accent kind from another: everything else is the accent base's.
struct AccentKind
{
    const char* typeName;
    const char* modelTag; // the 3D model, or the picture's texture; null for no 3D part
    bool picture;         // shown in 3D as a masked picture named by modelTag
    std::int32_t layer;
    std::uint32_t mask;
    float width;  // ft
    float length; // ft
    float height; // ft
    const char* symbol; // the plan symbol picture
    bool square;
    bool notResizeable;
    float maxWidth;  // ft, three times the width
    float maxLength; // ft, three times the length
};

enum class Accent : std::uint8_t
{
    Umbrella,
    PlasticTable,
    MetalTable,
    TallColumn,
    ShortColumn,
    TallBoulder,
    FlatBoulder,
    Spa,
    MediumRoundBoulder,
    Fountain,
    Gazebo,
    PathLight,
    WaterMeter,
    FlowerPot,
    BBQ,
    SculpturalFountain,
    Flamingo,
    StoneLantern,
    Whirligig,
    Sundial,
    BirdTable,
    LawnMower,
    LampPost,
    Dustbin,
    Child,
    Adult,
    Cat,
    Dog,
    Sculpture,
    Drain,
    Count,
};

const AccentKind& AccentKindOf(Accent kind);
// The kind's plan symbol from the plan view's symbol cache; the empty picture for a name the cache
// does not know.
const Metafile* AccentSymbol(const AccentKind& kind);
// The empty picture, every accent's second symbol.
const Metafile* AccentEmptySymbol();
