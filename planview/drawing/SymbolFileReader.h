#pragma once

#include <cstddef>
#include <istream>
#include <string>

class Metafile;

// Reads a plan symbol file from the stream's position into an empty picture. Two forms are read: the
// GUI layer's metafile stream ("SVGDI", version 200) with its drawing-action records, and a placeable
// Windows metafile, whose records are turned into the same actions (its bits are kept with the
// picture as well). A file that is neither, or is cut in its header, marks the stream failed and
// leaves the picture empty. A damaged record list stops reading at the damage: the actions read
// before it stay, and the stream is marked failed. Every count and length is checked against the
// bytes that are left, so nothing is reserved for more than the file holds.
std::istream& ReadMetafileStream(std::istream& in, Metafile& metafile);

// The bytes at most that one symbol file may hold; reading stops there.
constexpr std::size_t MaxSymbolFileBytes = std::size_t{16} << 20;

// Text of a stored character set in the program's own (Windows-1252); characters that it cannot hold
// become "?". Codes 0, 9 and 10 and the ones without a table leave the text as it is.
void ConvertSymbolText(std::string& text, int characterSet);
