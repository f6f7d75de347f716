#include "SystemMemory.h"

#include <malloc.h>
#include <unistd.h>

namespace {

std::uint64_t TheSeemingPhysicalBytes = 0;

// The free memory at the top of the heap that stays with the program, and the size from which a block
// is mapped on its own (and so handed back when freed): the allocator's largest.
constexpr int KeptFreeBytes = 256 * 1024 * 1024;
constexpr int OwnMappingBytes = 32 * 1024 * 1024;

} // namespace

void SystemMemory::SetTotalPhysicalBytesForTest(std::uint64_t bytes)
{
    TheSeemingPhysicalBytes = bytes;
}

std::uint64_t SystemMemory::TotalPhysicalBytes()
{
    if (TheSeemingPhysicalBytes != 0)
        return TheSeemingPhysicalBytes;
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void SystemMemory::CompactHeap()
{
    ::malloc_trim(0);
}

void SystemMemory::KeepFreedMemory()
{
    ::mallopt(M_TRIM_THRESHOLD, KeptFreeBytes);
    ::mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}
