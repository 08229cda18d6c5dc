/*
 * Checks the JSON codec on reply records whose C++ types are known at compile time. The typed
 * tests run once for each type in AllRecords and walk its described members with ForEachMember,
 * choosing by member type what to send and what to expect. The RecordsCases tests then read
 * hand-written replies and look at particular fields, such as absent parts, large ids and nested
 * values. Both groups share the RecordsTest fixture, which collects warnings so that a test can
 * count how often a bad body is reported.
 */
#include "core/json/JsonUtil.h"
#include "core/mvc/TypeName.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "net/records/AllianceRecords.h"
#include "net/records/BlockListRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/InitRecords.h"
#include "net/records/KingdomRecords.h"
#include "net/records/PlayerRecords.h"
#include "net/records/PushRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/records/TaskRecords.h"
#include "net/records/WishRecords.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

namespace {

using namespace ZRServer;

// Every member that starts somewhere other than 0, empty or null.
const std::map<std::string, int64_t> NON_ZERO_DEFAULTS {
    { "ZRServer::ReceiveInitPlayerVO.bundle_version_cachebreaker", 1 },
    { "ZRServer::ApiServerKingFlag.has_throne_contest", 1 },
    { "ZRServer::ApiSceneObj.level", -1 },
    { "ZRServer::ApiSceneObj.job_id", -1 },
    { "ZRServer::ApiSceneObj.last_march_type", -1 },
    { "ZRServer::ApiSceneObj.march_type", -1 },
    { "ZRServer::ApiSceneObj.target_objtype", -1 },
    { "ZRServer::ApiSceneObj.target_objid", -1 },
    { "ZRServer::ApiSceneObj.city_level", -1 },
    { "ZRServer::ApiSceneObj.dragon_type", -1 },
    { "ZRServer::ServerResponseTileInfo.dragon_type", -1 },
    { "ZRServer::DragonInfoApi.dragon_type", -1 },
};

// Writes a single value with the codec's own writer, so a body built from it has the same escaping
// and number format as a written record.
template <typename T>
std::string Text(const T& value)
{
    std::string out;
    ZR::Json::Write(value, out);
    return out;
}

// Covers bool, the number types and std::string. Members of any other type, such as containers,
// optionals and nested records, are passed over by the wrong-kind check.
template <typename M>
constexpr bool IsScalar = std::is_arithmetic_v<M> || std::is_same_v<M, std::string>;

// Calls f once per described member. Each descriptor has its own type, so f has to be a generic
// lambda that works out the member's type from member.pointer.
template <typename T, typename F>
void ForEachMember(F&& f)
{
    boost::mp11::mp_for_each<ZR::Json::detail::Members<T>>(f);
}

// Listens to the engine log for the length of one test and keeps the text of the warnings;
// messages of other types are dropped.
class RecordsTest : public ::testing::Test {
protected:
    RecordsTest()
    {
        // The callback holds this, so it must not outlive the fixture. It is added in the
        // constructor body, when the warnings vector it fills already exists.
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning)
                warnings.push_back(m);
        });
    }
    // A destructor body runs before the members are destroyed, so the listener is gone before the
    // vector it writes to.
    ~RecordsTest() override { engine::Log::Remove(m_log); }

    engine::Application app { engine::Clock::Mode::Manual };
    std::vector<std::string> warnings;

private:
    engine::Log::Id m_log {};
};

// The base class depends on T here, so typed tests have to reach fixture members through this, as
// in this->warnings.
template <typename T>
class EveryRecord : public RecordsTest { };

