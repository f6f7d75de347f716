#pragma once

#include <cstdint>

// The machine's memory, and giving back to the system what the program no longer uses.
class SystemMemory
{
public:
    static std::uint64_t TotalPhysicalBytes();
    // Makes the machine seem to have that much memory; 0 goes back to the real amount.
    static void SetTotalPhysicalBytesForTest(std::uint64_t bytes);
    static void CompactHeap();
    // Keeps what the program frees for its next allocations, up to a few hundred megabytes, instead of
    // handing it back to the system at each free: a large design read, copied, pasted or listed again
    // reuses the pages the last one used, and costs the same each time. CompactHeap still hands it
    // back. Called once at start-up.
    static void KeepFreedMemory();
};
