/*
 * Lays out whole batches of keys in a flat map with one call and compares the result with a
 * std::map filled by assignment. Small generators build batches that differ in order, length,
 * count and repeated keys. The layout call receives the keys through an index callback and reports
 * which arrival each slot came from; the test then fills in the values through those indices and
 * compares the entries in order.
 */
#include "core/utils/FlatMapLayout.h"
#include <gtest/gtest.h>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

// The value is the arrival index, so of two equal keys the later one has the larger value and a
// wrong pick shows up. idOf is a plain function pointer, so a lambda passed here must not capture.
Entries Ids(int count, int (*idOf)(int))
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({ std::to_string(idOf(i)), i });
    return entries;
}

// Neighbours differ in length: i = 0, 1, 2, 3 gives 1, 1011, 100026, 4. Number order and text
// order therefore disagree throughout the batch.
int MixedLengths(int i) { return i % 3 == 0 ? 1 + i : i % 3 == 1 ? 1000 + i * 11 : 100000 + i * 13; }

// Ascending by number as a server sends ids, one length after another (a run each).
template <int COUNT>
int RunsByLength(int i) { return i < COUNT / 3 ? 1 + i * 3 : i < 2 * COUNT / 3 ? 1000 + i * 11 : 100000 + i * 13; }

// Lengthens every third key, so keys that fit in 8 bytes stand among keys that do not.
Entries WithText(Entries entries, std::string_view suffix)
{
    for (size_t i = 0; i < entries.size(); i += 3)
        entries[i].first += suffix;
    return entries;
}

// Keys laid out at once end as a std::map read the same way: in text order (not number
// order), each key once with the later value of a key given twice, whatever the order,
// the count, the lengths or the bytes of the keys.
TEST(FlatMapLayout, EndsAsAMapReadKeepingTheLaterOfTwiceGivenKeys)
{
    const std::vector<std::pair<std::string, Entries>> arrivals {
        { "none", {} },
        { "one", { { "10001", 1 } } },
        { "ascending", Ids(50, [](int i) { return 10001 + 7 * i; }) },
        { "ascending, more than a few", Ids(1000, [](int i) { return 10001 + 7 * i; }) },
        { "descending", Ids(40, [](int i) { return 500 - i; }) },
        { "mixed lengths by number", Ids(50, MixedLengths) },
        { "mixed lengths by number, more than a few", Ids(1000, MixedLengths) },
        { "ascending by number, one length after another", Ids(50, RunsByLength<50>) },
        { "ascending by number, one length after another, more than a few", Ids(1000, RunsByLength<1000>) },
        { "in runs, a key given twice in two", { { "1", 1 }, { "5", 2 }, { "9", 3 }, { "10", 4 }, { "5", 5 }, { "7", 6 }, { "1", 7 } } },
        { "in runs, the last one key", { { "2", 1 }, { "3", 2 }, { "1", 3 } } },
        { "scattered", Ids(50, [](int i) { return MixedLengths(i * 7919 % 50); }) },
        { "scattered, more than a few", Ids(1000, [](int i) { return MixedLengths(i * 7919 % 1000); }) },
        { "given twice", { { "9", 1 }, { "10", 2 }, { "9", 3 }, { "11", 4 }, { "10", 5 }, { "9", 6 } } },
        { "given twice, scattered", Ids(60, [](int i) { return i * 37 % 23; }) },
        { "given twice, more than a few", Ids(300, [](int i) { return i * 37 % 101; }) },
        { "longer than 8 bytes", WithText(Ids(200, [](int i) { return 12345678 + i * 7919 % 200; }), "x") },
        { "sharing 8 bytes", { { "12345678b", 1 }, { "12345678", 2 }, { "12345678a", 3 }, { "12345678b", 4 }, { "1234567", 5 } } },
        { "zero bytes", { { std::string("a\0", 2), 1 }, { "a", 2 }, { std::string("a\0\0", 3), 3 }, { "", 4 }, { std::string("\0", 1), 5 } } },
        { "any bytes", { { "\xff", 1 }, { "b", 2 }, { "\x80x", 3 }, { "a", 4 }, { "\x7f", 5 }, { "10", 6 }, { "9", 7 } } },
    };
    for (const auto& [name, arrival] : arrivals) {
        SCOPED_TRACE(name);
        std::map<std::string, int32_t> expected;
        for (const auto& [key, value] : arrival)
            expected[key] = value;
        // The layout replaces what the map held, so the stale entry must be gone from the result.
        ZR::IdCounts map { { "stale", 1 } };
        // One slot per arrival, the most the layout can need; with repeated keys just the first
        // map.size() slots are read below.
        std::vector<size_t> sources(arrival.size());
        ZR::LayOut(map, arrival.size(), [&](size_t i) { return std::string_view(arrival[i].first); }, sources.data());
        ASSERT_EQ(map.size(), expected.size());
        for (size_t j = 0; j < map.size(); ++j) {
            auto& value = (map.begin() + static_cast<std::ptrdiff_t>(j))->second;
            EXPECT_EQ(value, 0);
            // Values start at 0 and the caller fills them in. For the "given twice" batch the
            // slots are "10", "11", "9" with sources 4, 3, 5, which gives the values 5, 4, 6.
            value = arrival[sources[j]].second;
        }
        EXPECT_EQ(Entries(map.begin(), map.end()), Entries(expected.begin(), expected.end()));
    }
}

}
