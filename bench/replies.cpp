// A reply's decode as the client runs it (ZRPacket::Decode, then the reply's record read
// from the body), beside a bare Boost.JSON parse of the same bytes: the login replies of
// a copy of the devserver's world as it was (bench/fixtures/world) and a few large ones.
// The log lines of a received packet are left out (they are the logger's cost). After the
// runs, a table gives each reply's MB/s both ways and their ratio; the goal is a decode at
// 0.8 of the bare parse's throughput or better, for each and for the login set together
// (its last line). The inventories at 50 and 1,000 ids come three ways: ids of one
// length in number order, ids of mixed lengths in number order (as the server sends
// them) and the mixed ids scattered, which 10,000 ids are too. The jobs of the
// devserver's world as it grew since (bench/fixtures/replies/13006.json: a building, a
// research, a march and a training, each with its content) stand beside the login set.
// A last pair of columns measures the decode against a bare parse into an arena.
// MapReplyApplied takes a map reply of 2,000 objects over nine grids from its bytes to the
// applied cell cache (decode, the dropped grids cleared, the objects seeded and announced),
// beside the bare parse of the same bytes: µs a reply and objects a second.
#include "content/GDSVersionVO.h"
#include "content/resources/MapLib.h"
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "engine/Resources.h"
#include "game/catalogue/ServerProxy.h"
#include "game/catalogue/ServerVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapVO.h"
#include "core/json/Json.h"
#include "net/records/AllianceRecords.h"
#include "net/records/InitRecords.h"
#include "net/records/KingdomRecords.h"
#include "net/records/LoginRecords.h"
#include "net/records/MapRecords.h"
#include "net/records/MarchRecords.h"
#include "net/records/PlayerRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/ZRPacket.h"
#include "bench/BenchSupport.h"
#include "tools/devserver/World.h"
#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using benchsupport::Median;
using benchsupport::Now;

namespace json = boost::json;

struct Reply {
    std::string name;
    std::string text;
    std::function<bool(std::string_view)> decode;
    // One of the replies of a login, from the world.
    bool login { false };
};

template <typename T>
bool Decode(std::string_view text)
{
    auto packet = ZR::Net::ZRPacket::Decode(text);
    if (!packet || !packet->payload)
        return false;
    T record {};
    ZR::Json::ReadContext ctx;
    ctx.ShareDocument(packet->payload); // as the client's reply handler does
    ZR::Json::Read(*packet->payload, record, ctx);
    benchmark::DoNotOptimize(record);
    return !ctx.Failed();
}

std::string Packet(int32_t cmd, const std::string& body)
{
    return R"({"header":{"no":)" + std::to_string(cmd % 97 + 1) + R"(,"cmd":)" + std::to_string(cmd) + R"(,"succ":1},"body":)" + body + "}";
}

// As the devserver sends them: its own address in place of the placeholders.
std::string Kingdom(int i)
{
    const int x = (i % 10) * 800, y = (i / 10) * 800;
    return R"({"world_id":)" + std::to_string(i + 1) + R"(,"ip":"10.0.)" + std::to_string(i / 250) + "." + std::to_string(i % 250)
        + R"(","port":)" + std::to_string(8000 + i) + R"(,"x_min":)" + std::to_string(x) + R"(,"y_min":)" + std::to_string(y)
        + R"(,"x_max":)" + std::to_string(x + 799) + R"(,"y_max":)" + std::to_string(y + 799) + R"(,"world_name":"Kingdom )"
        + std::to_string(i + 1) + R"(","open_status":1,"population":)" + std::to_string(i * 37 % 5) + R"(,"age":)" + std::to_string(i * 3)
        + R"(,"maintaince_time":0,"has_throne_contest":)" + std::to_string(i % 2) + R"(,"kingdom_flag":)" + std::to_string(i % 7)
        + R"(,"king_alliance_name":"Crown )" + std::to_string(i) + R"(","king_alliance_tag":"K)" + std::to_string(i % 100)
        + R"(","king_player_name":"King)" + std::to_string(i) + R"(","king_player_id":)" + std::to_string(100000 + i)
        + R"(,"king_city_x":)" + std::to_string(x + 399) + R"(,"king_city_y":)" + std::to_string(y + 401) + "}";
}

