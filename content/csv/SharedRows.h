#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace csv {

namespace detail {
// Memory for a block of rows. A large block asks for huge pages where the system offers
// them: the rows are written once, right away, and faulting them in a small page at a
// time costs more than reading the table.
void* AllocateRowBlock(size_t bytes);
void FreeRowBlock(void* block, size_t bytes);

template <typename T>
struct RowBlockAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    RowBlockAllocator() = default;
    template <typename U>
    RowBlockAllocator(const RowBlockAllocator<U>&) { }

    T* allocate(size_t n) { return static_cast<T*>(AllocateRowBlock(n * sizeof(T))); }
    void deallocate(T* block, size_t n) { FreeRowBlock(block, n * sizeof(T)); }
    bool operator==(const RowBlockAllocator&) const = default;
};
}

// Rows handed out as shared pointers into a few large blocks instead of one allocation
// each: a row keeps its block alive, and a table's rows are kept together anyway.
template <typename T>
class SharedRows final {
public:
    // A new row made by T's constructor. Blocks double from a few rows up to several
    // megabytes, so a small table wastes little and a large one makes few blocks.
    std::shared_ptr<T> Add()
    {
        if (!m_block || m_block->size() == m_block->capacity()) {
            m_block = std::make_shared<Block>();
            m_block->reserve(m_next);
            m_next = std::min(m_next * 2, kMostPerBlock);
        }
        T& row = m_block->emplace_back();
        return std::shared_ptr<T>(m_block, &row);
    }

private:
    using Block = std::vector<T, detail::RowBlockAllocator<T>>;
    static constexpr size_t kMostPerBlock = std::max<size_t>((size_t { 8 } << 20) / sizeof(T), 8);

    std::shared_ptr<Block> m_block;
    size_t m_next { 8 };
};

}
