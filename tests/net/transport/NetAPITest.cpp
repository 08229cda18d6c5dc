/*
 * Checks how NetAPI turns host settings, an environment name and the socket scheme into server
 * addresses and download roots, and checks the table of request codes. NetAPI keeps all of this in
 * static strings, so the fixture installs example hosts before each test and clears them
 * afterwards. SetPort fills the strings for an environment; a change to the hosts or to URL_WS
 * shows in them only after another SetPort or Reset.
 */
#include "net/transport/NetAPI.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// The shape of assets/config/hosts.example.json, as a deployment sets it.
NetAPI::Hosts ExampleHosts()
{
    // The development host is not set, so it keeps its default, which a later test expects to be
    // 127.0.0.1.
    NetAPI::Hosts hosts;
    hosts.production = "game.zrgame.example";
    hosts.regionalProduction = "game.zrgame-asia.example";
    hosts.staging = "stage.game.zrgame.example";
    hosts.beta = "beta.zrgame.example";
    hosts.download = "192.0.2.10";
    return hosts;
}

struct NetAPITest : ::testing::Test {
    void SetUp() override
    {
        // The hosts come first, because Reset builds the production addresses and roots from them.
        NetAPI::SetHostSettings(ExampleHosts());
        NetAPI::Reset();
    }
    void TearDown() override
    {
        NetAPI::SetHostSettings({});
        NetAPI::Reset();
    }
};

// The size is compared first, since the unsigned subtraction would wrap around for a string
// shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) { return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0; }
}

TEST_F(NetAPITest, SecureSchemeRaisesEveryPortBy10000)
{
    EXPECT_TRUE(NetAPI::IS_WSS());
    // The production line port is 8800, and wss adds 10000: 8800 + 10000 = 18800.
    EXPECT_TRUE(EndsWith(NetAPI::LINE_SERVER, ":18800/websocket")) << NetAPI::LINE_SERVER;
    EXPECT_TRUE(EndsWith(NetAPI::GAME_SERVER, ":18801/websocket")) << NetAPI::GAME_SERVER;
    EXPECT_EQ(NetAPI::LINE_SERVER, "wss://" + NetAPI::HostSettings().production + ":18800/websocket");
    EXPECT_EQ(NetAPI::WS_PORT("7801"), "17801");
    // A port that is not a number comes back unchanged.
    EXPECT_EQ(NetAPI::WS_PORT("x1"), "x1");

    NetAPI::URL_WS = "ws://";
    EXPECT_FALSE(NetAPI::IS_WSS());
    EXPECT_EQ(NetAPI::WS_PORT("7801"), "7801");
    // LINE_SERVER and GAME_SERVER are stored strings that still hold the wss form; SetPort builds
    // them again with the new scheme.
    NetAPI::SetPort("prod");
    EXPECT_TRUE(EndsWith(NetAPI::LINE_SERVER, ":8800/websocket"));
    EXPECT_TRUE(EndsWith(NetAPI::GAME_SERVER, ":8801/websocket"));
    EXPECT_EQ(NetAPI::LINE_TEST_SERVER, NetAPI::LINE_SERVER);
}

