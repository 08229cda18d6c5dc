// A flat map member reads as the std::map it stands for: the same entries in the same
// order, the same entries kept on a bad value, the same first error with its path.
#include "core/json/Json.h"
#include "core/utils/FlatMap.h"
#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace flatmapread {

// Written once over the map type, so both records have the same members in the same order and a
// difference after reading the same text comes from the map alone.
template <template <typename, typename> typename Map>
struct Counts {
    Map<std::string, int32_t> troops;
    std::optional<Map<std::string, int32_t>> inventory;
    std::vector<Map<std::string, int32_t>> groups;
    Map<int32_t, std::string> byId;
};
// std::map has two more template parameters with defaults; the alias gives it the two that Counts
// asks for.
template <typename K, typename V>
using Std = std::map<K, V>;
template <typename K, typename V>
using Flat = ZR::FlatMap<K, V>;
using StdCounts = Counts<Std>;
using FlatCounts = Counts<Flat>;
// This order is the one members are written in, and it ranks errors: when troops and inventory are
// both bad, the one at troops is reported.
BOOST_DESCRIBE_STRUCT(StdCounts, (), (troops, inventory, groups, byId))
BOOST_DESCRIBE_STRUCT(FlatCounts, (), (troops, inventory, groups, byId))

template <typename M>
auto Entries(const M& map)
{
    // Copies the entries out so that two map types can be compared with ==, order included.
    return std::vector<std::pair<typename M::key_type, typename M::mapped_type>>(map.begin(), map.end());
}

