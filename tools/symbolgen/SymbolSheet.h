#pragma once

#include <string>

// A picture to look at: every plan symbol read back from the tree and played at two sizes, and every
// brush bitmap tiled at two sizes, each labelled with its name. Writes "symbols.png" and
// "brushes.png" into `folder`.
namespace SymbolSheet {

bool Draw(const std::string& tree, const std::string& folder);

} // namespace SymbolSheet
