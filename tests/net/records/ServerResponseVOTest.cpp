/*
 * Runs the shared checks over the server response records, then reads three change blocks by hand:
 * one with a single flag, one with empty parts and one with nested content. The hand-written case
 * guards the difference between a part that was not sent and one that was sent empty.
 */
#include "net/records/ServerResponseVO.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::ApiServerKingFlag.has_throne_contest", 1 },
};

ZR_RECORD_CHECKS(ServerResponseVO, DEFAULTS, ZR_SERVER_RESPONSE_RECORDS);

TEST_F(RecordsCases, TheChangeBlockKeepsAbsentApartFromEmpty)
{
    // Only a flag is sent, so item must have no value at all.
    auto flags = JsonUtil::ToObject<ServerResponseVO>(R"({"sfte_vip_active":1})");
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->sfte_vip_active, 1);
    EXPECT_FALSE(flags->item);

    auto empty = JsonUtil::ToObject<ServerResponseVO>(R"({"item":{},"drop":[],"mission_list":[],"min_ver":"3.10.0"})");
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->item);
    EXPECT_TRUE(empty->item->empty());
    ASSERT_TRUE(empty->drop); // servers send [] for an empty map; drop keeps the JSON to keep its order
    // The value must still be an array, because drop holds the JSON as it was sent.
    EXPECT_TRUE(empty->drop->is_array() && empty->drop->get_array().empty());
    ASSERT_TRUE(empty->mission_list);
    EXPECT_FALSE(empty->troops);
    EXPECT_FALSE(empty->player_resource);
    EXPECT_EQ(empty->min_ver, "3.10.0");

    // The amounts and ids above 4294967295 show that nested records and map values keep 64 bits.
    auto full = JsonUtil::ToObject<ServerResponseVO>(R"({"player_resource":{"id":1,"food":5000000000,"gold":20},
        "equip_on_list":{"1":4294967296},"notice":{"id":"notice.key","type":10,"args":{"name":"x","n":[1,2]}},
        "mission_list":[{"id":7,"current_gds":{"mission_id":101,"mission_name":"quest.1","count":3}}],"view_delta":[{"op":"add","x":1}]})");
    ASSERT_TRUE(full);
    ASSERT_TRUE(full->player_resource);
    EXPECT_EQ(full->player_resource->food, 5000000000);
    EXPECT_EQ(full->equip_on_list->at("1"), 4294967296);
    ASSERT_TRUE(full->notice);
    EXPECT_EQ(full->notice->args.at("n").as_array().size(), 2u);
    ASSERT_EQ(full->mission_list->size(), 1u);
    ASSERT_TRUE((*full->mission_list)[0].current_gds);
    EXPECT_EQ((*full->mission_list)[0].current_gds->mission_name, "quest.1");
    EXPECT_EQ((*full->view_delta)[0].op, "add");

    // Comparing the two texts covers the nested parts without listing their fields.
    ServerResponseVO again;
    ASSERT_TRUE(JsonUtil::FillObject(JsonUtil::ToJson(*full), again));
    EXPECT_EQ(JsonUtil::ToJson(again), JsonUtil::ToJson(*full));
}

}
