/*
 * Runs the shared record checks on the map records, listing the members that start at -1, and
 * reads a scene object and a tile that leave such members out.
 */
#include "net/records/MapRecords.h"
#include "net/records/DragonRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;

// With -1 as the start value, a member that wasn't sent can be told from one sent as 0.
const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::ApiSceneObj.level", -1 },
    { "ZRServer::ApiSceneObj.job_id", -1 },
    { "ZRServer::ApiSceneObj.last_march_type", -1 },
    { "ZRServer::ApiSceneObj.march_type", -1 },
    { "ZRServer::ApiSceneObj.target_objtype", -1 },
    { "ZRServer::ApiSceneObj.target_objid", -1 },
    { "ZRServer::ApiSceneObj.city_level", -1 },
    { "ZRServer::ApiSceneObj.dragon_type", -1 },
    { "ZRServer::ServerResponseTileInfo.dragon_type", -1 },
};

ZR_RECORD_CHECKS(MapRecords, DEFAULTS, ZR_MAP_RECORDS);

TEST_F(RecordsCases, MapObjectsSentWithoutTheirKindsReadMinusOne)
{
    auto obj = JsonUtil::ToObject<ApiSceneObj>(R"({"obj_type":3,"obj_id":4294967297,"x":10,"y":-4})");
    ASSERT_TRUE(obj);
    // This is 2^32 + 1, which would read 1 if it were cut to 32 bits.
    EXPECT_EQ(obj->obj_id, 4294967297);
    EXPECT_EQ(obj->y, -4);
    // Goes through the eight ApiSceneObj members listed in DEFAULTS, widened to int64_t because
    // they differ in size.
    for (int64_t v : { int64_t(obj->level), obj->job_id, int64_t(obj->march_type), int64_t(obj->last_march_type),
             int64_t(obj->target_objtype), obj->target_objid, int64_t(obj->city_level), int64_t(obj->dragon_type) })
        EXPECT_EQ(v, -1);
    EXPECT_EQ(obj->throne_detail, nullptr);

    auto tile = JsonUtil::ToObject<ServerResponseTileInfo>(R"({"obj_id":4294967296,"hp":9,"troops":{"101":5},"res_amount":30})");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->obj_id, 4294967296); // a member of its base
    EXPECT_EQ(tile->hp, 9);
    EXPECT_EQ(tile->troops.at("101"), 5);
    EXPECT_EQ(tile->dragon_type, -1);
    EXPECT_EQ(JsonUtil::ToObject<DragonInfoApi>("{}")->dragon_type, -1);
}

}
