// The outside account and partner bridges as this machine has them: every sign-in fails
// unless a test answers for the service, a held callback hears its answer once, and the
// partner calls have no effect.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/FacebookCallbacks.h"
#include "platform/native/NativeInvoke.h"
#include "platform/native/ZRAmazon.h"
#include "platform/native/ZRFB.h"
#include "platform/native/ZRGameCenter.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRHuawei.h"
#include "platform/native/ZRPormel.h"
#include "platform/native/ZRTessik.h"
#include "platform/native/ZRWX.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The bridges keep their state and their scripted answers in static members, so TearDown clears
// each one. A test can then rely on starting signed out and with no answer set.
class SignInServicesTest : public ::testing::Test {
protected:
    void SetUp() override { NativeInvoke::ResetForTests(); }
    void TearDown() override
    {
        ZRFB::ResetForTests();
        // The Google bridge is put back field by field: the id, the scripted answer and the
        // delayed sign-out.
        ZRGoogle::socialID.clear();
        ZRGoogle::authenticateAnswer = nullptr;
        ZRGoogle::signOutLater = false;
        ZRWX::ResetForTests();
        ZRAmazon::ResetForTests();
        ZRGameCenter::ResetForTests();
        NativeInvoke::ResetForTests();
        ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>());
    }
    static std::vector<std::string> Methods()
    {
        std::vector<std::string> out;
        for (const auto& c : NativeInvoke::Calls())
            out.push_back(c.method);
        return out;
    }
};

}

TEST_F(SignInServicesTest, WithoutAnAnswerEverySignInFailsAndNobodyIsSignedIn)
{
    LogCapture log;
    ZRFB::FBResult login;
    // The result is read on the very next line, so the callback must run before the call returns.
    ZRFB::LogInWithReadPermissions({ "public_profile", "email" }, [&](const ZRFB::FBResult& r) { login = r; });
    EXPECT_FALSE(login.Error.empty());
    EXPECT_FALSE(ZRFB::IsLoggedIn());
    EXPECT_EQ(ZRFB::UserId, "");
    ZRFB::FBResult query;
    ZRFB::API("/me?fields=email,id", ZRFB::PlatformHttpMethod::GET, [&](const ZRFB::FBResult& r) { query = r; });
    EXPECT_FALSE(query.Error.empty());

    std::vector<bool> results;
    ZRGoogle::Authenticate([&](bool ok) { results.push_back(ok); });
    ZRWX::Authenticate([&](bool ok) { results.push_back(ok); });
    ZRGameCenter::Authenticate([&](bool ok) { results.push_back(ok); });
    // Exactly three entries: each bridge called back once, inside its own call, and with false.
    EXPECT_EQ(results, (std::vector<bool> { false, false, false }));
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GooglePlayGames => Failed"));
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GameCenter => Failed"));
    EXPECT_FALSE(ZRGoogle::IsAuthenticated());
    EXPECT_FALSE(ZRWX::IsAuthenticated);
    EXPECT_FALSE(ZRGameCenter::IsPlayerAuthenticated());
    EXPECT_EQ(ZRGameCenter::GameCenterID(), "");
    EXPECT_EQ(ZRGameCenter::GameCenterNickName(), "");
    EXPECT_FALSE(ZRHuawei::isSupportYsdk());
}

TEST_F(SignInServicesTest, EveryBridgeAnswersNoAccountWhileSignedOut)
{
    // Ids the services still hold from before count for nothing while signed out.
    ZRWX::WXUserID = "wx-old";
    ZRAmazon::UserID = "amz-old";
    EXPECT_EQ(ZRGoogle::getSocialID(), "");
    EXPECT_EQ(ZRWX::getSocialID(), "");
    EXPECT_EQ(ZRAmazon::getSocialID(), "");
    // Only the flags change here, not the ids. The same stored ids now come through, which shows
    // that the flag alone decides between the id and an empty answer.
    ZRWX::IsAuthenticated = true;
    ZRAmazon::IsAuthenticated = true;
    EXPECT_EQ(ZRWX::getSocialID(), "wx-old");
    EXPECT_EQ(ZRAmazon::getSocialID(), "amz-old");
}

