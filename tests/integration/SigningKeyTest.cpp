#include "net/catalogue/SigningKey.h"
#include "tests/core/CoreTempFolder.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>

namespace {

class SigningKeyTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    void Clear()
    {
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }
    void Configure(const std::string& json) { std::ofstream(folder.data / "config.json") << json; }
    CoreTempFolder folder;
};

TEST_F(SigningKeyTest, EnvironmentThenConfigurationThenTheDevelopmentValue)
{
    EXPECT_EQ(SigningKey::Get(), SigningKey::DEVELOPMENT);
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
    EXPECT_EQ(SigningKey::Get(), SigningKey::DEVELOPMENT);
    Configure("not json");
    SigningKey::Reset();
    EXPECT_EQ(SigningKey::Get(), SigningKey::DEVELOPMENT);
}

TEST_F(SigningKeyTest, SignIsTheMd5OfTheFieldsAndTheKey)
{
    ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "abcdefgh", 1);
    EXPECT_EQ(SigningKey::Sign({ "1001", "dev", "1700000000" }), SigningKey::Sign({ "1001dev1700000000" }));
    EXPECT_EQ(SigningKey::Sign({}).size(), 32u);
    EXPECT_EQ(SigningKey::Sign({ "" }), "e8dc4081b13434b45189a720b77b6818") << "md5 of the key alone";
}

}
