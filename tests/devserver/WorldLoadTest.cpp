// Bad world data stops the devserver at start, naming the file and the line; it never
// serves half a world.
#include "tests/support/ScriptedStore.h"
#include "tests/support/SourcePaths.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Echoes.h"
#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A copy of the demo world in a folder of its own, removed at the end.
struct WorldCopy {
    // Names the folder this object owns: the destructor deletes whatever it holds. The tests pass
    // a WorldCopy by const reference, since a second object with the same root would delete the
    // folder under the first.
    fs::path root;
    WorldCopy()
    {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // copies within one program apart: the first two copies of process 4242 are
        // zr-world-4242-0 and zr-world-4242-1.
        static int counter = 0;
        root = fs::temp_directory_path() / ("zr-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a run that was killed may have left a folder of this
        // name. It has to go first, because a recursive copy without an overwrite option reports
        // an error on a file that already exists.
        fs::remove_all(root);
        // Throws when the demo world can't be copied, which fails the test before it runs on a
        // partial folder.
        fs::copy(ZR_DEVSERVER_WORLD, root, fs::copy_options::recursive);
    }
    ~WorldCopy()
    {
        // Destructors are noexcept, so a throwing remove_all would end the whole test program.
        // With an error code a folder that can't be removed is left behind quietly.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Replaces the whole file, or creates it when its folder already exists. Binary mode keeps
    // "\n" as one byte, and the temporary stream closes at the end of the statement, so the text
    // is in the file before a loader reads it. A failed write is not reported.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root / file, std::ios::binary) << text; }
};

// One way to break a good world: spoil changes a fresh copy, and both the loader and the server
// must then give a reason that contains error.
struct BadWorld {
    std::string name;
    // Takes a const reference because the changes go to the files on disk, not to the WorldCopy
    // object.
    std::function<void(const WorldCopy&)> spoil;
    std::string error; // the start of the reason
};

}

// Loads one folder at both sizes and compares them table by table, with the demo size as the
// reference: the full size may add tables and rows but must keep each demo table, its header and
// its ids.
TEST(WorldLoad, TheDemoWorldReadsAndItsFullSizeKeepsItsIds)
{
    std::string error;
    auto demo = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(demo) << error;
    auto full = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Full, error);
    ASSERT_TRUE(full) << error;
    for (const auto& [name, table] : demo->tables) {
        SCOPED_TRACE(name);
        // Stops here for a missing table, since the at() below would throw without saying which
        // check failed.
        ASSERT_TRUE(full->tables.count(name));
        auto small = devserver::ReadTable(table.text, error);
        auto large = devserver::ReadTable(full->tables.at(name).text, error);
        ASSERT_TRUE(small && large) << error;
        EXPECT_EQ(large->header, small->header);
        EXPECT_GE(large->rows.size(), small->rows.size());
        // Each demo row's first cells stand in the full table too: the same ids.
        std::set<std::vector<std::string>> keys;
        // A key is the first cell with the third, or with an empty text when the row has fewer
        // than three cells: "7,a,3" gives (7, 3) and "7,a" gives (7, ""). The set ignores row
        // order and repeats.
        for (const auto& row : large->rows)
            keys.insert({ row[0], row.size() > 2 ? row[2] : std::string() });
        for (const auto& row : small->rows)
            EXPECT_TRUE(keys.count({ row[0], row.size() > 2 ? row[2] : std::string() })) << row[0];
    }
}

