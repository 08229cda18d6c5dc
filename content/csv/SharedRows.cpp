#include "content/csv/SharedRows.h"
#include <cstdlib>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace csv::detail {

namespace {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr size_t kHugePage = size_t { 2 } << 20;
// Below this a block stays on small pages: a huge page would waste more of itself.
constexpr size_t kHugeFrom = size_t { 4 } << 20;

size_t HugeSize(size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}
#endif
}

void* AllocateRowBlock(size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugeFrom) {
        const size_t size = HugeSize(bytes);
        void* block = std::aligned_alloc(kHugePage, size);
        if (!block)
            throw std::bad_alloc();
        // Only advice: where it is refused the block has small pages.
        madvise(block, size, MADV_HUGEPAGE);
        return block;
    }
#endif
    return ::operator new(bytes);
}

void FreeRowBlock(void* block, [[maybe_unused]] size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugeFrom) {
        std::free(block);
        return;
    }
#endif
    // Unsized: clang leaves sized deallocation off unless asked, and the heap needs no size.
    ::operator delete(block);
}

}
