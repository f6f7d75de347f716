#pragma once

#include <string>

// Texture tags are the eight-letter base names of texture and mask files; a mask's tag has "M" as its
// eighth letter. The code of a mask tag tells which rectangle of its texture the picture fills.

// The code of a mask file's name (folder and extension are ignored, case too), or 0 when it gives none.
int TextureTagCode(const std::string& name);

// The mask file of a texture bitmap: letter 8 becomes "m", letter 7 "x" unless it is "_", letter 4 "_"
// (brickr1t.bmp has bri_krxm.bmp). Empty for a name too short to have those letters.
std::string MaskFileName(const std::string& textureFileName);

// The rectangle that the coloured (not black) pixels of a mask bitmap cover, as fractions of the
// picture's last column and row. No coloured pixel leaves the smallest values at 666 and the largest
// at 0 before the division. False, nothing assigned, for a file that cannot be read.
bool MaskBitmapBounds(const std::string& path, float* left, float* top, float* right, float* bottom);