TEST(WorldLoad, TheFullSizeHasTheCountsOfALiveGame)
{
    std::string error;
    auto full = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Full, error);
    ASSERT_TRUE(full) << error;
    // Counts a table's data rows without its header. A table that can't be read counts as 0, which
    // fails every comparison below, and a table that isn't there throws from at().
    auto rows = [&](const std::string& table) {
        auto cells = devserver::ReadTable(full->tables.at(table).text, error);
        return cells ? cells->rows.size() : 0;
    };
    EXPECT_GE(rows("GDS_localization_en"), 50000u);
    EXPECT_GE(rows("GDS_items"), 2000u);
    // An exact count, unlike its neighbours: 22 times 40 makes 880 rows, so one row more fails as
    // well as one less.
    EXPECT_EQ(rows("GDS_building_levels"), 22u * 40u);
    EXPECT_GE(rows("GDS_units_levels"), 100u);
    // The reply is parsed as stored, without ResolveReply, so it must be valid JSON even before
    // its placeholders are filled in.
    const auto map = boost::json::parse(full->replies.at(15001));
    EXPECT_GE(map.at("scene_objs").as_array().size(), 20000u);
    for (const auto& o : map.at("scene_objs").as_array()) {
        // Both coordinates must lie in 0 to 799. The ASSERT ends the test at the first object
        // outside, rather than printing a failure for thousands of them.
        const auto x = o.at("x").to_number<int64_t>(), y = o.at("y").to_number<int64_t>();
        ASSERT_TRUE(x >= 0 && x < 800 && y >= 0 && y < 800) << x << "," << y;
    }
    // Loads the same folder a second time: the items table must come out with the same version, so
    // nothing in it may depend on the time or on a random start.
    std::string again;
    auto second = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Full, again);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->tables.at("GDS_items").version, full->tables.at("GDS_items").version) << "drawn from a fixed seed";
}

// A research's next level is read from its level row: at both sizes every level up to a
// research's maximum has its row, the single-level abilities too.
TEST(WorldLoad, EveryResearchHasALevelRowUpToItsMaximumAtBothSizes)
{
    for (const auto size : { devserver::WorldSize::Demo, devserver::WorldSize::Full }) {
        SCOPED_TRACE(size == devserver::WorldSize::Demo ? "demo" : "full");
        std::string error;
        auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, size, error);
        ASSERT_TRUE(world) << error;
        auto researches = devserver::ReadTable(world->tables.at("GDS_research").text, error);
        auto levels = devserver::ReadTable(world->tables.at("GDS_research_levels").text, error);
        ASSERT_TRUE(researches && levels) << error;
        // Finds a column by its header name. For a missing name std::find returns the end, so the
        // result equals the header's size; the two ASSERT_LT checks below catch that before any
        // row is indexed with it.
        const auto column = [](const devserver::TableCells& t, const std::string& name) {
            return static_cast<size_t>(std::find(t.header.begin(), t.header.end(), name) - t.header.begin());
        };
        const size_t maxLevel = column(*researches, "MAX_LEVEL"), level = column(*levels, "LEVEL");
        ASSERT_LT(maxLevel, researches->header.size());
        ASSERT_LT(level, levels->header.size());
        // Holds (research id, level) pairs, so the check doesn't depend on the order of the level
        // rows.
        std::set<std::pair<std::string, int>> rows;
        // std::stoi throws on a cell that doesn't start with a number, so a malformed level fails
        // the test too.
        for (const auto& row : levels->rows)
            rows.insert({ row[0], std::stoi(row[level]) });
        // A research with MAX_LEVEL 3 needs the rows (id, 1), (id, 2) and (id, 3), and a gap in
        // the middle is reported by its level. A maximum of 0 asks for no row.
        for (const auto& row : researches->rows)
            for (int lv = 1; lv <= std::stoi(row[maxLevel]); ++lv)
                EXPECT_TRUE(rows.count({ row[0], lv })) << "research " << row[0] << " has no row for level " << lv;
    }
}

