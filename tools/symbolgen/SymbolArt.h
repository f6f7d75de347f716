#pragma once

#include "SymbolFileWriter.h"

#include <string>

class OutputDevice;

// The plan symbols, drawn as seen from above on a square of SymbolExtent logical units (thousandths
// of an inch), light falling from the top left.
namespace SymbolArt {

constexpr int SymbolExtent = 1000;

// Draws the symbol of a base name of the plan view's table; false when no drawing has that name.
bool Draw(const std::string& name, OutputDevice& device);
// The form its file is written in: a few symbols are placeable Windows metafiles, so that both forms
// the plan view reads are in use.
SymbolFileForm FormOf(const std::string& name);

} // namespace SymbolArt
