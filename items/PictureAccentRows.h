#pragma once

// The picture accents' textures as one table of data: the 3D view cuts each picture out of its
// texture by the rectangle and the mask, and the picture generator draws a texture and a mask for
// every row, the figure filling the rectangle.
struct PictureAccentRow
{
    const char* texture;
    const char* mask;
    // Fractions of the texture, whole 127ths: left, top, right, bottom.
    float left, top, right, bottom;
    // The accent's default width and height in feet, which the rectangle's shape follows.
    float width, height;
};

inline constexpr PictureAccentRow PictureAccentRows[] = {
    {"child__t", "child__m", 0.007874f, 0.007874f, 0.425197f, 1.0f, 1.26f, 3.0f},
    {"dog____t", "dog____m", 0.007874f, 0.031496f, 0.566929f, 0.992126f, 1.58f, 2.7f},
    {"flamgo_t", "flamgo_m", 0.0f, 0.03937f, 0.606299f, 1.0f, 1.78f, 2.8f},
    {"scpltr1t", "scpltr1m", 0.0f, 0.031496f, 0.314961f, 1.0f, 2.3f, 7.0f},
    {"adult__t", "adult__m", 0.086614f, 0.03937f, 0.433071f, 0.968504f, 2.16f, 5.7f},
    {"cat____t", "cat____m", 0.062992f, 0.377953f, 0.937008f, 0.913386f, 2.16f, 1.33f},
    {"whrlgg_t", "whrlgg_m", 0.0f, 0.03937f, 0.409449f, 1.0f, 1.25f, 4.0f},
};

// The pictures are drawn this many texels square.
inline constexpr int PictureAccentTextureSize = 128;
