#pragma once

#include <cstdint>

// The looks the house inspector offers, as one table of data: the inspector fills its lists from it
// and gives the building the surface look of the chosen id, and the picture generator draws every
// preview picture it names into the house texture folder. The grey entries are spelled "grey" here
// and "gray" in the surface looks' names.
struct HouseLookRow
{
    const char* entry;
    std::uint8_t id;
    // The preview picture's file; for the walls the code between the "LH", "MH" or "RH" of the left,
    // middle and right wall pictures and ".BMP".
    const char* picture;
};

inline constexpr HouseLookRow HouseRoofingRows[] = {
    {"dark red asphalt tiles", 35, "RFARED.BMP"},
    {"pink asphalt tiles", 34, "RFAPINK.BMP"},
    {"blue asphalt tiles", 28, "RFABLUE.BMP"},
    {"light grey asphalt tiles", 33, "RFALGRAY.BMP"},
    {"dark grey asphalt tiles", 30, "RFADGRAY.BMP"},
    {"light green asphalt tiles", 32, "RFALGREN.BMP"},
    {"forest green asphalt tiles", 31, "RFAGREEN.BMP"},
    {"dark brown asphalt tiles", 29, "RFABROWN.BMP"},
    {"black asphalt tiles", 27, "RFABLACK.BMP"},
    {"white asphalt tiles", 36, "RFAWHITE.BMP"},
    {"spanish tile", 68, "RFTSPNSH.BMP"},
    {"red wood tiles", 84, "RFWRED.BMP"},
    {"light brown wood tiles", 83, "RFWLIGHT.BMP"},
    {"dark brown wood tiles", 82, "RFWDARK.BMP"},
};

inline constexpr HouseLookRow HouseWallRows[] = {
    {"white", 89, "CWHITE"},
    {"cream", 90, "CCREAM"},
    {"tan", 91, "CTAN"},
    {"brown", 92, "CBROWN"},
    {"light grey", 93, "CLGRAY"},
    {"dark grey", 94, "CDGRAY"},
    {"light blue", 95, "CLBLUE"},
    {"dark blue", 96, "CDBLUE"},
    {"green", 97, "CGREEN"},
    {"yellow", 98, "CYELLW"},
    {"dark red", 99, "CDRED"},
    {"peach", 100, "CPEACH"},
    {"dark red brick", 38, "BDRED"},
    {"medium red brick", 42, "BMRED"},
    {"yellow brick", 44, "BYELLW"},
    {"red wood tiles", 84, "WRED"},
    {"light brown wood tiles", 83, "WLIGHT"},
    {"dark brown wood tiles", 82, "WDARK"},
};

inline constexpr HouseLookRow HouseTrimRows[] = {
    {"white", 107, "TRCWHITE.BMP"},
    {"cream", 108, "TRCCREAM.BMP"},
    {"tan", 109, "TRCTAN.BMP"},
    {"light wood", 104, "trwlight.BMP"},
    {"medium wood", 105, "trwmed.BMP"},
    {"dark wood", 106, "trwdark.BMP"},
    {"brown", 110, "TRCBROWN.BMP"},
    {"light grey", 111, "TRCLGRAY.BMP"},
    {"dark grey", 112, "TRCDGRAY.BMP"},
    {"light blue", 113, "TRCLBLUE.BMP"},
    {"dark blue", 114, "TRCDBLUE.BMP"},
    {"green", 115, "TRCGREEN.BMP"},
    {"yellow", 116, "TRCYELLW.BMP"},
    {"dark red", 117, "TRCDRED.BMP"},
    {"peach", 118, "TRCPEACH.BMP"},
    {"black", 119, "TRCBLACK.BMP"},
};

// The entry a look of an id no row holds shows as: the look a new house wears.
inline constexpr int HouseRoofingFallback = 8; // "black asphalt tiles", 27
inline constexpr int HouseWallFallback = 11;   // "peach", 100
inline constexpr int HouseTrimFallback = 4;    // "medium wood", 105

struct HousePitchRow
{
    const char* entry;
    float pitch;
};

inline constexpr HousePitchRow HousePitchRows[] = {
    {"Shallow", 0.2f},
    {"Moderate", 0.6f},
    {"Extreme", 1.0f},
};
inline constexpr int HousePitchOnOpening = 1; // "Moderate"

// The preview pictures' sizes in pixels: together one house front 82 pixels wide, the roof over a
// row of walls whose middle column holds a strip of wall above the trim (a door in its frame).
struct HousePreviewSize
{
    int width, height;
};
inline constexpr HousePreviewSize HouseRoofPreview = {104, 28};
inline constexpr HousePreviewSize HouseLeftWallPreview = {30, 44};
inline constexpr HousePreviewSize HouseMiddleWallPreview = {23, 7};
inline constexpr HousePreviewSize HouseRightWallPreview = {29, 44};
inline constexpr HousePreviewSize HouseTrimPreview = {23, 38};
inline constexpr const char* HouseWallPreviewPrefixes[3] = {"LH", "MH", "RH"};