TEST_F(NetAPITest, EnvironmentsSetHostsPortsAndRoots)
{
    const auto& hosts = NetAPI::HostSettings();
    struct Case {
        const char* env;
        // The ports here are those of the environment before the scheme changes them: prod keeps
        // 8800 in LINE_PORT although its wss address says 18800.
        std::string host, linePort, gamePort, gds, version;
    } cases[] = {
        { "dev", hosts.development, "7800", "7801", "http://" + hosts.development + "/Download/", "http://" + hosts.development + "/Download/" },
        { "beta", hosts.beta, "18800", "18801", "https://" + hosts.beta + "/Download/", "https://" + hosts.beta + "/Download/" },
        { "stage", hosts.staging, "8800", "8801", "https://" + hosts.download + "/Download/", "https://" + hosts.download + "/AssetDownload/" },
        { "prod", hosts.production, "8800", "8801", "https://" + hosts.download + "/Download/", "https://" + hosts.download + "/AssetDownload/" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        NetAPI::SetPort(c.env);
        EXPECT_EQ(NetAPI::LINE_SERVER_IP, c.host);
        EXPECT_EQ(NetAPI::GAME_SERVER_IP, c.host);
        EXPECT_EQ(NetAPI::LINE_PORT, c.linePort);
        EXPECT_EQ(NetAPI::GAME_PORT, c.gamePort);
        EXPECT_EQ(NetAPI::GDS_SERVER, c.gds);
        EXPECT_EQ(NetAPI::VERSION_SERVER, c.version);
        EXPECT_EQ(NetAPI::BUNDLE_SERVER, c.version);
        // SocketAddress applies scheme, port rule and path, so the stored address must equal one
        // built from the row's host and port.
        EXPECT_EQ(NetAPI::LINE_SERVER, NetAPI::SocketAddress(c.host, c.linePort));
        EXPECT_EQ(NetAPI::GAME_SERVER, NetAPI::SocketAddress(c.host, c.gamePort));
    }
    EXPECT_EQ(hosts.development, "127.0.0.1") << "development points at this machine";
}

// Under the wss line the bundle manifest carries the bundles' digests: a root that brings it
// in clear would let whoever rewrites a bundle on the way rewrite its digest too.
TEST_F(NetAPITest, BuiltInRootsAreHttpsButToThisMachine)
{
    EXPECT_EQ(NetAPI::GDS_SERVER, "https://192.0.2.10/Download/") << "the production table after a reset";
    EXPECT_EQ(NetAPI::VERSION_SERVER, "https://192.0.2.10/AssetDownload/");
    EXPECT_EQ(NetAPI::BUNDLE_SERVER, NetAPI::VERSION_SERVER);
    struct Case {
        const char* development;
        const char* root;
    } cases[] = {
        { "127.0.0.1", "http://127.0.0.1/Download/" },
        { "localhost:7000", "http://localhost:7000/Download/" },
        { "dev.zrgame.example", "https://dev.zrgame.example/Download/" },
        { "127.0.0.1.example", "https://127.0.0.1.example/Download/" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.development);
        auto hosts = ExampleHosts();
        hosts.development = c.development;
        NetAPI::SetHostSettings(hosts);
        // The roots are built by SetPort, so new hosts need this call before they can be read.
        NetAPI::SetPort("dev");
        EXPECT_EQ(NetAPI::GDS_SERVER, c.root);
        EXPECT_EQ(NetAPI::VERSION_SERVER, c.root);
    }
}

TEST_F(NetAPITest, UnknownEnvironmentOnlyRebuildsTheAddresses)
{
    NetAPI::SetPort("beta");
    NetAPI::URL_WS = "ws://";
    NetAPI::UPGRADE_SERVER = "https://store.example/app";
    const std::string gds = NetAPI::GDS_SERVER;
    NetAPI::SetPort("qa");
    EXPECT_EQ(NetAPI::LINE_SERVER_IP, NetAPI::HostSettings().beta);
    EXPECT_EQ(NetAPI::GDS_SERVER, gds);
    EXPECT_EQ(NetAPI::LINE_SERVER, "ws://" + NetAPI::HostSettings().beta + ":18800/websocket");
    EXPECT_EQ(NetAPI::URL_WS, "ws://");
    EXPECT_EQ(NetAPI::UPGRADE_SERVER, "https://store.example/app");
}

TEST_F(NetAPITest, ProductionIsTheMainOrRegionalHostButNeverStaging)
{
    struct Case {
        const char* env;
        bool prod;
    } cases[] = { { "prod", true }, { "stage", false }, { "beta", false }, { "dev", false } };
    for (const auto& c : cases) {
        NetAPI::SetPort(c.env);
        EXPECT_EQ(NetAPI::IsProd(), c.prod) << c.env;
    }
    // IsProd goes by the current game host, so setting that one string is enough to change its
    // answer.
    NetAPI::GAME_SERVER_IP = NetAPI::HostSettings().regionalProduction;
    EXPECT_TRUE(NetAPI::IsProd());
    // Keeps the example hosts useful: stage.game.zrgame.example contains game.zrgame.example, so a
    // substring comparison would take staging for production and fail the stage row above.
    EXPECT_NE(NetAPI::HostSettings().staging.find(NetAPI::HostSettings().production), std::string::npos);

    // Hosts are settings: an empty one never makes everything production.
    auto hosts = NetAPI::HostSettings();
    hosts.production.clear();
    hosts.regionalProduction.clear();
    NetAPI::SetHostSettings(hosts);
    NetAPI::SetPort("prod");
    // The current game host and the production setting are now both empty. Equal empty strings
    // must not count as a match.
    EXPECT_FALSE(NetAPI::IsProd());
}

TEST(NetAPICodes, OneTableOf261RequestNamesAnd11Pushes)
{
    // Codes are gathered in a set and names by code, so that rows sharing a code can be told from
    // rows that repeat one.
    std::set<int32_t> requestCodes;
    std::map<int32_t, std::set<std::string_view>> names;
    size_t requests = 0, pushes = 0;
    for (const auto& c : NetAPI::Codes()) {
        // Pushes are only counted; the code range and the naming rule below hold for requests.
        if (c.push) {
            ++pushes;
            continue;
        }
        ++requests;
        requestCodes.insert(c.code);
        names[c.code].insert(c.name);
        EXPECT_GE(c.code, 10000);
        EXPECT_LE(c.code, 17009);
    }
    EXPECT_EQ(requests, 261u);
    // Two codes carry two names each, so 261 rows give 261 - 2 = 259 different codes.
    EXPECT_EQ(requestCodes.size(), 259u);
    EXPECT_EQ(pushes, 11u);
    EXPECT_EQ(names[13072], (std::set<std::string_view> { "DISMISS_TROOP_WOUNDED", "HOSPITAL_DISMISS_TROOPS" }));
    EXPECT_EQ(names[13103], (std::set<std::string_view> { "ALLIANCE_SEARCH_PLAYER", "SEARCH_PLAYER" }));
    // With one name for each of the other 257 codes, the names add up to 257 + 4 = 261, the number
    // of rows, so no row is a duplicate.
    for (const auto& [code, n] : names) {
        if (code != 13072 && code != 13103) {
            EXPECT_EQ(n.size(), 1u) << code;
        }
    }
}
