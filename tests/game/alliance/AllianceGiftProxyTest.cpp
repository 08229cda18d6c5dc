// What the gift clearing replies' del_list yields: the ids to remove, or nothing for any
// other shape.
#include "core/json/JsonUtil.h"
#include "game/alliance/AllianceGiftProxy.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Ids = AllianceGiftProxy::Ids;

// Turns text that does not parse into a JSON null, so a mistyped case would behave like the "null"
// case instead of failing on its own.
boost::json::value Json(const std::string& text)
{
    auto value = JsonUtil::Parse(text);
    return value ? *value : boost::json::value();
}

TEST(AllianceGiftProxy, ClearingOneReadsAListOfIdsAndAnythingElseAsNone)
{
    struct Case {
        const char* json;
        Ids ids;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes out right only if ids
    // are read as integers. 18446744073709551615 is above the signed 64-bit range. One unfit
    // element empties the whole result: [1, "2"] gives no ids, not just 1.
    for (const Case& c : { Case { "[5, 9007199254740993]", { 5, 9007199254740993 } }, Case { "[]", {} }, Case { "null", {} }, Case { "{\"a\":1}", {} },
             Case { "[1, \"2\"]", {} }, Case { "[1, 2.5]", {} }, Case { "[18446744073709551615]", {} } }) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(AllianceGiftProxy::ClearedIds(Json(c.json)), c.ids);
    }
}

TEST(AllianceGiftProxy, ClearingAllReadsTheFirstArrayOfAnArrayOfArrays)
{
    struct Case {
        const char* json;
        Ids ids;
    };
    // Only the first inner array counts, so the 5 is dropped. Still, [[3], 4] yields nothing: each
    // outer element must be an array, even those whose content is not used.
    for (const Case& c : { Case { "[[3, 4], [5]]", { 3, 4 } }, Case { "[[]]", {} }, Case { "[]", {} }, Case { "[3, 4]", {} }, Case { "[[3], 4]", {} },
             Case { "null", {} } }) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(AllianceGiftProxy::AllClearedIds(Json(c.json)), c.ids);
    }
}

TEST(AllianceGiftProxy, WithoutTheNetworkNothingIsCalledBack)
{
    AllianceGiftProxy proxy;
    bool called = false;
    proxy.GetAllianceGift([&](const AllianceGiftProxy::Gifts&) { called = true; });
    proxy.ClearAllianceGift(1, [&](const Ids&) { called = true; });
    EXPECT_FALSE(called);
}

}
