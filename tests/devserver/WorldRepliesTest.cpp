// The development world's replies agree with each other: an alliance has one name, the
// player's configuration is the player the login describes, chat lists read newest first.
#include "tests/support/SourcePaths.h"
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

// Every fixture file of the world, parsed as checked in (times unresolved).
std::vector<std::pair<std::string, json::value>> Fixtures()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files { fs::path(ZR_DEVSERVER_WORLD) / "world.json" };
    for (const auto& entry : fs::directory_iterator(fs::path(ZR_DEVSERVER_WORLD) / "requests"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, json::value>> out;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        out.emplace_back(file.filename().string(), json::parse(std::string((std::istreambuf_iterator<char>(in)), {})));
    }
    return out;
}

// Calls visit on every object of v with its path.
void EachObject(const json::value& v, const std::string& path, const std::function<void(const json::object&, const std::string&)>& visit)
{
    if (v.is_array()) {
        for (size_t i = 0; i < v.as_array().size(); ++i)
            EachObject(v.as_array()[i], path + "[" + std::to_string(i) + "]", visit);
    } else if (v.is_object()) {
        visit(v.as_object(), path);
        for (const auto& [key, member] : v.as_object())
            EachObject(member, path + "/" + std::string(key), visit);
    }
}

std::string Text(const json::value* v) { return v && v->is_string() ? std::string(v->as_string()) : std::string(); }

}

// A reply names an alliance by its id with its name beside it ("alliance_id" and
// "alliance_name", also prefixed: the attacker's "a_", the defender's "d_", ...).
TEST(WorldReplies, EveryAllianceIdHasOneNameInTheWholeWorld)
{
    std::map<int64_t, std::map<std::string, std::string>> names; // id -> name -> first place
    for (const auto& [file, root] : Fixtures())
        EachObject(root, file, [&](const json::object& o, const std::string& path) {
            for (const char* prefix : { "", "a_", "d_", "target_", "owner_" }) {
                const std::string p = prefix;
                const auto* id = o.if_contains(p + "alliance_id");
                const auto* name = o.if_contains(p + "alliance_name");
                if (id && id->is_int64() && id->as_int64() > 0 && name && name->is_string() && !name->as_string().empty())
                    names[id->as_int64()].try_emplace(Text(name), path);
            }
        });
    EXPECT_GE(names.size(), 3u) << "the scan found too few alliances to be reading the world";
    for (const auto& [id, byName] : names) {
        if (byName.size() == 1)
            continue;
        std::string all;
        for (const auto& [name, where] : byName)
            all += "\n  \"" + name + "\" at " + where;
        ADD_FAILURE() << "alliance " << id << " has " << byName.size() << " names:" << all;
    }
}

// What a reply's "player_config" block leaves out the client reads as none (no alliance, level
// 0), so each block is the whole player as the login's player record (13001) has it, or, for
// another account, as that player's own record (13102) has it.
TEST(WorldReplies, EveryPlayerConfigIsTheWholePlayerOfTheWorld)
{
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    const auto login = json::parse(world->gameReplies.at(13001)).as_object();
    const auto other = json::parse(world->replies.at(13102)).as_object();
    struct Player {
        int64_t alliance, level;
    };
    const std::map<int64_t, Player> players { { login.at("player_id").as_int64(), { login.at("alliance_id").as_int64(), login.at("level").as_int64() } },
        { other.at("player_id").as_int64(), { other.at("alliance_id").as_int64(), other.at("level").as_int64() } } };
    int checked = 0;
    for (const auto& [file, root] : Fixtures())
        EachObject(root, file, [&](const json::object& o, const std::string& path) {
            const auto* config = o.if_contains("player_config");
            if (!config || !config->is_object())
                return;
            ++checked;
            const auto& c = config->as_object();
            const auto* id = c.if_contains("id");
            const auto player = id && id->is_int64() ? players.find(id->as_int64()) : players.end();
            if (player == players.end()) {
                ADD_FAILURE() << path << ": the player_config names no player of the world";
                return;
            }
            for (const char* field : { "avatar", "level", "exp", "power", "vip_level", "alliance_id", "alliance_pos", "stamina" })
                EXPECT_TRUE(c.contains(field)) << path << ": the player_config has no " << field;
            const auto* alliance = c.if_contains("alliance_id");
            const auto* level = c.if_contains("level");
            EXPECT_TRUE(alliance && alliance->is_int64() && alliance->as_int64() == player->second.alliance) << path << ": another alliance";
            EXPECT_TRUE(level && level->is_int64() && level->as_int64() == player->second.level) << path << ": another level";
        });
    EXPECT_GE(checked, 30);
}

