// The receiver of the native SDKs' answers: one live object, its start-up calls in order,
// its methods by name, the WeChat answer and the delayed purchase indicator.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/native/NativeInvoke.h"
#include "platform/native/ZRWX.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StorelessPlatForm.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Writes each hide notification as text, with a suffix for each flag that is set. One with isCount
// set and isNet clear becomes "hide_screen_indicator counted".
class Indicators final : public ZR::MVC::Mediator {
public:
    Indicators() : Mediator("CallbacksIndicators") { }
    std::vector<std::string> seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The handler captures this, so the object must live as long as it can be called; the
        // fixture's shared pointer holds it for the whole test.
        return { { std::string(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR), [this](const ZR::MVC::NotificationPtr& n) {
                      // A notification of another type gives null here and is still listed, by its
                      // bare name.
                      auto s = std::dynamic_pointer_cast<ScreenIndicatorNotification>(n);
                      seen.push_back(std::string(n->Name()) + (s && s->isCount ? " counted" : "") + (s && s->isNet ? " net" : ""));
                  } } };
    }
};

// Keeps both kinds of answer in one list with a prefix, so a test sees which callback ran, with
// what text and in what order.
class NativeAnswers final : public testsupport::StorelessPlatForm {
public:
    std::vector<std::string> calls;
    void ILoginPlatFormCallBack(const std::string& info) override { calls.push_back("login " + info); }
    void IPaymentCallBack(const std::string& result) override { calls.push_back("payment " + result); }
};

class Callbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        NativeInvoke::ResetForTests();
        ZRWX::ResetForTests();
        ZR::MVC::Facade::Instance().RegisterMediator(indicators);
    }
    void TearDown() override
    {
        testsupport::EmptyFacade();
        // Passes a typed null in place of the edition a test registered, so that its recording
        // object does not serve the next test.
        ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>());
        NativeInvoke::ResetForTests();
        ZRWX::ResetForTests();
    }
    // The name is that of the scene object only. The component does its first start-up work while
    // it is added, which is why tests can check for it before any Step.
    std::shared_ptr<SDKTrackerCallbacks> Make(const std::string& name = "SDKTrackerCallbacks")
    {
        return engine::SceneObject::Create(name)->AddComponent<SDKTrackerCallbacks>();
    }
    static std::vector<std::string> Methods()
    {
        std::vector<std::string> out;
        for (const auto& c : NativeInvoke::Calls())
            out.push_back(c.method);
        return out;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<Indicators> indicators = std::make_shared<Indicators>();
};

}

TEST_F(Callbacks, TheFirstObjectAsksForTheStartActivityAndStartsTheSDKsTheFrameAfter)
{
    auto callbacks = Make();
    EXPECT_EQ(SDKTrackerCallbacks::Instance(), callbacks);
    // Only the activity request is recorded so far; the other two calls need the frame stepped
    // below.
    EXPECT_EQ(Methods(), (std::vector<std::string> { "AndroidNativeLib.showTransTempActivity" }));
    app.Step();
    EXPECT_EQ(Methods(), (std::vector<std::string> { "AndroidNativeLib.showTransTempActivity", "PlayGamesPlatform.Activate", "WXNativeLib.WXRegisterApp" }));
    EXPECT_EQ(NativeInvoke::Calls().front().arguments, (std::vector<std::string> { "currentActivity" }));
    EXPECT_TRUE(NativeInvoke::Calls().back().arguments.empty()) << "the WeChat class is called without arguments";
}

TEST_F(Callbacks, ASecondObjectRemovesItselfAndDoesNothingElse)
{
    auto first = Make();
    app.Step();
    // Counted after the first object's frame, so its own delayed start-up calls are not blamed on
    // the second.
    const auto before = NativeInvoke::Calls().size();
    auto second = Make("again");
    // A weak pointer, so the test does not itself keep the scene object alive. The component is
    // held by second, which lets IsDestroyed be asked if the object has not expired.
    std::weak_ptr<engine::SceneObject> secondObject = second->ObjectPtr();
    // One frame is enough for the first object's delayed calls, so two would also bring out any
    // the second had wrongly scheduled.
    app.StepFrames(2);
    EXPECT_EQ(NativeInvoke::Calls().size(), before);
    EXPECT_TRUE(secondObject.expired() || second->IsDestroyed());
    EXPECT_EQ(SDKTrackerCallbacks::Instance(), first);

    SDKTrackerCallbacks::Dispose();
    app.Step();
    EXPECT_EQ(SDKTrackerCallbacks::Instance(), nullptr);
    // With no instance left, a second Dispose must simply return; getting past this line is the
    // check.
    SDKTrackerCallbacks::Dispose();
}