std::string Kingdoms(int count)
{
    std::string body = R"({"servers":[)";
    for (int i = 0; i < count; ++i)
        body += (i ? "," : "") + Kingdom(i);
    return body + "]}";
}

std::string Buildings(int count)
{
    std::string body = R"({"succ":1,"list":[)";
    for (int i = 0; i < count; ++i)
        body += std::string(i ? "," : "") + R"({"building_id":)" + std::to_string(4294967296LL + i) + R"(,"type_id":)"
            + std::to_string(1001 + i % 40) + R"(,"level":)" + std::to_string(1 + i % 25) + R"(,"slot":)" + std::to_string(i)
            + R"(,"collect_time":)" + std::to_string(1767000000 + i) + R"(,"last_collect_count":)" + std::to_string(i * 13 % 5000)
            + R"(,"status":)" + std::to_string(i % 3) + "}";
    return body + "]}";
}

std::string Inventory(int count)
{
    std::string body = R"({"inventory":{)";
    for (int i = 0; i < count; ++i)
        body += std::string(i ? "," : "") + "\"" + std::to_string(10001 + i * 7) + "\":" + std::to_string(i * 31 % 999 + 1);
    return body + "}}";
}

// Ids of every length from 1 to 6 digits: ascending by number as the server sends them,
// or scattered.
std::string MixedInventory(int count, bool scattered)
{
    std::string body = R"({"inventory":{)";
    for (int i = 0; i < count; ++i) {
        const int at = scattered ? static_cast<int>((static_cast<int64_t>(i) * 7919) % count) : i;
        const int64_t id = at < count / 3 ? 1 + at * 3 : at < 2 * count / 3 ? 1000 + at * 11 : 100000 + at * 13;
        body += std::string(i ? "," : "") + "\"" + std::to_string(id) + "\":" + std::to_string(i * 31 % 999 + 1);
    }
    return body + "}}";
}

// Cities, resource fields, monsters and, every fourth, a march with its troops.
std::string SceneObject(int i)
{
    std::string o = R"({"obj_type":)" + std::to_string(1 + i % 6) + R"(,"obj_id":)" + std::to_string(8589934592LL + i) + R"(,"obj_typeid":)"
        + std::to_string(20000 + i % 50) + R"(,"x":)" + std::to_string(i * 7 % 800) + R"(,"y":)" + std::to_string(i * 13 % 800)
        + R"(,"kind":)" + std::to_string(i % 4) + R"(,"level":)" + std::to_string(1 + i % 30) + R"(,"name":"obj_)" + std::to_string(i)
        + R"(","states":[)" + std::to_string(i % 5) + "," + std::to_string(100 + i % 9) + R"(],"alliance_id":)" + std::to_string(i % 40)
        + R"(,"alliance_name":"Alliance )" + std::to_string(i % 40) + R"(","alliance_tag":"A)" + std::to_string(i % 40)
        + R"(","alliance_icon":"100203","player_id":)" + std::to_string(1000 + i) + R"(,"city_level":)" + std::to_string(1 + i % 25)
        + R"(,"player_name":"Lord)" + std::to_string(i) + R"(","hp":)" + std::to_string(i * 17 % 10000);
    if (i % 4 == 0)
        o += R"(,"job_id":)" + std::to_string(4294967296LL + i) + R"(,"march_type":2,"target_objtype":3,"target_objid":)"
            + std::to_string(8589934592LL + i + 1) + R"(,"start_time":1767000000,"end_time":1767000600,"start_x":)" + std::to_string(i % 800)
            + R"(,"start_y":)" + std::to_string(i % 700) + R"(,"end_x":)" + std::to_string(i % 600) + R"(,"end_y":)" + std::to_string(i % 500)
            + R"(,"speed_x":0.125,"speed_y":-0.5,"speed_t":600,"troops":{"101":)" + std::to_string(i) + R"(,"102":50,"201":7})";
    return o + "}";
}

std::string SceneObjects(int count)
{
    std::string body = R"({"scene_objs":[)";
    for (int i = 0; i < count; ++i)
        body += (i ? "," : "") + SceneObject(i);
    return body + "]}";
}

