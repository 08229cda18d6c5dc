// An arrival map member keeps the keys in the order the text lists them, reads a key met
// twice once in its first place, skips what is no number, and writes back in that order.
#include "core/json/JsonUtil.h"
#include "core/utils/ArrivalMap.h"
#include <boost/describe/class.hpp>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace arrivalmapread {

struct Route {
    ZR::ArrivalIdCounts troops;
    ZR::ArrivalMap<int32_t, int32_t> byId;
};
BOOST_DESCRIBE_STRUCT(Route, (), (troops, byId))

using Entries = std::vector<std::pair<std::string, int32_t>>;

TEST(ArrivalMapRead, KeysStayInTheOrderSent)
{
    struct Case {
        const char* text;
        Entries troops;
    };
    const Case cases[] = {
        { R"({"troops":{"30001":3000,"101":5,"20001":20000}})", { { "30001", 3000 }, { "101", 5 }, { "20001", 20000 } } },
        { R"({"troops":{"5":1,"5":2,"1":3}})", { { "5", 2 }, { "1", 3 } } },
        { R"({"troops":{}})", {} },
        { R"({"troops":[]})", {} },
    };
    for (const Case& c : cases) {
        const auto route = JsonUtil::ToObject<Route>(c.text);
        ASSERT_TRUE(route) << c.text;
        EXPECT_EQ(Entries(route->troops.begin(), route->troops.end()), c.troops) << c.text;
    }
    const auto ids = JsonUtil::ToObject<Route>(R"({"byId":{"9":1,"x":2,"3":4}})");
    EXPECT_FALSE(ids) << "a key that is no number fails the read";
}

TEST(ArrivalMapRead, WritesBackInTheSameOrder)
{
    Route r;
    r.troops = { { "9", 1 }, { "10", 2 }, { "9", 3 } };
    EXPECT_EQ(r.troops.size(), 2u);
    EXPECT_EQ(r.troops.at("9"), 3);
    EXPECT_EQ(r.troops.count("11"), 0u);
    EXPECT_EQ(JsonUtil::ToJson(r), R"({"troops":{"9":3,"10":2},"byId":{}})");
}

}