using AllRecords = ::testing::Types<ApiResourceVO, ApiPlayerConfig, AllianceInfoVO, PlayerEqupment, ApiReceiveRewardsVO,
    ReceiveInitPlayerVO, ApiPlayerInfoVO, ApiEquipmentEquipVO, ReceiveInitCityVO, ApiResourceHelpCheck, ApiBuildingVO, ApiJobVO,
    ApiBuffVO, ApiTaskVO, TaskGDS, ApiUpdateMessage, ReceiveSendMessageVO, ApiThroneDetailsVO, ApiOccupyAlliance, ApiSceneObj,
    ApiMapViewPoint, ApiThroneTowerVO, ServerResponseUpdateSceneObj, ServerResponseTileInfo, DragonInfoApi, ApiWareHouseVO, DragonVO,
    DragonInfo, DragonInfoList, WishTypeVO, WishTreeVO, ApiKingdomVO, ReceiveKingDomVO, ApiCityState, ApiWatchTowerNotify,
    ApiMarchNotify, ApiNotice, BanServerVO, Activity_LevelServerVo, ApiServerKingFlag, ApiAllianceResearchVO, EvaGiftServerVO,
    ApiMerchantInCityVO, ServerResponseVO, ChatServerVO, TimeSycVO, ReceiveInitItemVO, ReceiveInitBuffVO, ReceiveInitSkillVO, ReceiveInitResearchVO,
    ReceiveInitTaskVO, FTEServerVO, ApiAddOrDeleteBlackResponse, ApiBlackList_player, ApiBlackList_alliance, ApiBlackListAlliance,
    ApiAllianceTitleVO, AllianceInfoResponseVO, ApiAllianceTaskVO, GDSAllianceTaskVO, GetAllianceTaskListVO, GetAllianceTaskDicVO>;
// Putting a type in AllRecords is all it takes to run the typed tests below on it.
TYPED_TEST_SUITE(EveryRecord, AllRecords);

TYPED_TEST(EveryRecord, IntegersStartAtTheRecordsDefaultAndAnEmptyBodyKeepsThem)
{
    // Together with the member name this makes the key into NON_ZERO_DEFAULTS, for example
    // "ZRServer::ApiSceneObj.level", which expects -1. A member without an entry must be 0.
    const std::string type = ZR::MVC::DemangledName(typeid(TypeParam));
    TypeParam record;
    ASSERT_TRUE(JsonUtil::FillObject("{}", record));
    ForEachMember<TypeParam>([&](auto member) {
        using M = std::remove_cvref_t<decltype(record.*member.pointer)>;
        // bool counts as integral in C++, so it is left out by name; the other widths are widened
        // to int64_t for one comparison.
        if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
            auto it = NON_ZERO_DEFAULTS.find(type + "." + member.name);
            EXPECT_EQ(static_cast<int64_t>(record.*member.pointer), it == NON_ZERO_DEFAULTS.end() ? 0 : it->second) << type << "." << member.name;
        }
    });
}

TYPED_TEST(EveryRecord, WrittenTextReadsBackToTheSameText)
{
    TypeParam record;
    const std::string written = JsonUtil::ToJson(record);
    TypeParam again;
    ASSERT_TRUE(JsonUtil::FillObject(written, again)) << written;
    // Comparing the texts covers nested parts too and needs no equality operator on the record.
    EXPECT_EQ(JsonUtil::ToJson(again), written);
}

TYPED_TEST(EveryRecord, NullAndUnknownKeysLeaveEveryMemberAsItWas)
{
    // The unknown key holds an array with an object inside, so the reader has to skip a whole
    // nested value before it reaches the known keys.
    std::string body = "{\"no_such_key\":[1,2,{\"x\":null}]";
    ForEachMember<TypeParam>([&](auto member) { body += std::string(",\"") + member.name + "\":null"; });
    body += "}";
    TypeParam record;
    ASSERT_TRUE(JsonUtil::FillObject(body, record)) << body;
    // Null must act like a missing key: a member that starts at -1 has to stay -1, not turn into
    // 0.
    EXPECT_EQ(JsonUtil::ToJson(record), JsonUtil::ToJson(TypeParam {}));
}

