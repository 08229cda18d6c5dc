// Bad world data stops the devserver at start, naming the file and the line; it never
// serves half a world.
#include "tools/devserver/DevServer.h"
#include "tools/devserver/World.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// A copy of the demo world in a folder of its own, removed at the end.
struct WorldCopy {
    fs::path root;
    WorldCopy()
    {
        static int counter = 0;
        root = fs::temp_directory_path() / ("zr-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::copy(ZR_DEVSERVER_WORLD, root, fs::copy_options::recursive);
    }
    ~WorldCopy()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root / file, std::ios::binary) << text; }
};

struct BadWorld {
    std::string name;
    std::function<void(const WorldCopy&)> spoil;
    std::string error; // the start of the reason
};

}

TEST(WorldLoad, TheDemoWorldReadsAndItsFullSizeKeepsItsIds)
{
    std::string error;
    auto demo = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(demo) << error;
    auto full = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Full, error);
    ASSERT_TRUE(full) << error;
    for (const auto& [name, table] : demo->tables) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(full->tables.count(name));
        auto small = devserver::ReadTable(table.text, error);
        auto large = devserver::ReadTable(full->tables.at(name).text, error);
        ASSERT_TRUE(small && large) << error;
        EXPECT_EQ(large->header, small->header);
        EXPECT_GE(large->rows.size(), small->rows.size());
        // Each demo row's first cells stand in the full table too: the same ids.
        std::set<std::vector<std::string>> keys;
        for (const auto& row : large->rows)
            keys.insert({ row[0], row.size() > 2 ? row[2] : std::string() });
        for (const auto& row : small->rows)
            EXPECT_TRUE(keys.count({ row[0], row.size() > 2 ? row[2] : std::string() })) << row[0];
    }
}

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldCopy world;
        c.spoil(world);
        std::string error;
        EXPECT_FALSE(devserver::World::Load(world.root, devserver::WorldSize::Demo, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        devserver::DevServer server({ world.root, 0, false });
        EXPECT_FALSE(server.Start());
        EXPECT_NE(server.Error().find(c.error), std::string::npos) << server.Error();
        EXPECT_EQ(server.Port(), 0) << "nothing is served";
    }
}
