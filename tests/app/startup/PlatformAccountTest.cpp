// Start-up hands the account's line-server arguments to the platform edition.
#include "app/startup/AppServices.h"
#include "core/text/Digest.h"
#include "engine/Application.h"
#include "game/catalogue/SigningKey.h"
#include "game/player/AccountProxy.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/app/AppServicesReset.h"
#include "tests/support/CoreTempFolder.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class PlatformAccount : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv(std::string(SigningKey::ENVIRONMENT).c_str(), "k3y8char", 1);
        SigningKey::Reset();
        app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1767000000)));
        InstallAppServices();
        ZRPlatform::Instance()->RegisterPlatform();
    }
    void TearDown() override
    {
        apptest::UninstallAppServices();
        ZRPlatform::Instance()->SetAccountArgs(nullptr);
        ::unsetenv(std::string(SigningKey::ENVIRONMENT).c_str());
        SigningKey::Reset();
    }

    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
};

}

TEST_F(PlatformAccount, TheLineServerArgumentsAreTheAccountsOfAFreshInstall)
{
    auto args = ZRPlatform::Instance()->LineSvrArgs();
    std::vector<std::string> keys;
    for (const auto& kv : args)
        keys.push_back(std::string(kv.key()));
    EXPECT_EQ(keys, (std::vector<std::string> { "user_id", "mobile_id", "org_mobile_id", "gg_id", "fb_id", "wx_id", "t", "v", "os_type",
                        "is_new_game", "platform" }));
    const std::string mobile = AccountProxy::MobileID();
    EXPECT_EQ(args.at("user_id"), 0);
    EXPECT_EQ(args.at("mobile_id"), mobile.c_str());
    for (const char* id : { "org_mobile_id", "gg_id", "fb_id", "wx_id" })
        EXPECT_EQ(args.at(id), "") << id;
    EXPECT_EQ(args.at("t"), 1767000000);
    EXPECT_EQ(args.at("v"), Utils::Md5Sum("0" + mobile + "1767000000" + "k3y8char").c_str());
    EXPECT_EQ(args.at("os_type"), 1);
    EXPECT_EQ(args.at("is_new_game"), 0);
    EXPECT_EQ(args.at("platform"), 0);
    // The same arguments the account builds for the login chain.
    EXPECT_EQ(args, AccountProxy::LineSvrArgs());
}