TYPED_TEST(EveryRecord, BeyondInt32SurvivesInEveryInt64AndIsRefusedByEveryInt32)
{
    ForEachMember<TypeParam>([&](auto member) {
        using M = std::remove_cvref_t<decltype(TypeParam {}.*member.pointer)>;
        if constexpr (std::is_same_v<M, int64_t>) {
            // 4294967296 is lost if cut to 32 bits, 9007199254740993 turns into 9007199254740992
            // if it passes through a double, and the last two are the ends of the range.
            for (int64_t big : { int64_t { 4294967296 }, int64_t { 9007199254740993 }, INT64_MAX, INT64_MIN }) {
                // A new record for each number, so a value left from the previous round cannot
                // pass for the current one.
                TypeParam record;
                ASSERT_TRUE(JsonUtil::FillObject("{\"" + std::string(member.name) + "\":" + std::to_string(big) + "}", record));
                EXPECT_EQ(record.*member.pointer, big) << member.name;
            }
        } else if constexpr (std::is_same_v<M, int32_t>) {
            TypeParam record;
            const M before = record.*member.pointer;
            // The number is 2 to the 32nd and would wrap to 0. For a member that starts at 0 the
            // value alone could not show that, so the read must also return false.
            EXPECT_FALSE(JsonUtil::FillObject("{\"" + std::string(member.name) + "\":4294967296}", record));
            EXPECT_EQ(record.*member.pointer, before) << member.name;
        }
    });
}

// The reply handler runs with what was read: a member of the wrong kind keeps its default,
// the members around it are read, and the body is reported once.
TYPED_TEST(EveryRecord, AScalarOfTheWrongKindKeepsItsDefaultAndTheRestIsRead)
{
    // Takes the scalar members in turn as the bad one and builds a body in which the others are
    // good. The inner walk is compiled again for each of them, so the cost grows with the square
    // of the member count.
    ForEachMember<TypeParam>([&](auto member) {
        using M = std::remove_cvref_t<decltype(TypeParam {}.*member.pointer)>;
        if constexpr (IsScalar<M>) {
            // A string member gets a bare number and any other scalar a quoted one, so neither 17
            // as text nor "17" as a number may be converted.
            const char* wrong = std::is_same_v<M, std::string> ? "17" : "\"17\"";
            std::string body = std::string("{\"") + member.name + "\":" + wrong;
            // Every other member with the text of a non-default record: read as given.
            TypeParam expected;
            ForEachMember<TypeParam>([&](auto other) {
                using O = std::remove_cvref_t<decltype(expected.*other.pointer)>;
                if constexpr (IsScalar<O>) {
                    // The names are compared as text, not as pointers. The return leaves the
                    // lambda for this member only, so the bad key is not sent a second time and
                    // expected keeps its default there.
                    if (std::string_view(other.name) == member.name)
                        return;
                    // The branches are chosen at compile time, since the assignments do not suit
                    // every type. The number 7 fits even the narrowest integer and is exact as a
                    // float.
                    if constexpr (std::is_same_v<O, std::string>)
                        expected.*other.pointer = "s";
                    else if constexpr (std::is_same_v<O, bool>)
                        expected.*other.pointer = true;
                    else
                        expected.*other.pointer = static_cast<O>(7);
                    body += std::string(",\"") + other.name + "\":" + Text(expected.*other.pointer);
                }
            });
            body += "}";
            // The fixture lives through the whole walk, so warnings from the previous body must go
            // before the next read.
            this->warnings.clear();
            TypeParam record;
            EXPECT_FALSE(JsonUtil::FillObject(body, record, "test"));
            EXPECT_EQ(JsonUtil::ToJson(record), JsonUtil::ToJson(expected)) << body;
            // None would mean the bad member passed silently; more than one would mean the same
            // body was reported repeatedly.
            EXPECT_EQ(this->warnings.size(), 1u) << body;
        }
    });
}

using RecordsCases = RecordsTest;

