#pragma once
// A text-keyed FlatMap laid out at once by a reader that holds every key before any value
// (a parsed object's keys). Decimal ids come in any order (mixed lengths never arrive in
// text order): they are put in order by their first 8 bytes as one number, by comparison
// for a few and by radix for more, with no text compared; each entry is made once, in its
// place.
#include "core/utils/FlatMap.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZR {

namespace layout {

// Up to this many keys sort by comparison; more by radix, a byte a pass.
inline constexpr size_t FEW_SORTED = 64;
// Keys in up to this many ascending runs (ids sent in number order make one a length)
// are merged run by run instead.
inline constexpr size_t MERGED_RUNS = 8;

struct Slot {
    uint64_t key;
    size_t at;
};

// Slots on the stack for a few keys, else on the heap; with room for a merge or a radix
// pass. On the heap: in a
// buffer the thread keeps for the next reply up to a size (an allocation and its release
// a reply slow the parse after it), beyond it in one of its own. A layout calls nothing
// that lays out another, so one kept buffer serves.
class SlotBuffer final {
public:
    explicit SlotBuffer(size_t count)
    {
        if (count <= FEW_SORTED)
            return;
        if (2 * count > KEPT_SLOTS) {
            m_own = std::make_unique_for_overwrite<Slot[]>(2 * count);
            m_heap = m_own.get();
            return;
        }
        thread_local std::unique_ptr<Slot[]> kept;
        thread_local size_t keptSize = 0;
        if (keptSize < 2 * count) {
            kept = std::make_unique_for_overwrite<Slot[]>(2 * count);
            keptSize = 2 * count;
        }
        m_heap = kept.get();
    }
    Slot* data() { return m_heap ? m_heap : m_few.data(); }
    Slot& operator[](size_t i) { return data()[i]; }

private:
    static constexpr size_t KEPT_SLOTS = 1 << 16; // 1 MB
    std::array<Slot, 2 * FEW_SORTED> m_few;
    std::unique_ptr<Slot[]> m_own;
    Slot* m_heap { nullptr };
};

// N bytes as a big-endian number.
template <size_t N>
uint64_t Load(const unsigned char* bytes)
{
    std::conditional_t<N == 8, uint64_t, uint32_t> word;
    std::memcpy(&word, bytes, N);
    if constexpr (std::endian::native == std::endian::little)
        word = N == 8 ? __builtin_bswap64(word) : __builtin_bswap32(static_cast<uint32_t>(word));
    return word;
}

// The first 8 bytes, big-endian, padded with zero bytes: ordered as the texts are.
inline uint64_t Prefix(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    if (size >= 8)
        return Load<8>(bytes);
    if (size >= 4) // two loads of 4 that overlap where the text is shorter than 8
        return Load<4>(bytes) << 32 | Load<4>(bytes + size - 4) << (64 - 8 * size);
    if (size == 0)
        return 0;
    return static_cast<uint64_t>(bytes[0]) << 56 | static_cast<uint64_t>(bytes[size / 2]) << (56 - 8 * (size / 2))
        | static_cast<uint64_t>(bytes[size - 1]) << (64 - 8 * size);
}

// Whether the prefix tells the text apart from every other: no more than 8 bytes, and no
// zero byte last (which the padding would hide).
inline bool PrefixIsWhole(std::string_view text) { return text.size() <= 8 && (text.empty() || text.back() != '\0'); }

// The ascending runs of the keys, counted up to one past limit.
inline size_t Runs(const Slot* slots, size_t count, size_t limit)
{
    size_t runs = 1;
    for (size_t j = 1; j < count && runs <= limit; ++j)
        runs += slots[j].key < slots[j - 1].key;
    return runs;
}

// Each run merged into the sorted keys before it, through spare (room for count).
inline void MergeRuns(Slot* slots, Slot* spare, size_t count)
{
    const auto less = [](const Slot& a, const Slot& b) { return a.key < b.key; };
    size_t sorted = 1;
    while (sorted < count && !less(slots[sorted], slots[sorted - 1]))
        ++sorted;
    while (sorted < count) {
        size_t end = sorted + 1;
        while (end < count && !less(slots[end], slots[end - 1]))
            ++end;
        // What lies before the run's first key stays where it is.
        const size_t from = static_cast<size_t>(std::upper_bound(slots, slots + sorted, slots[sorted], less) - slots);
        std::merge(slots + from, slots + sorted, slots + sorted, slots + end, spare, less);
        std::copy(spare, spare + (end - from), slots + from);
        sorted = end;
    }
}

// The sorts keep equal keys in their order: here each slot's place breaks the tie. (An
// insertion sort, quadratic, took a fifth of the decode of 50 scattered ids.)
inline void SortFew(Slot* slots, size_t count)
{
    std::sort(slots, slots + count, [](const Slot& a, const Slot& b) { return a.key < b.key || (a.key == b.key && a.at < b.at); });
}

// A byte a pass, lowest first, skipping the bytes all keys share; every byte's counts
// come from one walk. The result is in the first or the second half of the buffer.
inline const Slot* RadixSort(SlotBuffer& buffer, size_t count)
{
    Slot* from = buffer.data();
    Slot* to = from + count;
    std::array<std::array<uint32_t, 256>, 8> places {};
    for (size_t j = 0; j < count; ++j)
        for (unsigned byte = 0; byte < 8; ++byte)
            ++places[byte][(from[j].key >> (8 * byte)) & 0xff];
    for (unsigned byte = 0; byte < 8; ++byte) {
        auto& place = places[byte];
        const unsigned shift = 8 * byte;
        if (place[(from[0].key >> shift) & 0xff] == count)
            continue;
        uint32_t sum = 0;
        for (auto& p : place)
            sum += std::exchange(p, sum);
        for (size_t j = 0; j < count; ++j)
            to[place[(from[j].key >> shift) & 0xff]++] = from[j];
        std::swap(from, to);
    }
    return from;
}

}

