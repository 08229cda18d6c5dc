/*
 * Fills flat maps in several ways and checks that they iterate, look up and compare as a std::map
 * with the same content does. Inserting, emplacing and range construction keep the first value of
 * a repeated key, while appending followed by one arranging call keeps the last. The remaining
 * tests cover lookups of held and absent keys, erasing and overwriting, and integer keys ordered
 * by number.
 */
#include "core/utils/FlatMap.h"
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

// Copies the entries in iteration order, so comparing two walks checks the order as well as the
// content.
Entries Walk(const ZR::IdCounts& map) { return Entries(map.begin(), map.end()); }

// Every way of filling the map ends as a std::map filled the same way does.
TEST(FlatMap, KeepsStdMapsOrderAndFirstOfTwiceGivenKeys)
{
    const std::vector<Entries> arrivals {
        {},
        { { "10001", 1 } },
        { { "10001", 1 }, { "10002", 2 }, { "10010", 3 } },
        { { "10010", 3 }, { "10002", 2 }, { "10001", 1 } },
        { { "b", 2 }, { "a", 1 }, { "c", 3 }, { "10", 4 }, { "9", 5 }, { "", 6 } },
        { { "7", 1 }, { "3", 2 }, { "7", 3 }, { "3", 4 }, { "5", 5 } },
    };
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(::testing::PrintToString(arrival));
        const std::map<std::string, int32_t> expected(arrival.begin(), arrival.end());
        const Entries sorted(expected.begin(), expected.end());

        EXPECT_EQ(Walk(ZR::IdCounts(arrival.begin(), arrival.end())), sorted);
        ZR::IdCounts inserted, emplaced, indexed;
        std::map<std::string, int32_t> indexedStd;
        for (const auto& [key, value] : arrival) {
            // Must be read before indexedStd takes the key further down, or a new key would look
            // like a repeated one.
            const bool first = !indexedStd.contains(key);
            EXPECT_EQ(inserted.insert({ key, value }).second, first);
            emplaced.try_emplace(key, value);
            // A new key starts from 0, so repeated keys add up here: "7" given with 1 and 3 ends
            // as 4, while the inserted and emplaced maps keep 1.
            indexed[key] += value;
            indexedStd[key] += value;
        }
        EXPECT_EQ(Walk(inserted), sorted);
        EXPECT_EQ(Walk(emplaced), sorted);
        EXPECT_EQ(Walk(indexed), Entries(indexedStd.begin(), indexedStd.end()));
        EXPECT_TRUE(ZR::IdCounts(arrival.begin(), arrival.end()) == expected);
        EXPECT_EQ(ZR::ToMap(indexed), indexedStd);
    }
    const ZR::IdCounts listed { { "2", 1 }, { "1", 2 }, { "2", 3 } };
    EXPECT_EQ(Walk(listed), (Entries { { "1", 2 }, { "2", 1 } }));
}

// A reader's entries in any order end as a std::map read the same way: in key order, the
// later value of a key given twice. Ids ascending by number (a run a length) are merged,
// more runs sorted.
TEST(FlatMap, AppendedEntriesArrangeAsAMapReadKeepingTheLaterOfTwiceGivenKeys)
{
    // The keys come as 4, 8, 12, up to 40, then 3, 7, 11 and so on. As text each step down, such
    // as "8" to "12" or "40" to "3", starts a new run, which makes eight runs of distinct keys.
    Entries manyRuns;
    for (int i = 40; i > 0; --i)
        manyRuns.push_back({ std::to_string(i * 37 % 41), i });
    // In text order this breaks after 9, 99 and 4001, so it forms four runs: a longer id does not
    // start a new run when its text is still greater, as with "100" and "4001".
    Entries byNumber;
    for (int id : { 1, 4, 9, 10, 55, 99, 100, 4001, 10001, 10002, 200001 })
        byNumber.push_back({ std::to_string(id), id % 97 });
    const std::vector<Entries> arrivals {
        {},
        { { "10001", 1 } },
        { { "10001", 1 }, { "10002", 2 }, { "10010", 3 } },
        byNumber,
        { { "9", 1 }, { "10", 2 }, { "9", 3 }, { "11", 4 }, { "10", 5 } },
        { { "3", 1 }, { "3", 2 }, { "3", 3 } },
        { { "10010", 3 }, { "10002", 2 }, { "10001", 1 } },
        manyRuns,
    };
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(::testing::PrintToString(arrival));
        std::map<std::string, int32_t> expected;
        ZR::IdCounts map;
        for (const auto& [key, value] : arrival) {
            expected[key] = value;
            // Appending neither sorts nor looks for an earlier equal key, so the map's order and
            // unique keys are restored by the Arrange call after the loop. Arrange has to respect
            // arrival order among equal keys: "3" given with 1, 2, 3 must end as 3.
            map.AppendUnordered(key) = value;
        }
        map.Arrange();
        EXPECT_EQ(Walk(map), Entries(expected.begin(), expected.end()));
    }
}

TEST(FlatMap, LooksUpByKeyAndAnAbsentKeyIsNotThere)
{
    ZR::IdCounts map { { "10002", 20 }, { "10001", 10 }, { "30", 3 } };
    struct Case {
        std::string_view key;
        bool held;
        int32_t value;
    };
    // The absent keys probe the edges of the search: "3" and "1000" are prefixes of held keys,
    // "10003" falls between two of them, "" sorts before the first and "999999" after the last.
    const Case cases[] = { { "10001", true, 10 }, { "10002", true, 20 }, { "30", true, 3 }, { "3", false, 0 }, { "10003", false, 0 },
        { "", false, 0 }, { "1000", false, 0 }, { "999999", false, 0 } };
    // Lookups go through a const reference, so they must work on a map that cannot be changed and
    // cannot add the absent key.
    const auto& held = map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(held.contains(c.key), c.held);
        EXPECT_EQ(held.count(std::string(c.key)), c.held ? 1u : 0u);
        const auto it = held.find(c.key);
        // A fatal check, because the iterator is dereferenced below when the key is expected.
        ASSERT_EQ(it != held.end(), c.held);
        if (c.held) {
            EXPECT_EQ(it->first, c.key);
            EXPECT_EQ(it->second, c.value);
            EXPECT_EQ(held.at(c.key), c.value);
        } else {
            EXPECT_THROW((void)held.at(c.key), std::out_of_range);
        }
    }
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.erase("10001"), 1u);
    EXPECT_EQ(map.erase("10001"), 0u);
    EXPECT_EQ(Walk(map), (Entries { { "10002", 20 }, { "30", 3 } }));
    map.at("30") = 4;
    // Unlike insert, this replaces the value of a key already held.
    map.insert_or_assign("10002", 21);
    EXPECT_EQ(Walk(map), (Entries { { "10002", 21 }, { "30", 4 } }));
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("30"));
}

// Integer keys order as numbers, as std::map<int32_t, ...> does.
TEST(FlatMap, OrdersOtherKeysByTheirComparison)
{
    ZR::FlatMap<int32_t, std::string> byId;
    for (int32_t id : { 12, -3, 100, 0, 12 })
        byId.try_emplace(id, std::to_string(id));
    std::vector<int32_t> keys;
    for (const auto& entry : byId)
        keys.push_back(entry.first);
    // As text "100" would come before "12"; as numbers it comes last. The second 12 adds no entry.
    EXPECT_EQ(keys, (std::vector<int32_t> { -3, 0, 12, 100 }));
    EXPECT_EQ(byId.at(100), "100");
    EXPECT_FALSE(byId.contains(5));
}

}