// A map reply over the nine grids around grid (5, 5): castles, resource fields, monsters
// and, every fifth, a march route.
std::string NineGridObject(int i)
{
    static constexpr int TYPES[] = { 2, 4, 5, 3, 6, 2, 7, 3, 8, 2 };
    if (i % 5 == 4)
        return R"({"obj_type":9,"obj_id":)" + std::to_string(17179869184LL + i) + R"(,"job_id":)" + std::to_string(4294967296LL + i)
            + R"(,"player_id":)" + std::to_string(1000 + i) + R"(,"alliance_id":)" + std::to_string(i % 40) + R"(,"march_type":6,"target_objtype":4,)"
            + R"("start_x":)" + std::to_string(40 + i % 30) + R"(,"start_y":)" + std::to_string(40 + i / 30 % 30) + R"(,"end_x":55,"end_y":56,)"
            + R"("start_time":1767000000,"end_time":1767000600,"troops":{"101":)" + std::to_string(i) + R"(,"201":7}})";
    const int cell = i * 7 % 900;
    return R"({"obj_type":)" + std::to_string(TYPES[i % 10]) + R"(,"obj_id":)" + std::to_string(8589934592LL + i) + R"(,"obj_typeid":)"
        + std::to_string(20000 + i % 50) + R"(,"x":)" + std::to_string(40 + cell % 30) + R"(,"y":)" + std::to_string(40 + cell / 30)
        + R"(,"kind":1,"level":)" + std::to_string(1 + i % 30) + R"(,"name":"obj_)" + std::to_string(i) + R"(","states":[)" + std::to_string(i % 5)
        + R"(],"alliance_id":)" + std::to_string(i % 40) + R"(,"alliance_name":"Alliance )" + std::to_string(i % 40) + R"(","alliance_tag":"A)"
        + std::to_string(i % 40) + R"(","alliance_icon":"100203","player_id":)" + std::to_string(1000 + i) + R"(,"city_level":)"
        + std::to_string(1 + i % 25) + R"(,"player_name":"Lord)" + std::to_string(i) + R"(","hp":)" + std::to_string(i * 17 % 10000)
        + R"(,"start_time":1767000000,"end_time":1767000600})";
}

std::string NineGrids(int count)
{
    std::string body = R"({"scene_objs":[)";
    for (int i = 0; i < count; ++i)
        body += (i ? "," : "") + NineGridObject(i);
    return body + "]}";
}