TEST(WorldLoad, RepliesNameTheServerAndTimesFollowItsClock)
{
    // A placeholder that becomes a number takes its quotes with it, while host and address stay
    // inside theirs. With the clock at 1767000000, {now+600} gives 1767000600 and {now-60} gives
    // 1766999940. The last case holds near misses, which must pass through unchanged, quotes
    // included.
    const std::pair<std::string, std::string> cases[] = {
        { R"({"port":"{self_port}","ip":"{self_host}","url":"{self_http}gds/"})", R"({"port":8801,"ip":"127.0.0.1","url":"http://127.0.0.1:8801/gds/"})" },
        { R"({"a":"{now}","b":"{now+600}","c":"{now-60}"})", R"({"a":1767000000,"b":1767000600,"c":1766999940})" },
        { R"({"a":"{nowhere}","b":"{now+x}","c":"{now600}"})", R"({"a":"{nowhere}","b":"{now+x}","c":"{now600}"})" },
    };
    // Port and clock are passed in as fixed values, so the expected texts don't depend on the
    // machine or the hour.
    for (const auto& [reply, sent] : cases)
        EXPECT_EQ(devserver::ResolveReply(reply, 8801, 1767000000), sent);
}

TEST(WorldLoad, AnEchoCarriesTheRequestsArgumentsAsJsonValues)
{
    // Each placeholder fills a whole quoted value and is replaced together with its quotes, so an
    // argument keeps its JSON type: 3 stays a number, and an argument the request lacks becomes
    // null.
    const std::string echo = R"({"msg":"{arg:msg}","n":"{arg:n}","none":"{arg:missing}","time":"{now}"})";
    struct Case {
        const char* request;
        const char* pushed;
    };
    // In the second case the player's own text contains {now}: it must come back as typed, so an
    // inserted argument is not searched for placeholders again. In the last case the request is no
    // JSON, which makes every argument null but still fills in the time.
    const Case cases[] = {
        { R"({"msg":"hi","n":3})", R"({"msg":"hi","n":3,"none":null,"time":1767000000})" },
        { R"({"msg":"say \"{now}\" & \\ bye"})", R"({"msg":"say \"{now}\" & \\ bye","n":null,"none":null,"time":1767000000})" },
        { "not json", R"({"msg":null,"n":null,"none":null,"time":1767000000})" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(devserver::ResolveEcho(echo, c.request, 8801, 1767000000), c.pushed) << c.request;
    std::string error;
    auto echoes = devserver::LoadEchoes(ZR_DEVSERVER_WORLD, error);
    ASSERT_TRUE(echoes) << error;
    for (int32_t code : { 12001, 12002, 12004 })
        EXPECT_TRUE(echoes->count(code)) << "a sent chat line comes back: " << code;
}

// Each case spoils a fresh copy in one way, then tries it twice: through World::Load and through a
// DevServer on the same folder. Both must refuse with the same reason.
TEST(WorldLoad, BadDataRefusesToStartNamingTheFileAndTheLine)
{
    const std::vector<BadWorld> cases {
        { "no world file", [](const WorldCopy& w) { fs::remove(w.root / "world.json"); }, "world.json: missing" },
        { "a fixture that does not parse", [](const WorldCopy& w) { w.Write("requests/broken.json", "{\n  \"replies\": {\n    \"13001\": { \"a\": }\n  }\n}\n"); },
            "requests/broken.json:3: " },
        { "a reply under no command code", [](const WorldCopy& w) { w.Write("requests/broken.json", "{\n  \"replies\": {\n    \"oops\": {}\n  }\n}\n"); },
            "requests/broken.json:3: \"oops\" in \"replies\" is no command code" },
        { "a table row too short", [](const WorldCopy& w) { w.Write("gds/GDS_scoutCost.csv", "LEVEL,FOOD\n1,100\n2,250\n3\n"); },
            "gds/GDS_scoutCost.csv:4: the record has 1 fields" },
        { "a table row too long", [](const WorldCopy& w) { w.Write("gds/GDS_scoutCost.csv", "LEVEL,FOOD\n1,100\n2,250,7\n"); },
            "gds/GDS_scoutCost.csv:3: 3 cells, the header has 2" },
        { "a table without a header", [](const WorldCopy& w) { w.Write("gds/GDS_scoutCost.csv", ""); }, "gds/GDS_scoutCost.csv:" },
        { "a signing key of the wrong length", [](const WorldCopy& w) { w.Write("world.json", "{\n  \"signing_key\": \"short\"\n}\n"); },
            "world.json:2: the signing key is no text of 8 characters" },
        { "a player without its device", [](const WorldCopy& w) { w.Write("players/other.json", "{\n  \"game\": {}\n}\n"); },
            "players/other.json:1: no \"mobile_id\"" },
        { "a player whose login names no account",
            [](const WorldCopy& w) { w.Write("players/other.json", "{\n  \"mobile_id\": \"d\",\n  \"signed\": { \"10000\": {} }\n}\n"); },
            "players/other.json:3: the signed 10000 reply names no \"userid\" and \"token\"" },
        { "two players on one device",
            [](const WorldCopy& w) {
                w.Write("players/other.json", "{\"mobile_id\": \"dev-newcomer\", \"signed\": { \"10000\": {\"userid\": 1003, \"token\": \"t\"} }}");
            },
            "players/other.json:1: its device or user id is players/newcomer.json's too" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so one case's damage can't reach the next. The server below is
        // declared later and therefore destroyed first, before its folder is removed.
        WorldCopy world;
        c.spoil(world);
        std::string error;
        EXPECT_FALSE(devserver::World::Load(world.root, devserver::WorldSize::Demo, error));
        // Looks for the text anywhere in the reason, so words before or after it don't matter.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        devserver::DevServer server({ world.root, 0, false });
        EXPECT_FALSE(server.Start());
        EXPECT_NE(server.Error().find(c.error), std::string::npos) << server.Error();
        EXPECT_EQ(server.Port(), 0) << "nothing is served";
    }
}

TEST(WorldLoad, AnotherAccountHasItsOwnLoginAndReplies)
{
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    // front() on an empty vector is undefined, so the count has to be asserted before it is used.
    ASSERT_EQ(world->players.size(), 1u);
    const auto& newcomer = world->players.front();
    EXPECT_EQ(newcomer.name, "newcomer");
    EXPECT_EQ(newcomer.mobileId, "dev-newcomer");
    EXPECT_EQ(newcomer.userId, 1901);
    EXPECT_FALSE(newcomer.token.empty());
    for (int32_t code : { 13001, 13002, 13003, 13006 })
        EXPECT_TRUE(newcomer.gameReplies.count(code)) << code << ": a new player's own";
    EXPECT_EQ(newcomer.chosen.at(13011).keys, std::vector<std::string> { "slot_id" });
    EXPECT_EQ(newcomer.chosen.at(13051).keys, std::vector<std::string> { "jw_id" });
}

// Each account buys for itself: its own gold and configuration, not the world's player's.
TEST(WorldLoad, AnotherAccountsPurchaseCreditsThatAccount)
{
    std::string error;
    auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    ASSERT_EQ(world->players.size(), 1u);
    // Buys once with a receipt signed by the test key and returns the parsed answer, or an empty
    // object when the store refuses. Callers check for empty first, as at() would throw on it. The
    // store comes by reference, so the purchase is made on the account's own store, not on a copy.
    const auto buy = [](devserver::StoreWorld& store, const std::string& transaction) {
        boost::json::object args { { "receipt_data", testsupport::StoreReceipt(testsupport::DevWorldStoreKey(), "com.brelvo.hlv.4.99", transaction) },
            { "iap_id", 9001 }, { "transaction_id", transaction } };
        auto answer = store.Verify(boost::json::serialize(args), 1767000000);
        EXPECT_TRUE(answer.ok) << answer.body;
        return answer.ok ? boost::json::parse(answer.body).as_object() : boost::json::object {};
    };
    const auto gold = [](const boost::json::object& body) { return body.at("player_resource").at("gold").as_int64(); };
    const auto mine = buy(world->players.front().store, "t1");
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(mine.at("player_config").at("id").as_int64(), 1901);
    // The newcomer starts from 200 gold and the world's player from 12500, and both gain 1100:
    // 1300 here and 13600 below. The newcomer buys first on purpose of the check: had its gold
    // gone to the world's player, the second sum would be 14700.
    EXPECT_EQ(gold(mine), 200 + 1000 + 100);
    const auto theirs = buy(world->store, "t2");
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(theirs.at("player_config").at("id").as_int64(), 1001);
    EXPECT_EQ(gold(theirs), 12500 + 1000 + 100) << "the other account's purchase is not the world's player's";
}