TEST_F(Callbacks, TheNativeAnswersReachThePlatformByName)
{
    auto edition = std::make_shared<NativeAnswers>();
    ZRPlatform::Instance()->RegisterPlatform(edition);
    auto callbacks = Make();
    EXPECT_TRUE(callbacks->CallByName("reloadGameWithUserInfo", std::string("user")));
    EXPECT_TRUE(callbacks->CallByName("payResponse", std::string("paid")));
    // The call is found by name, yet it adds nothing to the edition's list, which holds just the
    // login and the payment.
    EXPECT_TRUE(callbacks->CallByName("onExitGame", std::string("bye")));
    EXPECT_EQ(edition->calls, (std::vector<std::string> { "login user", "payment paid" }));
    EXPECT_FALSE(callbacks->CallByName("GCMRegIdCheck", std::string("x"))) << "the push answers go elsewhere";
}

TEST_F(Callbacks, TheWeChatAnswerSignsTheBridgeInOrOut)
{
    struct Case {
        const char* name;
        std::string text;
        bool result;
        const char* unionId;
        const char* openId;
    };
    // An errcode key means failure whatever its value: the "both keys" row has code 0 and valid
    // ids, and still signs out with both ids empty. Ids that are not strings do not fail the
    // sign-in; they are read as empty.
    const Case cases[] = {
        { "a good answer", R"({"openid":"o-1","nickname":"Mei","unionid":"u-1"})", true, "u-1", "o-1" },
        { "an error code", R"({"errcode":40029,"errmsg":"invalid code"})", false, "", "" },
        { "both keys", R"({"errcode":0,"openid":"o-2","unionid":"u-2"})", false, "", "" },
        { "no JSON", "unionid=u-3", false, "", "" },
        { "no object", R"(["u-4"])", false, "", "" },
        { "empty", "", false, "", "" },
        { "ids of another kind", R"({"openid":7,"unionid":null})", true, "", "" },
    };
    auto callbacks = Make();
    for (const auto& c : cases) {
        // Starts at the opposite of the expected state, and the id at a leftover value, so a pass
        // proves that the answer wrote both, also when it failed.
        ZRWX::IsAuthenticated = !c.result;
        ZRWX::WXUserID = "before";
        // Optional, so that no answer yet can be told from an answer of false.
        std::optional<bool> answered;
        // Makes Authenticate hold its callback instead of answering inside the call, as the next
        // check confirms.
        ZRWX::answerLater = true;
        ZRWX::Authenticate([&](bool ok) { answered = ok; });
        EXPECT_FALSE(answered.has_value()) << c.name;
        // Opened anew for each row after Authenticate, so only lines logged while the answer is
        // read are counted.
        LogCapture log;
        EXPECT_TRUE(callbacks->CallByName("getWXUserInfo", c.text)) << c.name;
        EXPECT_EQ(answered, std::optional<bool>(c.result)) << c.name;
        EXPECT_EQ(ZRWX::IsAuthenticated, c.result) << c.name;
        EXPECT_EQ(ZRWX::WXUserID, c.unionId) << c.name;
        EXPECT_EQ(ZRWX::WXOpenID, c.openId) << c.name;
        EXPECT_EQ(log.Count("getWXUserInfo:"), 1) << c.name;
        // The answer's ids never reach the log; a failed read says so once.
        EXPECT_EQ(log.Count("u-"), 0) << c.name;
        // Three rows expect the warning: "no JSON", "no object" and "empty". The two errcode rows
        // fail too, but their text could be read, so they log none.
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.result || c.text.find("errcode") != std::string::npos ? 0u : 1u) << c.name;
    }
}

TEST_F(Callbacks, TheDelayedIndicatorHidesTwoSecondsLaterAndDiesWithTheObject)
{
    auto callbacks = Make();
    app.Step();
    ASSERT_TRUE(callbacks->CallByName("DelayHideScreenIndicator"));
    // 1.9 and then 0.2 seconds put the checks on both sides of the two-second mark, at 1.9 and
    // 2.1.
    app.StepFor(1.9);
    EXPECT_TRUE(indicators->seen.empty());
    app.StepFor(0.2);
    EXPECT_EQ(indicators->seen, (std::vector<std::string> { "hide_screen_indicator counted" }));

    callbacks->CallByName("DelayHideScreenIndicator");
    // Destroyed before any of the delay has run. The 3 seconds that follow pass the mark, so the
    // single entry left from the first half proves that the pending hide was dropped.
    engine::SceneObject::Destroy(callbacks->ObjectPtr());
    app.StepFor(3);
    EXPECT_EQ(indicators->seen.size(), 1u) << "a destroyed receiver hides nothing later";
}
