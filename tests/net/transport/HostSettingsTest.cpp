// The hosts of the build environments are deployment settings: the environment wins over
// the data folder's config.json, and nothing but the development host is built in.
#include "net/transport/HostSettings.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>

namespace {

struct HostSettingsTest : ::testing::Test {
    // The environment belongs to the process: a variable left set would win over the config.json
    // of the next test.
    void TearDown() override
    {
        for (const auto& s : HostSettings::Settings())
            ::unsetenv(std::string(s.environment).c_str());
    }
    void Configure(const std::string& json)
    {
        // An ofstream creates the file but not its folder, so the folder has to exist first.
        std::filesystem::create_directories(folder.data);
        std::ofstream(folder.data / "config.json") << json;
    }
    PlatformTempFolder folder;
};

}

TEST_F(HostSettingsTest, NothingButTheDevelopmentHostIsBuiltIn)
{
    const auto hosts = HostSettings::Load();
    EXPECT_EQ(hosts.development, "127.0.0.1");
    EXPECT_EQ(hosts.production, "");
    // Missing names the settings that an environment needs and that are empty. Beta needs only its
    // own host, while prod and stage also need the download host.
    EXPECT_EQ(HostSettings::Missing(hosts, "prod"), (std::vector<std::string> { "production", "download" }));
    EXPECT_EQ(HostSettings::Missing(hosts, "stage"), (std::vector<std::string> { "staging", "download" }));
    EXPECT_EQ(HostSettings::Missing(hosts, "beta"), (std::vector<std::string> { "beta" }));
    EXPECT_TRUE(HostSettings::Missing(hosts, "dev").empty());
}

TEST_F(HostSettingsTest, TheEnvironmentWinsOverTheConfigurationFile)
{
    // Production is set here and in the environment, download only here, beta has the wrong type
    // and staging is empty.
    Configure(R"({"hosts":{"production":"game.a.example","download":"dl.a.example","beta":7,"staging":""}})");
    ::setenv("ZR_HOST_PRODUCTION", "game.b.example", 1);
    const auto hosts = HostSettings::Load();
    EXPECT_EQ(hosts.production, "game.b.example");
    EXPECT_EQ(hosts.download, "dl.a.example");
    EXPECT_EQ(hosts.beta, "") << "a value that is no text is no host";
    EXPECT_EQ(hosts.staging, "");
    EXPECT_TRUE(HostSettings::Missing(hosts, "prod").empty());
}

TEST_F(HostSettingsTest, ABrokenConfigurationFileIsNoConfiguration)
{
    // The JSON breaks off after the key; Load must still return, with the host left empty.
    Configure("{\"hosts\":");
    EXPECT_EQ(HostSettings::Load().production, "");
}
