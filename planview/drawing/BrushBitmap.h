#pragma once

#include <cstddef>

class Brush;

// The fill brushes that tile a small bitmap of the bitmap folder (brick, lawn, water, the tool book's
// pages and tabs, the plan pictures of the furniture), by brush index.
constexpr int BrushBitmapCount = 56;

// The brush of an index, read from its file on the first successful call and kept until
// FreeBrushBitmaps; the cache owns it. A file that cannot be opened gives null and the message
// "Could not open brush bitmap <path>" at every such call; a file that opens but is not a BMP file
// gives that message once and a hollow brush. An index outside the table gives null.
const Brush* BrushBitmap(int index);
// The fill of the shadows cast in the plan, "shadow.bmp": a missing file is told once, not at every
// shadow of a plan of thousands, and gives null from then on.
const Brush* ShadowBrushBitmap();
// The file name of an index, or null outside the table.
const char* BrushBitmapName(int index);
// How many brush files have been read since the start (or the last FreeBrushBitmaps).
std::size_t BrushBitmapFilesRead();
void FreeBrushBitmaps();
