#pragma once

#include <cstdint>

namespace r3d {

// Counts the changes to what a pick sees: clumps entering, leaving or changing their place, geometry,
// materials or masks. A camera that kept its last frame answers a pick from it while the count stands.
std::uint64_t EditStamp();
void NoteEdit();

} // namespace r3d
