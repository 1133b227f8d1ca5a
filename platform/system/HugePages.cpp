#include "system/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1024} * 1024;
constexpr std::uint64_t kHugePage = 2 * kMebibyte;
constexpr std::uint64_t kSmallestGrowth = 8 * kMebibyte;
constexpr std::uint64_t kLargestGrowth = 1024 * kMebibyte;

char* endOfHeap()
{
    return static_cast<char*>(sbrk(0));
}

} // namespace

void expectHeapGrowth(std::uint64_t bytes)
{
    if (bytes < kSmallestGrowth)
        return;
    // Only memory that the heap has already can be advised, so one block makes it grow by the whole amount at once.
    char* start = endOfHeap();
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * kSmallestGrowth));
    mallopt(M_TOP_PAD, static_cast<int>(std::min(bytes, kLargestGrowth)));
    void* volatile block = std::malloc(kSmallestGrowth);
    std::free(block);

    start += kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage;
    if (const char* end = endOfHeap(); end > start)
        madvise(start, static_cast<std::size_t>(end - start), MADV_HUGEPAGE);
}

} // namespace host
