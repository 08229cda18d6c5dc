// The outside sign-in services as this platform has them: every sign-in fails unless a
// test answers, the WeChat result reaches its caller once, and the switch-user step calls
// back at once.
#include "platform/ZRFB.h"
#include "platform/ZRGoogle.h"
#include "platform/ZRHuawei.h"
#include "platform/ZRPlatform.h"
#include "platform/ZRWX.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SignInServicesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ZRFB::UserId.clear();
        ZRFB::loginAnswer = nullptr;
        ZRFB::apiAnswer = nullptr;
        ZRGoogle::socialID.clear();
        ZRGoogle::authenticateAnswer = nullptr;
        ZRGoogle::signOutLater = false;
        ZRWX::socialID.clear();
        ZRWX::authenticateAnswer = nullptr;
        ZRWX::answerLater = false;
    }
};

TEST_F(SignInServicesTest, WithoutAnAnswerEverySignInFailsAndNobodyIsSignedIn)
{
    ZRFBResult login;
    ZRFB::LogInWithReadPermissions({ "public_profile", "email" }, [&](const ZRFBResult& r) { login = r; });
    EXPECT_FALSE(login.error.empty());
    EXPECT_FALSE(ZRFB::IsLoggedIn());
    ZRFBResult query;
    ZRFB::API("/me?fields=email,id", "GET", [&](const ZRFBResult& r) { query = r; });
    EXPECT_FALSE(query.error.empty());

    std::vector<bool> results;
    ZRGoogle::Authenticate([&](bool ok) { results.push_back(ok); });
    ZRWX::Authenticate([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool> { false, false }));
    EXPECT_FALSE(ZRGoogle::IsAuthenticated());
    EXPECT_EQ(ZRWX::getSocialID(), "");
    EXPECT_FALSE(ZRHuawei::isSupportYsdk());
}

TEST_F(SignInServicesTest, AnAnsweredSignInSetsTheIdAndASignOutClearsIt)
{
    ZRFB::loginAnswer = [](const std::vector<std::string>&) { return ZRFB::LoginAnswer { {}, "fb-1" }; };
    ZRFB::LogInWithReadPermissions({}, {});
    EXPECT_EQ(ZRFB::UserId, "fb-1");
    ZRFB::LogOut();
    EXPECT_FALSE(ZRFB::IsLoggedIn());

    ZRGoogle::authenticateAnswer = [] { return std::string("gg-1"); };
    bool ok = false;
    ZRGoogle::Authenticate([&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ZRGoogle::getSocialID(), "gg-1");
    ZRGoogle::signOutLater = true;
    ZRGoogle::SignOut();
    EXPECT_TRUE(ZRGoogle::IsAuthenticated()) << "not reported yet";
    ZRGoogle::FinishSignOut();
    EXPECT_FALSE(ZRGoogle::IsAuthenticated());
}

TEST_F(SignInServicesTest, TheWeChatResultReachesItsCallerOnce)
{
    ZRWX::answerLater = true;
    int calls = 0;
    bool last = false;
    ZRWX::Authenticate([&](bool ok) {
        ++calls;
        last = ok;
    });
    EXPECT_EQ(calls, 0) << "the native result comes later";
    ZRWX::OnAuthenticated("wx-1");
    ZRWX::OnAuthenticated("wx-2");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(last);
    EXPECT_EQ(ZRWX::getSocialID(), "wx-2");
}

TEST_F(SignInServicesTest, TheSwitchUserStepCallsBackAtOnce)
{
    int calls = 0;
    ZRPlatform::Instance()->SwitchUser([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    ZRPlatform::Instance()->SwitchUser({});
}

}
