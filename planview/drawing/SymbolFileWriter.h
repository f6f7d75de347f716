#pragma once

#include <string>

class Metafile;

// The two forms of a plan symbol file that ReadMetafileStream reads back.
enum class SymbolFileForm
{
    // The GUI layer's metafile stream: "SVGDI", version 200, one record per action.
    Stream,
    // A placeable Windows metafile whose bounding box is the picture's preferred size, drawn with the
    // records the reader turns back into actions (pens, fill brushes, lines, rectangles, ellipses,
    // polygons, saved states).
    Placeable,
};

// The bytes of a symbol file for the picture. False, with the reason, when the picture cannot be
// stored so that it reads back as drawn: a preferred size with a zero side (it would play as
// nothing), a coordinate outside 16 bits, or an action the form has no record for.
bool EncodeSymbolFile(const Metafile& picture, SymbolFileForm form, std::string& bytes, std::string& error);
// Encodes and writes through the atomic writer, so a failed write keeps the previous file.
bool WriteSymbolFile(const std::string& path, const Metafile& picture, SymbolFileForm form, std::string& error);
