#pragma once

// Where a plant picture lies in its texture, by mask name: a whole name, or the first three letters of
// a family. The values count texels out of 127 (the pictures are 128 texels a side); every picture
// reaches the bottom row. The plant textures cut their pictures out by it, and the picture generator
// draws each family's pictures to fill exactly its rectangle.
struct PlantPictureRow
{
    const char* mask;
    bool whole;
    int uMin, vMin, uMax;
};

inline constexpr int PlantPictureBottom = 127;

inline constexpr PlantPictureRow PlantPictureRows[] = {
    {"TBP__D_M", true, 0, 2, 44},  {"C____D_M", true, 5, 1, 122},  {"P_F__D_M", true, 0, 25, 127},
    {"P_G", false, 24, 48, 109},   {"P_E__D_M", true, 9, 0, 117},  {"SBP__D_M", true, 0, 77, 44},
    {"TCB", false, 1, 16, 127},    {"TCC", false, 36, 0, 93},      {"TCI", false, 0, 1, 68},
    {"TCO", false, 0, 2, 76},      {"TCR", false, 0, 0, 97},       {"TCV", false, 8, 0, 105},
    {"TCW", false, 35, 6, 91},     {"TCY", false, 2, 3, 101},      {"TBB", false, 2, 31, 125},
    {"TBC", false, 0, 4, 35},      {"TBI", false, 3, 2, 121},      {"TBO", false, 0, 1, 86},
    {"TBR", false, 5, 2, 123},     {"TBV", false, 0, 1, 92},       {"TBW", false, 0, 29, 127},
    {"TBY", false, 0, 2, 63},      {"SCA", false, 3, 44, 123},     {"SCH", false, 0, 61, 123},
    {"SCM", false, 1, 63, 124},    {"SCR", false, 2, 45, 126},     {"SCS", false, 7, 85, 121},
    {"SCT", false, 3, 97, 126},    {"SCV", false, 0, 34, 106},     {"SCY", false, 0, 10, 67},
    {"SBA", false, 2, 42, 122},    {"SBH", false, 0, 61, 123},     {"SBM", false, 4, 65, 120},
    {"SBR", false, 3, 22, 124},    {"SBS", false, 3, 81, 124},     {"SBT", false, 3, 91, 126},
    {"SBV", false, 3, 34, 104},    {"SBY", false, 0, 28, 65},      {"V__", false, 0, 28, 127},
    {"P_1", false, 0, 25, 126},    {"P_2", false, 23, 12, 103},    {"P_J", false, 33, 7, 97},
    {"P_N", false, 4, 0, 122},     {"P_U", false, 0, 0, 85},       {"P_Z", false, 4, 4, 125},
};