// The common change block with every part present.
std::string ChangeBlock()
{
    const std::string resource = R"({"id":1001,"food":123456789,"wood":98765432,"stone":5550000,"ore":4440000,"silver":120,"gold":3400})";
    const std::string config = R"({"id":1001,"name":"DevLord","avatar":1,"title":2,"exp":4294967296,"level":25,"power":123456789,"stamina":80,)"
                               R"("vip_level":3,"alliance_id":77,"alliance_pos":4,"fte_step":100,"states":[1,2,3],"equip_max_slot":6})";
    const std::string job = R"({"player_id":1001,"id":5001,"type":10,"sub_type":1,"start_time":1767000000,"end_time":1767000600,"status":1,)"
                            R"("content":{"b_id":3,"b_type":16,"to_level":2,"slot":4}})";
    const std::string building = R"({"building_id":3,"type_id":16,"level":2,"slot":4,"collect_time":1767000000,"status":1})";
    const std::string alliance = R"({"id":77,"name":"Dev Guard","icon":"010101","tag":"DVG","language":"en","member_count":30,"max_member_count":50,)"
                                 R"("leader_id":1001,"leader_name":"DevLord","alliance_power":987654321})";
    const std::string city = R"({"city_id":2001,"name":"DevCity","xCoord":100,"yCoord":200,"level":5,"defence":100,"states":[1],"lock_slot":{"3":0},)"
                             R"("from_world_id":1,"to_world_id":1})";
    const std::string dragon = R"({"state":1,"stage":2,"skill":[[1,2],[3,4]],"talent":[[4294967296,1]],"power":500,"name":"Ember","level":7,)"
                               R"("dragon_type":1,"dragon_id":42,"talent_apply_effects":{"a":1}})";
    std::string objects;
    for (int i = 0; i < 5; ++i)
        objects += (i ? "," : "") + SceneObject(i);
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

// A reply body kept in bench/fixtures/replies, as the devserver sends it.
std::string FixtureReply(const char* code)
{
    const std::string path = std::string(ZR_SOURCE_DIR) + "/bench/fixtures/replies/" + code + ".json";
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code ec;
    const auto body = json::parse(text, ec);
    if (ec) {
        std::fprintf(stderr, "bench_replies: %s does not read\n", path.c_str());
        std::exit(1);
    }
    return devserver::ResolveReply(json::serialize(body), 8801, 1767000000);
}

template <typename T>
Reply Make(std::string name, int32_t cmd, const std::string& body)
{
    return { std::move(name), Packet(cmd, body), Decode<T> };
}

std::vector<Reply> Replies()
{
    std::string error;
    const auto world = devserver::World::Load(ZR_BENCH_WORLD, devserver::WorldSize::Demo, error);
    if (!world) {
        std::fprintf(stderr, "bench_replies: %s\n", error.c_str());
        std::exit(1);
    }
    auto body = [&](const char* part, const char* code) {
        const std::string_view section(part);
        const auto& replies = section == "signed" ? world->signedReplies : section == "game" ? world->gameReplies : world->replies;
        return devserver::ResolveReply(replies.at(std::atoi(code)), 8801, 1767000000);
    };

    std::vector<Reply> replies {
        Make<ZRServer::ReceiveVerifyLineServerVO>("10000 verify line", 10000, body("signed", "10000")),
        Make<ZRServer::ReceiveVerifyGameServerVO>("11000 verify game", 11000, body("signed", "11000")),
        Make<ZRServer::ReceiveCheckPlayerVO>("11001 check player", 11001, body("game", "11001")),
        Make<ZRServer::ReceiveStartGameVO>("11002 start game", 11002, body("game", "11002")),
        Make<ZRServer::ReceiveKingDomVO>("11006 kingdoms", 11006, body("game", "11006")),
        Make<GDSVersionVO>("13000 table versions", 13000, world->VersionReply()),
        Make<ZRServer::ReceiveInitPlayerVO>("13001 player", 13001, body("game", "13001")),
        Make<ZRServer::ReceiveInitCityVO>("13002 city", 13002, body("game", "13002")),
        Make<ZRServer::ReceiveInitBuildingVO>("13003 buildings", 13003, body("game", "13003")),
        Make<ZRServer::ApiPlayerTroops>("13004 troops", 13004, body("game", "13004")),
        Make<ZRServer::ReceiveInitJobListVO>("13006 jobs", 13006, body("game", "13006")),
        Make<ZRServer::ReceiveInitItemVO>("13008 items", 13008, body("game", "13008")),
        Make<ZRServer::ReceiveInitBuffVO>("13090 buffs", 13090, body("game", "13090")),
        Make<ZRServer::ReceiveInitSkillVO>("13110 skills", 13110, body("game", "13110")),
        Make<ZRServer::ReceiveInitResearchVO>("13120 research", 13120, body("game", "13120")),
        Make<ZRServer::ReceiveInitTaskVO>("13151 tasks", 13151, body("game", "13151")),
        Make<ZRServer::AllianceInfoResponseVO>("16002 alliance", 16002, body("game", "16002")),
    };
    for (auto& reply : replies)
        reply.login = true;
    replies.insert(replies.end(), {
        Make<ZRServer::ReceiveInitJobListVO>("13006 jobs, today's world", 13006, FixtureReply("13006")),
        Make<ZRServer::ReceiveKingDomVO>("11006 x100 kingdoms", 11006, Kingdoms(100)),
        Make<ZRServer::ReceiveInitBuildingVO>("13003 x4000 buildings", 13003, Buildings(4000)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x50 number order", 13008, Inventory(50)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x50 mixed lengths", 13008, MixedInventory(50, false)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x50 shuffled", 13008, MixedInventory(50, true)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x100 ids", 13008, Inventory(100)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x1000 number order", 13008, Inventory(1000)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x1000 mixed lengths", 13008, MixedInventory(1000, false)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x1000 shuffled", 13008, MixedInventory(1000, true)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x10000 ids", 13008, Inventory(10000)),
        Make<ZRServer::ReceiveInitItemVO>("13008 x10000 shuffled", 13008, MixedInventory(10000, true)),
        Make<ZRServer::ServerResponseVO>("change block, every part", 13400, ChangeBlock()),
        Make<ZRServer::ServerResponseVO>("map x2000 scene objects", 15001, SceneObjects(2000)),
        Make<ZRServer::ReceiveMapVO>("15001 x2000 nine grids", 15001, NineGrids(2000)),
    });
    return replies;
}

// The bare parse and the decode alternate in batches of about 32 KB of text, the one
// going first taking turns, so that a busy machine slows both alike; each rate is the
// median over its batches, in MB/s, and the ratio is decode / parse. The decode parses
// into an arena freed with the packet; for reference the same bare parse into a
// monotonic arena is timed too (its MB/s and decode / it: what reading the record costs).
void ParseAndDecode(benchmark::State& state, const Reply& reply)
{
    if (!reply.decode(reply.text)) {
        state.SkipWithError("the reply did not read");
        return;
    }
    const size_t batch = std::max<size_t>(1, (32u << 10) / reply.text.size());
    auto parse = [&] {
        const double start = Now();
        for (size_t i = 0; i < batch; ++i) {
            boost::system::error_code ec;
            auto value = json::parse(reply.text, ec);
            benchmark::DoNotOptimize(value);
        }
        return Now() - start;
    };
    auto arenaParse = [&] {
        const double start = Now();
        for (size_t i = 0; i < batch; ++i) {
            boost::system::error_code ec;
            json::monotonic_resource arena(reply.text.size() * 4);
            auto value = json::parse(reply.text, ec, &arena);
            benchmark::DoNotOptimize(value);
        }
        return Now() - start;
    };
    auto decode = [&] {
        const double start = Now();
        for (size_t i = 0; i < batch; ++i)
            benchmark::DoNotOptimize(reply.decode(reply.text));
        return Now() - start;
    };
    std::vector<double> parseNs, decodeNs, arenaNs;
    size_t turn = 0;
    for (auto _ : state) {
        double p = 0, d = 0, a = 0;
        switch (turn++ % 3) {
        case 0: p = parse(), d = decode(), a = arenaParse(); break;
        case 1: d = decode(), a = arenaParse(), p = parse(); break;
        default: a = arenaParse(), p = parse(), d = decode(); break;
        }
        parseNs.push_back(p);
        decodeNs.push_back(d);
        arenaNs.push_back(a);
        state.SetIterationTime((p + d + a) / 1e9);
    }
    const double bytes = static_cast<double>(batch * reply.text.size());
    const double parseRate = bytes / Median(parseNs) * 1e3, decodeRate = bytes / Median(decodeNs) * 1e3; // MB/s
    const double arenaRate = bytes / Median(arenaNs) * 1e3;
    state.counters["parse_MBps"] = parseRate;
    state.counters["decode_MBps"] = decodeRate;
    state.counters["ratio"] = decodeRate / parseRate;
    state.counters["arena_MBps"] = arenaRate;
    state.counters["arena_ratio"] = decodeRate / arenaRate;
    state.counters["bytes"] = static_cast<double>(reply.text.size());
}

// The map model as the client runs it: its own kingdom and a terrain library.
struct MapWorld {
    MapWorld()
    {
        auto lib = std::make_shared<MapLib>();
        lib->rawData.assign(MapLib::ENTRIES, 1);
        lib->rawDecData.assign(MapLib::ENTRIES, 0);
        engine::Resources::Register<MapLib>(std::string(ZRClient::MapVO::LIB_PATH), lib);
        auto kingdom = std::make_shared<ZRClient::ServerVO>();
        kingdom->world_id = 1;
        kingdom->x_max = kingdom->y_max = 799;
        kingdom->has_throne_contest = 1;
        servers->servers = { kingdom };
        ZRGameVO::kid = ZRGameVO::CurrentKid = 1;
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(servers);
        facade.RegisterProxy(map);
    }
    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<MapProxy> map { std::make_shared<MapProxy>() };
};

// One slice's reply applied: decoded, the three grids behind cleared, the objects seeded.
void MapReplyApplied(benchmark::State& state)
{
    static MapWorld world;
    const std::string text = Packet(15001, NineGrids(2000));
    const MapProxy::Grids drops { { 3, 5 }, { 3, 4 }, { 3, 6 } };
    size_t objects = 0;
    std::vector<double> appliedNs, parseNs;
    for (auto _ : state) {
        double start = Now();
        auto packet = ZR::Net::ZRPacket::Decode(text);
        ZRServer::ReceiveMapVO reply {};
        ZR::Json::ReadContext ctx;
        if (packet && packet->payload)
            ZR::Json::Read(*packet->payload, reply, ctx);
        if (!reply.scene_objs) {
            state.SkipWithError("the map reply did not read");
            return;
        }
        world.map->MapVO()->ClearByGrids(drops);
        world.map->SeedMap(*reply.scene_objs, ZRGameVO::kid);
        objects = reply.scene_objs->size();
        appliedNs.push_back(Now() - start);
        start = Now();
        boost::system::error_code ec;
        auto value = json::parse(text, ec);
        benchmark::DoNotOptimize(value);
        parseNs.push_back(Now() - start);
        state.SetIterationTime((appliedNs.back() + parseNs.back()) / 1e9);
    }
    const double applied = Median(appliedNs), parse = Median(parseNs);
    state.counters["us_per_reply"] = applied / 1e3;
    state.counters["objects_per_s"] = static_cast<double>(objects) / applied * 1e9;
    state.counters["bare_parse_us"] = parse / 1e3;
    state.counters["applied_over_parse"] = applied / parse;
}

// The console output, then one line a reply: parse and decode MB/s and decode / parse
// (over repetitions, when asked for, their medians).
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(const std::vector<Reply>& replies)
    {
        for (const auto& reply : replies)
            m_replies.push_back(Line { reply.name, 0, {}, reply.login });
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            auto& reply = Find(run.run_name.function_name.substr(run.run_name.function_name.find('/') + 1));
            for (const char* counter : { "parse_MBps", "decode_MBps", "ratio", "arena_MBps", "arena_ratio" })
                if (auto it = run.counters.find(counter); it != run.counters.end())
                    reply.values[counter].push_back(it->second.value);
            if (auto it = run.counters.find("bytes"); it != run.counters.end())
                reply.bytes = static_cast<size_t>(it->second.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %10s %10s %8s %7s %10s %8s\n", "reply", "parse MB/s", "decode", "ratio", "bytes", "arena", "ratio");
        for (auto& reply : m_replies)
            if (!reply.values.empty())
                std::printf("%-26s %10.1f %10.1f %7.2fx %7zu %10.1f %7.2fx\n", reply.name.c_str(), Median(reply.values["parse_MBps"]),
                    Median(reply.values["decode_MBps"]), Median(reply.values["ratio"]), reply.bytes, Median(reply.values["arena_MBps"]),
                    Median(reply.values["arena_ratio"]));
        // The login set as the client reads it: every login reply once, the time of the
        // decodes against the time of the bare parses of the same bytes.
        double parseNs = 0, decodeNs = 0;
        size_t bytes = 0;
        for (auto& reply : m_replies)
            if (reply.login && !reply.values.empty()) {
                parseNs += static_cast<double>(reply.bytes) / Median(reply.values["parse_MBps"]) * 1e3;
                decodeNs += static_cast<double>(reply.bytes) / Median(reply.values["decode_MBps"]) * 1e3;
                bytes += reply.bytes;
            }
        if (decodeNs > 0)
            std::printf("%-26s %10.1f %10.1f %7.2fx %7zu   (target 0.8x or better)\n", "login set", static_cast<double>(bytes) / parseNs * 1e3,
                static_cast<double>(bytes) / decodeNs * 1e3, parseNs / decodeNs, bytes);
    }

private:
    struct Line {
        std::string name;
        size_t bytes { 0 };
        std::map<std::string, std::vector<double>> values;
        bool login { false };
    };
    Line& Find(const std::string& name)
    {
        for (auto& line : m_replies)
            if (line.name == name)
                return line;
        return m_replies.emplace_back(Line { name, 0, {}, false });
    }

    std::vector<Line> m_replies; // in the order of the benchmarks' list
};

}

int main(int argc, char** argv)
{
    static const std::vector<Reply> replies = Replies();
    for (const auto& reply : replies) {
        benchmark::RegisterBenchmark(("ParseAndDecode/" + reply.name).c_str(), ParseAndDecode, std::cref(reply))->UseManualTime();
    }
    benchmark::RegisterBenchmark("MapReplyApplied/15001 x2000 nine grids", MapReplyApplied)->UseManualTime();
    RatioReporter reporter(replies);
    return benchsupport::Run(argc, argv, reporter);
}
