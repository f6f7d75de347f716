#pragma once

#include <cstddef>

class Metafile;

// The plan pictures of plants, accents, furniture and utilities, by symbol index 0 to 62.
constexpr int SymbolMetafileCount = 63;

// The picture of an index, read from its symbol file ("<name>.wmf" in the 2D folder) on the first
// call and kept until FreeSymbolMetafiles; the cache owns it. A missing file is told once, after the
// paint that asked ("Could not open metafile <name>.wmf"), and gives an empty picture for the rest of
// the run; index 62 is the empty picture without a file. An index outside the table gives null.
const Metafile* SymbolMetafile(int index);
// The base name of an index, or null outside the table.
const char* SymbolMetafileName(int index);
// Reads the symbol file of a base name (".wmf" added when the name has no ".") into an empty
// picture. True when the name is empty or the file was opened; false, after the message, when not.
bool LoadSymbolMetafile(const char* name, Metafile& metafile);
// How many symbol pictures the cache holds.
std::size_t CachedSymbolMetafiles();
void FreeSymbolMetafiles();