// Reads each text into both records, with std::map as the reference. The error is also compared
// with a fixed text, so a change that affects both alike is noticed.
TEST(FlatMapRead, ReadsAsTheStdMap)
{
    struct Case {
        const char* name;
        const char* json;
        const char* error; // "" when the read succeeds
    };
    // Errors follow the text's order, not the map's: "9" is reported before "2", though "2" sorts
    // first. 4294967296 is 2 to the 32nd, too large for int32_t, hence "found an integer". The
    // keys "12" and "012" are both the number 12, so the later "c" replaces "a".
    const Case cases[] = {
        { "ascending ids", R"({"troops":{"10001":5,"10002":0,"10003":7}})", "" },
        { "ids in any order", R"({"troops":{"30":1,"10002":2,"4":3,"10001":4},"inventory":{"9":1,"10":2}})", "" },
        { "an empty array is an empty map", R"({"troops":[],"inventory":[]})", "" },
        { "null leaves the member as it was", R"({"troops":null,"inventory":null})", "" },
        { "a bad count keeps its key at 0 and the rest",
            R"({"troops":{"1":1,"2":"x","3":3}})", "at troops.2: expected an integer in range, found a string" },
        { "a count out of range", R"({"inventory":{"1":4294967296}})", "at inventory.1: expected an integer in range, found an integer" },
        { "a list where the map stands", R"({"troops":[1,2],"inventory":[3]})", "at troops: expected an object, found an array" },
        { "a number where the optional map stands", R"({"inventory":7,"troops":{"1":1}})", "at inventory: expected an object, found an integer" },
        { "two bad counts: the first in the object's order",
            R"({"troops":{"9":"x","10":1,"2":"y"}})", "at troops.9: expected an integer in range, found a string" },
        { "maps in a list", R"({"groups":[{"2":1,"1":2},{},{"5":"five"}]})", "at groups[2].5: expected an integer in range, found a string" },
        { "integer keys: a key met twice keeps the later value", R"({"byId":{"12":"a","3":"b","012":"c","-1":"d"}})", "" },
        { "integer keys: a key of the wrong kind", R"({"byId":{"1x":"a","2":"b"}})", "at byId.1x: expected a key of the map's kind, found a string" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = boost::json::parse(c.json);
        StdCounts expected;
        // Both records start with the same entry, so clearing it on null in just one of them would
        // show as a difference.
        expected.troops = { { "99", 9 } }; // what null leaves in place
        FlatCounts read;
        read.troops = { { "99", 9 } };
        // One context for each read, because a context keeps the first error it meets.
        ZR::Json::ReadContext expectedCtx, readCtx;
        const bool expectedOk = ZR::Json::Read(value, expected, expectedCtx);
        EXPECT_EQ(ZR::Json::Read(value, read, readCtx), expectedOk);
        EXPECT_EQ(expectedOk, std::string(c.error).empty());
        EXPECT_EQ(readCtx.Error(), expectedCtx.Error());
        EXPECT_EQ(readCtx.Error(), c.error);

        EXPECT_EQ(Entries(read.troops), Entries(expected.troops));
        // Must stop the test on a mismatch, since the next lines dereference both optionals; the
        // size check on groups guards the indexing in the same way.
        ASSERT_EQ(read.inventory.has_value(), expected.inventory.has_value());
        if (read.inventory) {
            EXPECT_EQ(Entries(*read.inventory), Entries(*expected.inventory));
        }
        ASSERT_EQ(read.groups.size(), expected.groups.size());
        for (size_t i = 0; i < read.groups.size(); ++i) {
            EXPECT_EQ(Entries(read.groups[i]), Entries(expected.groups[i]));
        }
        EXPECT_EQ(Entries(read.byId), Entries(expected.byId));
    }
}

// Ids of every length, scattered, more than fit the small buffers, one of them bad.
TEST(FlatMapRead, ManyScatteredIdsReadAsTheStdMap)
{
    // The first pass has no bad value. The second has two, at 611 and 616, and just the earlier
    // may be reported.
    for (const int bad : { -1, 611 }) {
        SCOPED_TRACE(bad);
        std::string json = R"({"troops":{)";
        for (int i = 0; i < 1000; ++i) {
            // 7919 shares no factor with 1000, so this visits each number from 0 to 999 once,
            // scattered: 0, 919, 838 and so on.
            const int at = i * 7919 % 1000;
            // Three ranges that do not meet: 1 to 997, 4663 to 8315 and 108658 to 112987. The 1000
            // ids are therefore distinct.
            const int id = at < 333 ? 1 + at * 3 : at < 666 ? 1000 + at * 11 : 100000 + at * 13;
            json += (i ? ",\"" : "\"") + std::to_string(id) + "\":" + (bad >= 0 && (i == bad || i == bad + 5) ? "\"x\"" : std::to_string(i));
        }
        json += "}}";
        const auto value = boost::json::parse(json);
        StdCounts expected;
        FlatCounts read;
        ZR::Json::ReadContext expectedCtx, readCtx;
        EXPECT_EQ(ZR::Json::Read(value, read, readCtx), ZR::Json::Read(value, expected, expectedCtx));
        EXPECT_EQ(readCtx.Error(), expectedCtx.Error());
        EXPECT_EQ(readCtx.Failed(), bad >= 0);
        // Holds in the bad pass too: an entry with a bad count stays in the map at 0.
        EXPECT_EQ(read.troops.size(), 1000u);
        EXPECT_EQ(Entries(read.troops), Entries(expected.troops));
    }
}

// String keys come out sorted as text, "10002" before "30" before "4"; integer keys by value, -3
// before 12.
TEST(FlatMapRead, WritesAsTheStdMap)
{
    const auto value = boost::json::parse(R"({"troops":{"30":1,"10002":2,"4":3},"inventory":{"7":0},"groups":[{"2":1,"1":2}],"byId":{"12":"a","-3":"b"}})");
    StdCounts expected;
    FlatCounts read;
    // Both reads can share it, because the second runs only if the first left no error.
    ZR::Json::ReadContext ctx;
    ASSERT_TRUE(ZR::Json::Read(value, expected, ctx));
    ASSERT_TRUE(ZR::Json::Read(value, read, ctx));
    std::string expectedText, text;
    ZR::Json::Write(expected, expectedText);
    ZR::Json::Write(read, text);
    EXPECT_EQ(text, expectedText);
    EXPECT_EQ(text, R"({"troops":{"10002":2,"30":1,"4":3},"inventory":{"7":0},"groups":[{"1":2,"2":1}],"byId":{"-3":"b","12":"a"}})");
}

}
