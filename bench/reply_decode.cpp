// Decoding reply bodies into their records (parse plus record read), beside a bare
// Boost.JSON parse of the same bytes: the common change block with every part present,
// a map reply of 2,000 map objects, and the inventory reply with 100 items. The target is
// a decode at 0.8 of the bare parse's throughput or better.
#include "core/json/Json.h"
#include "net/records/InitRecords.h"
#include "net/records/ServerResponseVO.h"
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <string>

namespace {

// Returns one object without a surrounding comma, so callers place the separators. The index
// drives the varying fields, which makes the text the same on each run: i = 801 gives obj_type 1,
// obj_typeid 3001, x 1, y 1, level 21, alliance_id 78 and job_id 5801.
std::string SceneObj(int i)
{
    // The ids need 64-bit reading: obj_id starts just under 2^53 and stays below it for i up to
    // 740991, and target_objid is 2^32, one past the unsigned 32-bit range.
    return R"({"obj_type":)" + std::to_string(i % 16) + R"(,"obj_id":)" + std::to_string(9007199254000000LL + i) + R"(,"obj_typeid":)"
        + std::to_string(3000 + i % 50) + R"(,"x":)" + std::to_string(i % 800) + R"(,"y":)" + std::to_string(i / 800) + R"(,"kind":2,"level":)"
        + std::to_string(i % 30) + R"(,"name":"obj_)" + std::to_string(i) + R"(","states":[1,4],"alliance_id":)" + std::to_string(77 + i % 5)
        + R"(,"alliance_name":"Dev Guard","alliance_tag":"DVG","alliance_icon":"010101","job_id":)" + std::to_string(5000 + i)
        + R"(,"march_type":3,"target_objtype":2,"target_objid":4294967296,"player_id":1001,"player_name":"DevLord","start_time":1767000000,)"
          R"("end_time":1767000600,"start_x":1,"start_y":2,"end_x":3,"end_y":4,"speed_x":0.5,"speed_y":0.25,"troops":{"10001":100,"10002":20},)"
          R"("hp":1000,"player_avatar":3,"status":1,"dragon_type":1,"dragon_level":5})";
}

// A map reply's body.
std::string MapReply(int objects)
{
    std::string body = R"({"scene_objs":[)";
    // The comma goes before each object but the first, because strict JSON rejects a trailing one.
    // With objects = 0 the body is still valid, holding an empty array.
    for (int i = 0; i < objects; ++i)
        body += (i ? "," : "") + SceneObj(i);
    return body + "]}";
}

// 13008.
std::string InventoryReply(int items)
{
    std::string body = R"({"inventory":{)";
    // The inner parentheses are needed: without them the first + would add two char pointers,
    // which does not compile. Keys are distinct, and counts follow i * 7 % 100, so i = 15 gives
    // 105 % 100 = 5. Over 100 items each count from 0 to 99 occurs once, zero included.
    for (int i = 0; i < items; ++i)
        body += (i ? "," : "") + ("\"" + std::to_string(40000 + i) + "\":" + std::to_string(i * 7 % 100));
    return body + "}}";
}

// The common change block with every part present.
std::string ChangeBlock()
{
    const std::string resource = R"({"id":1001,"food":123456789,"wood":98765432,"stone":5550000,"ore":4440000,"silver":120,"gold":3400})";
    const std::string config = R"({"id":1001,"name":"DevLord","avatar":1,"title":2,"exp":4294967296,"level":25,"power":123456789,"stamina":80,)"
                               R"("vip_level":3,"alliance_id":77,"alliance_pos":4,"fte_step":100,"states":[1,2,3],"equip_max_slot":6})";
    // Spliced in twice below, as "job" and as "alliance_job", so a change here alters both parts.
    const std::string job = R"({"player_id":1001,"id":5001,"type":10,"sub_type":1,"start_time":1767000000,"end_time":1767000600,"status":1,)"
                            R"("content":{"b_id":3,"b_type":16,"to_level":2,"slot":4}})";
    const std::string building = R"({"building_id":3,"type_id":16,"level":2,"slot":4,"collect_time":1767000000,"status":1})";
    const std::string alliance = R"({"id":77,"name":"Dev Guard","icon":"010101","tag":"DVG","language":"en","member_count":30,"max_member_count":50,)"
                                 R"("leader_id":1001,"leader_name":"DevLord","alliance_power":987654321})";
    const std::string city = R"({"city_id":2001,"name":"DevCity","xCoord":100,"yCoord":200,"level":5,"defence":100,"states":[1],"lock_slot":{"3":0},)"
                             R"("from_world_id":1,"to_world_id":1})";
    const std::string dragon = R"({"state":1,"stage":2,"skill":[[1,2],[3,4]],"talent":[[4294967296,1]],"power":500,"name":"Ember","level":7,)"
                               R"("dragon_type":1,"dragon_id":42,"talent_apply_effects":{"a":1}})";
    // Five objects, indices 0 to 4, joined without brackets; the array's brackets are in the
    // literals around the splice.
    std::string objects;
    for (int i = 0; i < 5; ++i)
        objects += (i ? "," : "") + SceneObj(i);
    // Adjacent raw literals merge at compile time, so a + stands only where a std::string is
    // spliced in. Each literal must carry the commas and braces on both sides of its splice. A
    // slip there still compiles and shows only at run time, when Decode fails to parse the text.
    return R"({"job":)" + job + R"(,"sfte_vip_active":1,"sfte_level_3_speedup_active":0,"alliance":)" + alliance + R"(,"player_resource":)" + resource
        + R"(,"player_config":)" + config + R"(,"list":[)" + building + "," + building + R"(],"building":)" + building
        + R"(,"troops":{"10001":100,"10002":20},"traps":{"50001":5},"scene_objs":[)" + objects
        + R"(],"watchtower_notify_attack":{"attack_phase":"march","attacker_id":2002,"attacker_name":"DevKing","arrive_time":1767000600,"attack_type":1},)"
          R"("city_states":{"city_id":2001,"filtered_states":[1],"states":[1,2]},"item":{"4001":2,"4002":0},)"
          R"("update_message":{"channel":1,"type":2,"max":4294967296},"techs":{"1001":3},)"
          R"("player_buff":{"buff_id":101001,"type":1,"start_time":1767000000,"end_time":1767086400,"status":1},"city":)"
        + city + R"(,"being_marched_notify":{"player_id":2002,"player_name":"DevKing"},"ui_notify_all":["a","b"],"ui_notify_one":"c",)"
          R"("mission_list":[{"type":1,"mtype":2,"id":3,"count":4,"status":0}],"notice":{"id":"toaster.x","type":10,"args":{"n":1}},)"
          R"("hold_troops":{"10001":3},"mission_finish_id":7,"drop":{"4001":1},"inventory":{"4003":1},)"
          R"("view_delta":[{"op":"add","type":1,"x":1,"y":2,"radius":3}],"forbid_info":{"type":2,"ornot":1,"endtime":1767100000},)"
          R"("achievement_list":[{"aid":1,"cval":2,"status":0}],"guard_towers":[{"id":1,"x":398,"y":400,"state":1,"obj_typeid":17001}],)"
          R"("min_ver":"1.0.0","server_gift":{"player_id":1001,"show_time":1,"end_time":2,"status":0,"content":{"4001":1}},)"
          R"("kingdom_flag":{"alliance_name":"Dev Crown","player_name":"DevKing","player_id":2002,"flag":3},)"
          R"("alliance_research":{"id":1,"type":2,"level":3},"alliance_job":)"
        + job + R"(,"throne_detail":{"state":1,"alliance_id":88},"merchant_status_in_city":{"coc_id":1,"gen_id":2,"status":1},)"
          R"("equip_list":[{"id":9001,"e_type_id":3001,"status":1}],"equip_on_list":{"1":9001},"player_dragon":)"
        + dragon + R"(,"move_city_reason":0})";
}

// Record picks the Json::Read target. Each pass parses and reads from scratch, so the time covers
// building and destroying both the JSON value and the record.
template <typename Record>
void Decode(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        boost::system::error_code ec;
        // The error_code overload reports bad syntax through ec instead of throwing, and leaves
        // value null.
        auto value = boost::json::parse(text, ec);
        // Declared inside the loop so each pass fills an empty record; a reused one could keep its
        // containers' memory and make later passes cheaper.
        Record record {};
        ZR::Json::ReadContext ctx;
        ZR::Json::Read(value, record, ctx);
        benchmark::DoNotOptimize(record);
        // The read's own message wins when there is one; "not JSON" is used when the parser alone
        // reports an error.
        if (ec || ctx.Failed())
            state.SkipWithError(ctx.Failed() ? ctx.Error().c_str() : "not JSON");
    }
    // Counts input bytes, as Parse does, so the two throughputs divide directly: if the bare parse
    // runs at 500 MB/s, the 0.8 target means at least 400 MB/s here.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Makes the same parse call as Decode and destroys the value within the pass too, so the
// difference between the two is the cost of the record read.
void Parse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        boost::system::error_code ec;
        auto value = boost::json::parse(text, ec);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Built once during static initialisation, so making the texts is in no benchmark's time. The
// 2,000 map objects fill x 0 to 799 over rows y 0 to 2.
const std::string CHANGE_BLOCK = ChangeBlock();
const std::string MAP_REPLY = MapReply(2000);
const std::string INVENTORY = InventoryReply(100);

// Both halves of a pair must take the same string, or their ratio means nothing. The change block
// and the map reply share one record type; the inventory has its own.
void BM_DecodeChangeBlock(benchmark::State& state) { Decode<ZRServer::ServerResponseVO>(state, CHANGE_BLOCK); }
void BM_ParseChangeBlock(benchmark::State& state) { Parse(state, CHANGE_BLOCK); }
void BM_DecodeMapReply2000(benchmark::State& state) { Decode<ZRServer::ServerResponseVO>(state, MAP_REPLY); }
void BM_ParseMapReply2000(benchmark::State& state) { Parse(state, MAP_REPLY); }
void BM_DecodeInventory100(benchmark::State& state) { Decode<ZRServer::ReceiveInitItemVO>(state, INVENTORY); }
void BM_ParseInventory100(benchmark::State& state) { Parse(state, INVENTORY); }

}

BENCHMARK(BM_DecodeChangeBlock);
BENCHMARK(BM_ParseChangeBlock);
BENCHMARK(BM_DecodeMapReply2000);
BENCHMARK(BM_ParseMapReply2000);
BENCHMARK(BM_DecodeInventory100);
BENCHMARK(BM_ParseInventory100);
