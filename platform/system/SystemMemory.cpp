#include "SystemMemory.h"

#include <malloc.h>
#include <unistd.h>

namespace {

std::uint64_t TheSeemingPhysicalBytes = 0;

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
