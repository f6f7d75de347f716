#pragma once

// The pictures of the construction kinds that stand as textured panels along their run (fence,
// gate, railing, trellis), as one table of data: the kinds build their 3D parts from it, and the
// picture generator draws every texture and mask it names inside the rectangle it gives.
// Rectangles are left u, top v, right u, bottom v in fractions of a 128-pixel texture; top v is
// the panel's top edge.
struct PanelPictureRow
{
    const char* texture; // empty for none
    const char* mask;
    float uLeft, vTop, uRight, vBottom;
};

// A run of panels of panelLength feet, each closed at a segment's end by a post of postWidth
// feet (none where postWidth is 0). planColour is the number of a standard colour.
struct PanelRunLookRow
{
    const char* name;
    int planColour;
    PanelPictureRow panel;
    float panelLength;
    PanelPictureRow post;
    float postWidth;
};

// One picture stretched over each segment.
struct GateLookRow
{
    const char* name;
    int planColour;
    PanelPictureRow picture;
};

inline constexpr PanelPictureRow NoPostPicture = {"", "", 0, 0, 0, 0};

// By TYPE. Brown is 6, grey 7, light grey 8, green 2, yellow 14, white 15.
inline constexpr PanelRunLookRow FenceLookRows[] = {
    {"Board", 6, {"FENCEB_T", "FENCEB_M", 0, 0.259843f, 1, 1}, 8.086f, NoPostPicture, 0},
    {"Picket", 6, {"FENCEP_T", "FENCEP_M", 0, 0.283465f, 0.944882f, 1}, 5.26f, NoPostPicture, 0},
    {"Wood Rail", 6, {"FENCER1T", "FENCER1M", 0, 0.503937f, 1, 1}, 8.0f,
     {"FENCER2T", "FENCER2M", 0, 0.503937f, 0.03937f, 1}, 0.375f},
    {"Chain Link", 7, {"FENCEC1T", "FENCEC1M", 0, 0.267717f, 1, 1}, 5.565f,
     {"FENCEC2T", "FENCEC2M", 0, 0.267717f, 0.070866f, 1}, 0.435f},
    {"White Picket", 15, {"FENCEPWT", "FENCEPWM", 0, 0.283465f, 0.944882f, 1}, 5.26f, NoPostPicture, 0},
    {"Wrought Iron", 7, {"FENCEI_T", "FENCEI_M", 0, 0.07874f, 0.944882f, 0.992126f}, 5.0f,
     {"FENCEI2T", "FENCEI2M", 0, 0.07874f, 0.03937f, 0.992126f}, 0.21f},
};

inline constexpr GateLookRow GateLookRows[] = {
    {"Wood", 14, {"GATE_B_T", "GATE_B_M", 0, 0.259843f, 0.527559f, 1}},
    {"Chain Link", 8, {"GATE_C_T", "GATE_C_M", 0, 0.228346f, 0.629921f, 1}},
    {"Wrought Iron", 2, {"GATE_I_T", "GATE_I_M", 0, 0.023622f, 0.874016f, 0.992126f}},
    {"Picket", 2, {"GATE_P_T", "GATE_P_M", 0, 0.204724f, 0.685039f, 1}},
    {"White Picket", 2, {"GATE_PWT", "GATE_PWM", 0, 0.19685f, 0.692913f, 1}},
};

inline constexpr PanelRunLookRow RailingLookRows[] = {
    {"Wood", 6, {"RAILNGWT", "RAILNGWM", 0, 0.401575f, 1, 1}, 5.0f,
     {"RAILNEWT", "RAILNEWM", 0, 0.401575f, 0.110236f, 1}, 0.58f},
    {"Wrought Iron", 6, {"RAILNGIT", "RAILNGIM", 0, 0.377953f, 0.944882f, 1}, 5.0f,
     {"RAILNEIT", "RAILNEIM", 0, 0.377953f, 0.062992f, 1}, 0.34f},
};

// The trellis's lattice, whatever its TYPE. Its picture is also the surface look "lattice".
inline constexpr PanelRunLookRow TrellisLookRow = {
    "Wooden", 6, {"LATTIC2T", "LATTIC2M", 0, 0.503937f, 1, 1}, 8.0f, NoPostPicture, 0};