template <typename M>
inline constexpr bool LAID_OUT_AT_ONCE = false;
template <typename V>
inline constexpr bool LAID_OUT_AT_ONCE<FlatMap<std::string, V, std::less<>>> = true;

// Makes the map one entry a key, in order, each value as V {} makes it, and sources[j]
// (of count) the index in keyAt of entry j's key; of a key given twice the later, as a
// map read keeps the later value. The entries are appended in their order, which leaves
// the map's Arrange nothing to do.
template <typename V, typename KeyAt>
void LayOut(FlatMap<std::string, V, std::less<>>& map, size_t count, const KeyAt& keyAt, size_t* sources)
{
    map.clear();
    map.reserve(count);
    auto add = [&](size_t at) {
        map.AppendUnordered(std::string(keyAt(at)));
        sources[map.size() - 1] = at;
    };
    if (count == 0)
        return;
    std::string_view last = keyAt(0);
    uint64_t lastKey = layout::Prefix(last);
    size_t i = 1;
    for (; i < count; ++i) {
        const std::string_view key = keyAt(i);
        const uint64_t prefix = layout::Prefix(key);
        if (prefix < lastKey || (prefix == lastKey && !(last < key)))
            break;
        last = key;
        lastKey = prefix;
    }
    if (i == count) {
        // As replies mostly send them: ids of one length, ascending.
        for (size_t j = 0; j < count; ++j)
            add(j);
        return;
    }
    layout::SlotBuffer slots(count);
    bool whole = true;
    for (size_t j = 0; j < count; ++j) {
        const std::string_view key = keyAt(j);
        slots[j] = { layout::Prefix(key), j };
        whole = whole && layout::PrefixIsWhole(key);
    }
    const layout::Slot* sorted = slots.data();
    if (!whole)
        std::stable_sort(slots.data(), slots.data() + count, [&](const layout::Slot& a, const layout::Slot& b) { return keyAt(a.at) < keyAt(b.at); });
    else if (layout::Runs(slots.data(), count, layout::MERGED_RUNS) <= layout::MERGED_RUNS)
        layout::MergeRuns(slots.data(), slots.data() + count, count);
    else if (count <= layout::FEW_SORTED)
        layout::SortFew(slots.data(), count);
    else if (count > UINT32_MAX)
        std::stable_sort(slots.data(), slots.data() + count, [](const layout::Slot& a, const layout::Slot& b) { return a.key < b.key; });
    else
        sorted = layout::RadixSort(slots, count);
    // Equal keys come next to each other, in their order: the last is the entry's source.
    for (size_t j = 0; j < count; ++j) {
        const size_t at = sorted[j].at;
        if (j > 0 && sorted[j - 1].key == sorted[j].key && (whole || keyAt(sorted[j - 1].at) == keyAt(at)))
            sources[map.size() - 1] = at;
        else
            add(at);
    }
}

}