TEST_F(RecordsCases, MapObjectsSentWithoutTheirKindsReadMinusOne)
{
    // Only four keys are sent. The id is 4294967297, which would read as 1 if it were cut to 32
    // bits.
    auto obj = JsonUtil::ToObject<ApiSceneObj>(R"({"obj_type":3,"obj_id":4294967297,"x":10,"y":-4})");
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->obj_id, 4294967297);
    EXPECT_EQ(obj->y, -4);
    // The list needs a single element type, so the narrower members are widened; job_id and
    // target_objid are int64_t already.
    for (int64_t v : { int64_t(obj->level), obj->job_id, int64_t(obj->march_type), int64_t(obj->last_march_type),
             int64_t(obj->target_objtype), obj->target_objid, int64_t(obj->city_level), int64_t(obj->dragon_type) })
        EXPECT_EQ(v, -1);
    EXPECT_EQ(obj->throne_detail, nullptr);

    // Keys of the base and of the derived record sit side by side in one flat object, and the
    // dragon type that was not sent still reads -1.
    auto tile = JsonUtil::ToObject<ServerResponseTileInfo>(R"({"obj_id":4294967296,"hp":9,"troops":{"101":5},"res_amount":30})");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->obj_id, 4294967296); // a member of its base
    EXPECT_EQ(tile->hp, 9);
    EXPECT_EQ(tile->troops.at("101"), 5);
    EXPECT_EQ(tile->dragon_type, -1);
    EXPECT_EQ(JsonUtil::ToObject<DragonInfoApi>("{}")->dragon_type, -1);
}

TEST_F(RecordsCases, ARewardBlockWithOnlyItsInventoryLeavesTheOtherPartsAbsent)
{
    auto rewards = JsonUtil::ToObject<ApiReceiveRewardsVO>(R"({"inventory":{"10001":3,"10002":0}})");
    // A fatal assertion, because the lines below dereference the result.
    ASSERT_TRUE(rewards);
    ASSERT_TRUE(rewards->inventory);
    EXPECT_EQ(*rewards->inventory, (std::map<std::string, int32_t> { { "10001", 3 }, { "10002", 0 } }));
    EXPECT_FALSE(rewards->player_config);
    EXPECT_FALSE(rewards->player_resource);
    EXPECT_FALSE(rewards->alliance);
    EXPECT_FALSE(rewards->equip_list);
    // The absent parts come out as null, which reads back as absent, and the count of 0 for
    // "10002" is kept.
    EXPECT_EQ(JsonUtil::ToJson(*rewards), R"({"inventory":{"10001":3,"10002":0},"player_config":null,"player_resource":null,"alliance":null,"equip_list":null})");
}

TEST_F(RecordsCases, TheChangeBlockKeepsAbsentApartFromEmpty)
{
    // A key that was not sent leaves its optional without a value, while the flag next to it is
    // read.
    auto flags = JsonUtil::ToObject<ServerResponseVO>(R"({"sfte_vip_active":1})");
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->sfte_vip_active, 1);
    EXPECT_FALSE(flags->item);

    // Here the keys are present but hold nothing: item, drop and mission_list must have a value
    // and be empty, while troops, which was not sent, has none.
    auto empty = JsonUtil::ToObject<ServerResponseVO>(R"({"item":{},"drop":[],"mission_list":[],"min_ver":"3.10.0"})");
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->item);
    EXPECT_TRUE(empty->item->empty());
    ASSERT_TRUE(empty->drop); // servers send [] for an empty map
    EXPECT_TRUE(empty->drop->empty());
    ASSERT_TRUE(empty->mission_list);
    EXPECT_FALSE(empty->troops);
    EXPECT_FALSE(empty->player_resource);
    EXPECT_EQ(empty->min_ver, "3.10.0");

    // Fills nested records, maps and lists together. The food amount of 5000000000 is above the
    // range of both signed and unsigned 32-bit integers.
    auto full = JsonUtil::ToObject<ServerResponseVO>(R"({"player_resource":{"id":1,"food":5000000000,"gold":20},
        "equip_on_list":{"1":4294967296},"notice":{"id":"notice.key","type":10,"args":{"name":"x","n":[1,2]}},
        "mission_list":[{"id":7,"current_gds":{"mission_id":101,"mission_name":"quest.1","count":3}}],"view_delta":[{"op":"add","x":1}]})");
    ASSERT_TRUE(full);
    ASSERT_TRUE(full->player_resource);
    EXPECT_EQ(full->player_resource->food, 5000000000);
    EXPECT_EQ(full->equip_on_list->at("1"), 4294967296);
    ASSERT_TRUE(full->notice);
    // The notice arguments mix a string and an array, so they are held as JSON values and not as
    // one fixed type.
    EXPECT_EQ(full->notice->args.at("n").as_array().size(), 2u);
    ASSERT_EQ(full->mission_list->size(), 1u);
    ASSERT_TRUE((*full->mission_list)[0].current_gds);
    EXPECT_EQ((*full->mission_list)[0].current_gds->mission_name, "quest.1");
    EXPECT_EQ((*full->view_delta)[0].op, "add");

    // Reads the filled record's own text into a new one, so the round trip covers parts that a
    // default record leaves out.
    ServerResponseVO again;
    ASSERT_TRUE(JsonUtil::FillObject(JsonUtil::ToJson(*full), again));
    EXPECT_EQ(JsonUtil::ToJson(again), JsonUtil::ToJson(*full));
}

