#include "EditStamp.h"

namespace r3d {

namespace {

// The layer is used by one thread; its workers only read the scene within a render call.
std::uint64_t TheEdits = 0;

} // namespace

std::uint64_t EditStamp()
{
    return TheEdits;
}

void NoteEdit()
{
    ++TheEdits;
}

} // namespace r3d
