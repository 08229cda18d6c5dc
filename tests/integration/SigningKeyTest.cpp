/*
 * Checks the order in which SigningKey looks for its key, which values it passes over, and what
 * Sign makes of the key. A key in the environment wins over config.json in the temporary data
 * folder, and that wins over the one in the assets. Where a source changes after a first Get, the
 * tests call Reset before they ask again.
 */
#include "tests/support/SourcePaths.h"
#include "game/catalogue/SigningKey.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CoreTempFolder.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>

namespace {

// assets/config/client.json
constexpr std::string_view kBuiltIn = "zrdev801";

class SigningKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::SetRoot(testsupport::AssetsDir());
        Clear();
    }
    // The variable belongs to the process, so it must not outlast the test that set it.
    void TearDown() override { Clear(); }
    void Clear()
    {
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }
    void Configure(const std::string& json) { std::ofstream(folder.data / "config.json") << json; }
    CoreTempFolder folder;
};

TEST_F(SigningKeyTest, EnvironmentThenConfigurationThenTheBuiltInConfiguration)
{
    EXPECT_EQ(SigningKey::Get(), kBuiltIn);
    Configure(R"({"signing_key":"conf1234"})");
    SigningKey::Reset();
    EXPECT_EQ(SigningKey::Get(), "conf1234");
    ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "envi1234", 1);
    SigningKey::Reset();
    EXPECT_EQ(SigningKey::Get(), "envi1234");
}

TEST_F(SigningKeyTest, KeysThatAreNotEightCharactersAreIgnored)
{
    Configure(R"({"signing_key":"short"})");
    ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "much-too-long", 1);
    // Five characters in the file and thirteen in the environment: both are passed over, down to
    // the assets.
    EXPECT_EQ(SigningKey::Get(), kBuiltIn);
    Configure("not json");
    SigningKey::Reset();
    EXPECT_EQ(SigningKey::Get(), kBuiltIn);
}

TEST_F(SigningKeyTest, SignIsTheMd5OfTheFieldsAndTheKey)
{
    ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "abcdefgh", 1);
    // The fields are joined with no separator, so three fields and their concatenation sign alike.
    EXPECT_EQ(SigningKey::Sign({ "1001", "dev", "1700000000" }), SigningKey::Sign({ "1001dev1700000000" }));
    EXPECT_EQ(SigningKey::Sign({}).size(), 32u);
    EXPECT_EQ(SigningKey::Sign({ "" }), "e8dc4081b13434b45189a720b77b6818") << "md5 of the key alone";
}

}

namespace {
TEST_F(SigningKeyTest, NoKeyAnywhereIsAnErrorNotASecretOfTheCode)
{
    engine::Resources::SetRoot(folder.root / "no-assets");
    LogCapture log;
    EXPECT_EQ(SigningKey::Get(), "");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no signing key is configured"));
    // The root is shared by the process, so it is put back for the tests that follow.
    engine::Resources::SetRoot(testsupport::AssetsDir());
}
}