TEST_F(SignInServicesTest, AnAnsweredSignInSetsTheIdAndASignOutClearsIt)
{
    // The answer pairs an empty result, so no error, with the account id that the bridge is to
    // store.
    ZRFB::loginAnswer = [](const std::vector<std::string>&) { return ZRFB::LoginAnswer { {}, "fb-1" }; };
    // The callback is empty, and the id must be stored all the same.
    ZRFB::LogInWithReadPermissions({}, {});
    EXPECT_EQ(ZRFB::UserId, "fb-1");
    // This sign-out takes effect at once, unlike the delayed Google one further down.
    ZRFB::LogOut();
    EXPECT_FALSE(ZRFB::IsLoggedIn());

    ZRGoogle::authenticateAnswer = [] { return std::string("gg-1"); };
    bool ok = false;
    ZRGoogle::Authenticate([&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ZRGoogle::getSocialID(), "gg-1");
    // Splits the sign-out in two: SignOut only asks for it, and the account counts as signed in
    // until FinishSignOut reports it.
    ZRGoogle::signOutLater = true;
    ZRGoogle::SignOut();
    EXPECT_TRUE(ZRGoogle::IsAuthenticated()) << "not reported yet";
    ZRGoogle::FinishSignOut();
    EXPECT_FALSE(ZRGoogle::IsAuthenticated());

    ZRGameCenter::authenticateAnswer = [] { return ZRGameCenter::LocalUser { "G:1", "Lord" }; };
    // An empty callback again; id and nickname are both taken from the scripted user.
    ZRGameCenter::Authenticate({});
    EXPECT_EQ(ZRGameCenter::GameCenterID(), "G:1");
    EXPECT_EQ(ZRGameCenter::GameCenterNickName(), "Lord");
}

TEST_F(SignInServicesTest, AGraphCallSendsPostAndDeleteAsSuchAndAnythingElseAsGet)
{
    std::vector<ZRFB::HttpMethod> sent;
    // Notes the method that arrives and fills five result fields, so the checks below can tell
    // whether each one is carried over to the caller's result type.
    ZRFB::apiAnswer = [&](const std::string&, ZRFB::HttpMethod method) {
        sent.push_back(method);
        ZRFB::SdkResult r;
        r.Cancelled = true;
        r.Error = "e";
        r.RawResult = "{}";
        r.ResultDictionary = { { "id", "7" } };
        r.ResultList = { "a", "b" };
        return r;
    };
    std::vector<ZRFB::FBResult> answers;
    // 7 is outside the range the bridge maps to a method of its own. The four inputs arrive as
    // GET, POST, DELETE and GET, so an unknown value falls back to GET and does not fail.
    for (int32_t method : { 0, 1, 2, 7 })
        ZRFB::API("/me", static_cast<ZRFB::PlatformHttpMethod>(method), [&](const ZRFB::FBResult& r) { answers.push_back(r); });
    EXPECT_EQ(sent, (std::vector<ZRFB::HttpMethod> { ZRFB::HttpMethod::GET, ZRFB::HttpMethod::POST, ZRFB::HttpMethod::DELETE, ZRFB::HttpMethod::GET }));
    // Stops the test here if an answer is missing, because the lines below index the fourth one.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[3].Cancelled);
    EXPECT_EQ(answers[3].Error, "e");
    EXPECT_EQ(answers[3].RawResult, "{}");
    EXPECT_EQ(answers[3].ResultDictionary.at("id"), "7");
    EXPECT_EQ(answers[3].ResultList, (std::vector<std::string> { "a", "b" }));

    // A sign-in copies four fields: no list and no picture.
    ZRFB::loginAnswer = [](const std::vector<std::string>&) {
        ZRFB::LoginAnswer answer;
        answer.result.RawResult = "raw";
        // Set only to show that it is dropped: the caller's ResultList must come back empty
        // although the SDK's had an entry.
        answer.result.ResultList = { "x" };
        answer.userId = "fb-2";
        return answer;
    };
    ZRFB::FBResult login;
    ZRFB::LogInWithReadPermissions({ "email" }, [&](const ZRFB::FBResult& r) { login = r; });
    EXPECT_EQ(login.RawResult, "raw");
    EXPECT_TRUE(login.ResultList.empty());
    EXPECT_EQ(login.Texture, nullptr);
}

TEST_F(SignInServicesTest, AnUninitialisedFacebookSDKIsLoggedAndNotActivated)
{
    // Components need a running application; this is the only test here that adds any, so it owns
    // one.
    engine::Application app { engine::Clock::Mode::Manual };
    {
        LogCapture log;
        engine::SceneObject::Create("FacebookCallbacks")->AddComponent<FacebookCallbacks>();
        // With no initAnswer set, initialisation counts as failed: one log line, and FB.Init
        // stands alone in the record without FB.ActivateApp.
        EXPECT_EQ(log.Count("Failed to Initialize the Facebook SDK"), 1);
        EXPECT_EQ(Methods(), (std::vector<std::string> { "FB.Init" }));
    }
    NativeInvoke::ResetForTests();
    ZRFB::initAnswer = [] { return true; };
    // A new object tries again after the earlier failure, and this time activation follows in the
    // same call.
    engine::SceneObject::Create("again")->AddComponent<FacebookCallbacks>();
    EXPECT_EQ(Methods(), (std::vector<std::string> { "FB.Init", "FB.ActivateApp" }));
    NativeInvoke::ResetForTests();
    // The initialised state belongs to the bridge and not to the object, so a third object skips
    // FB.Init and goes straight to activation.
    engine::SceneObject::Create("initialised")->AddComponent<FacebookCallbacks>();
    EXPECT_EQ(Methods(), (std::vector<std::string> { "FB.ActivateApp" }));
}

TEST_F(SignInServicesTest, OnlyTheLastWeChatCallbackHearsTheAnswerOnce)
{
    ZRWX::answerLater = true;
    std::vector<std::string> heard;
    ZRWX::Authenticate([&](bool ok) { heard.push_back(std::string("first ") + (ok ? "true" : "false")); });
    ZRWX::Authenticate([&](bool ok) { heard.push_back(std::string("second ") + (ok ? "true" : "false")); });
    // An empty callback still sends a login request, hence three in the record, but it does not
    // displace the held one: the second callback is the one that hears the answer.
    ZRWX::Authenticate({});
    EXPECT_EQ(Methods(), (std::vector<std::string> { "WXNativeLib.WXLogin", "WXNativeLib.WXLogin", "WXNativeLib.WXLogin" }));
    EXPECT_TRUE(heard.empty()) << "the native answer comes later";
    EXPECT_FALSE(ZRWX::IsAuthenticated) << "nothing changes before it";
    // Uses the static entry point, as this test creates no receiver object. The first answer uses
    // up the held callback.
    SDKTrackerCallbacks::NativeMessage("getWXUserInfo", R"({"openid":"o-1","unionid":"wx-1"})");
    // Nobody is waiting any more, so heard does not grow, yet the ids are still replaced by those
    // of the later answer.
    SDKTrackerCallbacks::NativeMessage("getWXUserInfo", R"({"openid":"o-2","unionid":"wx-2"})");
    EXPECT_EQ(heard, (std::vector<std::string> { "second true" }));
    EXPECT_EQ(ZRWX::getSocialID(), "wx-2");
    EXPECT_EQ(ZRWX::WXOpenID, "o-2");

    // The stand-in device answers at once with the account a test names.
    ZRWX::answerLater = false;
    ZRWX::authenticateAnswer = [] { return std::string("wx-3"); };
    bool ok = false;
    // No native message is sent this time, so ok can only have been set inside the call.
    ZRWX::Authenticate([&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ZRWX::getSocialID(), "wx-3");
}

TEST_F(SignInServicesTest, OnlyTheFirstAmazonRequestOfEachKindHoldsItsCallback)
{
    std::vector<std::string> heard;
    ZRAmazon::Authenticate([&](bool ok) { heard.push_back("auth"); });
    // The reverse of the WeChat rule: while a request is waiting, a second of the same kind is
    // dropped and the first keeps its place.
    ZRAmazon::Authenticate([&](bool ok) { heard.push_back("auth again"); });
    EXPECT_TRUE(ZRAmazon::isAmazonAuthRequest);
    ZRAmazon::doAmazonAccountCallback(true);
    // The callback was released by the first answer, so this one must reach nobody.
    ZRAmazon::doAmazonAccountCallback(true);
    // Sign-in and switch requests are both answered through doAmazonAccountCallback. The earlier
    // sign-in is already settled, so the next answer can only go to this one.
    ZRAmazon::Switch([&](bool ok) { heard.push_back("switch"); });
    ZRAmazon::Switch([&](bool ok) { heard.push_back("switch again"); });
    // The callbacks note that they ran and not the value, so false serves as well as true to show
    // the delivery.
    ZRAmazon::doAmazonAccountCallback(false);
    EXPECT_EQ(heard, (std::vector<std::string> { "auth", "switch" }));
    ZRAmazon::SignIn(false);
    ZRAmazon::SignOut();
    EXPECT_TRUE(NativeInvoke::Calls().empty()) << "no native request in this edition";
}

TEST_F(SignInServicesTest, ThePartnerBridgesDoNothingAndAnswerFalse)
{
    // These calls return nothing to check. They are covered by the empty native record near the
    // end, which would show a request made by any of them.
    ZRHuawei::upLoadUserGameDataLevelUp();
    ZRHuawei::upLoadUserGameDataVIPLevelUp();
    ZRHuawei::upLoadUserGameDataCreateRole();
    ZRHuawei::upLoadUserGameDataStartGame();
    ZRHuawei::showFloatView();
    ZRHuawei::closeFloatView();
    ZRHuawei::ResetHandler();
    ZRHuawei::openService();
    ZRHuawei::setScreenCapturerPath("/tmp/x");
    ZRPormel::recycle();
    ZRPormel::setEnterSence(true);
    ZRPormel::showFloatView();
    ZRPormel::closeFloatView();
    ZRPormel::setLogout();
    ZRTessik::init();
    ZRGoogle::SignIn();
    ZRGoogle::SeedGoogleAchievements();
    ZRGoogle::CheckGoogleAchievements();
    ZRGoogle::ShowGoogleAchievements();
    ZRGoogle::PostingScoretoLeaderboard();
    bool scored = false;
    // The score callback must not run at all, not even with a zero, or the flag would be set.
    ZRGoogle::ShowGoogleLeaderboard([&](int64_t) { scored = true; });
    EXPECT_FALSE(scored);
    EXPECT_FALSE(ZRHuawei::restartGame());
    EXPECT_FALSE(ZRHuawei::isSupportYsdk());
    EXPECT_FALSE(ZRTessik::isInit());
    EXPECT_FALSE(ZRGoogle::isEnableAchievements || ZRGoogle::isEnableLeaderboard);
    EXPECT_TRUE(ZRGoogle::googleAchievements.empty());
    EXPECT_TRUE(NativeInvoke::Calls().empty());
    EXPECT_FALSE(ZRPlatform::Instance()->StoreRestartsGame());
}

TEST_F(SignInServicesTest, TheSwitchUserStepCallsBackAtOnce)
{
    // TearDown of the tests before this one passes the platform a null implementation, so a real
    // one is registered first.
    ZRPlatform::Instance()->RegisterPlatform();
    // A counter and not a flag, so a step that called back twice would fail as well.
    int calls = 0;
    ZRPlatform::Instance()->SwitchUser([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // An empty callback must be accepted too; returning without an exception is the whole check.
    ZRPlatform::Instance()->SwitchUser({});
}
