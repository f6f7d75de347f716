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
};