TEST_F(RecordsCases, NestedArraysAndMapsOfAnyValueRoundTrip)
{
    // The adjacent raw strings join into one JSON text. It has inner arrays of different lengths,
    // an empty list and a map whose values are free-form JSON.
    const std::string text = R"({"travel_reward":[[1,2],[3]],"talent":[[4294967296,-1]],"skill":[],"dragon_type":2,)"
                             R"("talent_apply_effects":{"a":{"b":[true,null,1.5]},"c":"d"},"summon_rewards_status":[0,1]})";
    auto dragon = JsonUtil::ToObject<DragonInfoApi>(text);
    ASSERT_TRUE(dragon);
    EXPECT_EQ(dragon->travel_reward, (std::vector<std::vector<int32_t>> { { 1, 2 }, { 3 } }));
    EXPECT_EQ(dragon->talent[0][0], 4294967296);
    EXPECT_EQ(dragon->dragon_type, 2);
    DragonInfoApi again;
    ASSERT_TRUE(JsonUtil::FillObject(JsonUtil::ToJson(*dragon), again));
    EXPECT_EQ(JsonUtil::ToJson(again), JsonUtil::ToJson(*dragon));
    // Looks inside the second record: after being written and read again, 1.5 must still be a
    // double at index 2, behind true and null.
    EXPECT_EQ(again.talent_apply_effects.at("a").at("b").as_array()[2].as_double(), 1.5);
}

TEST_F(RecordsCases, TheKingdomListReadsInReplyOrder)
{
    // The second server has only its id, so its other fields must be defaults and must not carry
    // over from the first entry.
    auto list = JsonUtil::ToObject<ReceiveKingDomVO>(R"({"servers":[{"world_id":3,"ip":"127.0.0.1","port":8080,"x_max":799,
        "maintaince_time":1700000000,"king_player_name":"k"},{"world_id":1}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->servers.size(), 2u);
    EXPECT_EQ(list->servers[0].world_id, 3);
    EXPECT_EQ(list->servers[0].maintaince_time, 1700000000);
    EXPECT_EQ(list->servers[0].king_player_name, "k");
    EXPECT_EQ(list->servers[1].world_id, 1);
    EXPECT_EQ(list->servers[1].ip, "");
}

TEST_F(RecordsCases, ABuffCloneIsEqualButSeparate)
{
    auto buff = JsonUtil::ToObject<ApiBuffVO>(R"({"buff_id":4294967296,"type":15,"sub_type":2,"start_time":10,"end_time":20,"status":1})");
    ASSERT_TRUE(buff);
    auto copy = buff->clone();
    EXPECT_EQ(JsonUtil::ToJson(*copy), JsonUtil::ToJson(*buff));
    // The original must still hold 1 after this, which shows that the two do not share storage.
    copy->status = 0;
    EXPECT_EQ(buff->status, 1);
}

TEST_F(RecordsCases, MembersAreWrittenInDeclarationOrder)
{
    ApiResourceVO res;
    // Needs 64 bits, and gold below is negative; the five members left alone are still written, as
    // 0.
    res.food = 4294967296;
    res.gold = -3;
    EXPECT_EQ(JsonUtil::ToJson(res), R"({"id":0,"food":4294967296,"wood":0,"stone":0,"ore":0,"silver":0,"gold":-3})");
    TimeSycVO time;
    time.server_time = 1700000000;
    EXPECT_EQ(JsonUtil::ToJson(time), R"({"server_time":1700000000})");
}

}