// The world's own player (1001) has finished the first-time tutorial in every reply that
// carries its configuration, so that the main job shows its city without the tutorial; the
// newcomer is the account that plays it, from step 0.
TEST(WorldReplies, TheWorldsPlayerHasFinishedTheTutorialAndTheNewcomerHasNotBegunIt)
{
    constexpr int64_t VETERAN = 1001, DONE = 100;
    int checked = 0;
    for (const auto& [file, root] : Fixtures())
        EachObject(root, file, [&](const json::object& o, const std::string& path) {
            const auto* step = o.if_contains("fte_step");
            const auto* id = o.if_contains("id");
            if (!id)
                id = o.if_contains("player_id");
            if (!step || !id || !id->is_int64() || id->as_int64() != VETERAN)
                return;
            ++checked;
            EXPECT_TRUE(step->is_int64() && step->as_int64() == DONE) << path << ": fte_step " << json::serialize(*step);
        });
    EXPECT_GE(checked, 40) << "the scan found too few of the player's configurations";

    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    EXPECT_EQ(json::parse(world->gameReplies.at(13001)).at("fte_step").as_int64(), DONE);
    ASSERT_EQ(world->players.size(), 1u);
    const auto& newcomer = world->players.front();
    EXPECT_EQ(newcomer.mobileId, "dev-newcomer");
    EXPECT_EQ(json::parse(newcomer.gameReplies.at(13001)).at("fte_step").as_int64(), 0);
}

// The client keeps a player's jobs by id: a reply's job with the id of another kind of job
// (a market job on a march's id) or a march sent on a running march's id would replace it.
TEST(WorldReplies, AJobIdIsOneJobAndASentMarchIsANewOne)
{
    struct Job {
        int64_t type;
        std::string path;
    };
    std::map<std::pair<int64_t, int64_t>, Job> jobs; // (player, id) -> the first seen
    std::set<std::pair<int64_t, int64_t>> running;   // the login's jobs
    std::vector<std::pair<std::pair<int64_t, int64_t>, std::string>> sent; // marches sent (13031)
    for (const auto& [file, root] : Fixtures())
        EachObject(root, file, [&](const json::object& o, const std::string& path) {
            const bool listed = path.find("/13006/list[") != std::string::npos;
            if (!listed && !path.ends_with("/job"))
                return;
            const auto* player = o.if_contains("player_id");
            const auto* id = o.if_contains("id");
            const auto* type = o.if_contains("type");
            if (!player || !player->is_int64() || !id || !id->is_int64() || !type || !type->is_int64())
                return;
            const std::pair key { player->as_int64(), id->as_int64() };
            const auto [first, added] = jobs.try_emplace(key, Job { type->as_int64(), path });
            EXPECT_EQ(first->second.type, type->as_int64()) << path << ": job " << key.second << " is of type " << first->second.type << " at "
                                                            << first->second.path;
            if (listed)
                running.insert(key);
            if (path.find("/13031") != std::string::npos)
                sent.emplace_back(key, path);
        });
    EXPECT_FALSE(running.empty());
    EXPECT_FALSE(sent.empty());
    for (const auto& [key, path] : sent)
        EXPECT_FALSE(running.count(key)) << path << ": the march sent takes the id of the running job " << key.second;
}

// The chat cache reads a list's first message as the newest.
TEST(WorldReplies, TheChatListsHoldTheNewestMessageFirst)
{
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    constexpr int64_t NOW = 1767000000;
    const auto reply = json::parse(devserver::ResolveReply(world->replies.at(12010), 0, NOW)).as_object();
    int lists = 0;
    for (const auto& [channel, list] : reply) {
        if (!list.is_array())
            continue;
        ++lists;
        std::vector<int64_t> times;
        for (const auto& message : list.as_array())
            times.push_back(message.as_object().at("time").to_number<int64_t>());
        EXPECT_TRUE(std::is_sorted(times.rbegin(), times.rend())) << std::string(channel) << ": not newest first";
        EXPECT_TRUE(std::all_of(times.begin(), times.end(), [](int64_t t) { return t <= NOW; })) << std::string(channel) << ": a message from the future";
    }
    EXPECT_EQ(lists, 4);
}

// A time written as a date would be long past (or never come) in a run on the real clock: a
// new job would end at once. Every time is written relative to the server clock ("{now+N}").
TEST(WorldReplies, EveryTimeIsWrittenRelativeToTheServerClock)
{
    // Unix seconds from 2020 to 2033: a date, not a count or a duration.
    constexpr int64_t FROM = 1'577'836'800, TO = 2'000'000'000;
    int relative = 0;
    for (const auto& [file, root] : Fixtures())
        EachObject(root, file, [&](const json::object& o, const std::string& path) {
            for (const auto& [key, member] : o) {
                if (member.is_string() && member.as_string().starts_with("{now"))
                    ++relative;
                if (member.is_int64() && member.as_int64() >= FROM && member.as_int64() < TO)
                    ADD_FAILURE() << path << "/" << std::string(key) << ": " << member.as_int64() << " is a fixed date";
            }
        });
    EXPECT_GE(relative, 200);
}
