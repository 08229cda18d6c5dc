// The platform facade and its edition: the sign-in, the line-server arguments, what
// reaches the native side and attribution gating.
#include "content/tables/ItemTables.h"
#include "core/mvc/DefaultNotication.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/ZRPlatformConsts.h"
#include "platform/notify/AppsFlyerProxy.h"
#include "platform/facade/BRELVOPlatformCaller.h"
#include "platform/native/NativeInvoke.h"
#include "platform/facade/SDKNotification.h"
#include "platform/facade/SDKTrackerCallbacks.h"
#include "platform/facade/ZRPlatform.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/PlatformWatch.h"
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Watch = testsupport::PlatformWatch;

// The facade, the platform singleton, the native record and the attribution switches are all
// reached through static access, so they outlive a single test. SetUp and TearDown therefore bring
// them to a known state around each one.
class Platform : public ::testing::Test {
protected:
    void SetUp() override
    {
        NativeInvoke::ResetForTests();
        app.GetClock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1767000000)));
        // The watcher goes in before the platform is registered, so a watched notification sent by
        // the registration itself would land in seen and break the exact comparison in the sign-in
        // test.
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
        ZRPlatform::Instance()->RegisterPlatform();
    }
    void TearDown() override
    {
        // This source and the two attribution settings below are changed by single tests. They are
        // put back here, even after a failed assertion, so the next test does not inherit them.
        ZRPlatform::Instance()->SetAccountArgs(nullptr);
        testsupport::EmptyFacade();
        NativeInvoke::ResetForTests();
        ZRVersion::SetProdEnvSource(nullptr);
        ZRPlatformConsts::isAppsFlayerOpen = true;
    }
    // Reduces the record to method names in call order, so one vector comparison checks which
    // calls were made, how often and in what sequence.
    static std::vector<std::string> Methods()
    {
        std::vector<std::string> out;
        for (const auto& c : NativeInvoke::Calls())
            out.push_back(c.method);
        return out;
    }

    CoreTempFolder folder;
    // Declared after the folder, so it is destroyed before it: members go in reverse order of
    // declaration.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<Watch> watch = std::make_shared<Watch>(std::vector<std::string> { std::string(SDKNotification::SDK_LOGIN_SUCCESS),
        std::string(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR), std::string(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR),
        std::string(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS), std::string(DefaultNotication::SHOW_IAP_VIEW),
        std::string(ShowFrameNotication::NAME) });
};

}

TEST_F(Platform, RegisteringAgainReplacesTheImplementationAndTheFacadeStaysOne)
{
    // Held by reference, so the address comparison below shows that the same holder is returned
    // after a second registration.
    auto& first = ZRPlatform::Instance();
    // This copy of the pointer keeps the old implementation alive. Its address cannot be reused by
    // the new one, which would make the two look equal.
    auto before = first->Platform();
    ASSERT_NE(std::dynamic_pointer_cast<BRELVOPlatformCaller>(before), nullptr);
    ZRPlatform::Instance()->RegisterPlatform();
    EXPECT_EQ(&ZRPlatform::Instance(), &first);
    EXPECT_NE(ZRPlatform::Instance()->Platform(), before);
    EXPECT_EQ(ZRPlatform::Instance()->OS(), 1);
}

TEST_F(Platform, SignInSucceedsAtOnceThroughTheTrackerCallbacks)
{
    // No frame is stepped between the call and the check, so the notification must be sent before
    // Login returns.
    SDKTrackerCallbacks::Login();
    EXPECT_EQ(watch->seen, (std::vector<std::string> { "SDK_LOGIN_SUCCESS true" }));
}

TEST_F(Platform, LineServerArgumentsComeFromTheAccountSourceOrAreEmpty)
{
    ZR::Net::ZRArgs account;
    account["user_id"] = 42;
    ZRPlatform::Instance()->SetAccountArgs([account] { return account; });
    // The platform is registered again after each change of source, so the test checks the pair of
    // steps and not what a changed source does on its own.
    ZRPlatform::Instance()->RegisterPlatform();
    EXPECT_EQ(ZRPlatform::Instance()->LineSvrArgs(), account);
    ZRPlatform::Instance()->SetAccountArgs(nullptr);
    ZRPlatform::Instance()->RegisterPlatform();
    EXPECT_TRUE(ZRPlatform::Instance()->LineSvrArgs().empty());
}

TEST_F(Platform, OnlyTheStoreCallsReachTheNativeSide)
{
    IapGDS iap;
    iap.iap_id = 7;
    auto& p = *ZRPlatform::Instance();
    struct Case {
        const char* name;
        std::function<void()> call;
        // The exact list of native calls expected; an empty one means the row must record nothing.
        std::vector<std::string> recorded;
    };
    const Case cases[] = {
        { "InitIAPForLogic", [&] { p.InitIAPForLogic(); }, { "ZRPayment.InitIAPForLogic" } },
        { "ClearPendingIapDic", [&] { p.ClearPendingIapDic(); }, { "ZRPayment.ClearPendingIapDic" } },
        { "RestartGameHandler", [&] { p.RestartGameHandler(); }, {} },
        { "EntranceSceneHandler", [&] { p.EntranceSceneHandler(); }, {} },
        { "ReceivePaymentRefresh", [&] { p.ReceivePaymentRefresh(); }, {} },
        { "TrackLoginGameServerEvent", [&] { p.TrackLoginGameServerEvent(); }, {} },
        { "TrackAppOpenEvent", [&] { p.TrackAppOpenEvent(); }, {} },
        { "UploadUserData", [] { SDKTrackerCallbacks::UploadUserData(); }, {} },
        { "ChangeSDKLanguage", [&] { p.ChangeSDKLanguage(LanguageConstants::fr); }, {} },
        { "NotifyPaymentSuccess", [&] { p.NotifyPaymentSuccess(iap); }, {} },
    };
    for (const auto& c : cases) {
        // Cleared for each row, so a row answers only for its own calls.
        NativeInvoke::ResetForTests();
        c.call();
        EXPECT_EQ(Methods(), c.recorded) << c.name;
    }
    // Checked once after the loop, so it covers all ten rows together.
    EXPECT_TRUE(watch->seen.empty());
    EXPECT_FALSE(p.StoreRestartsGame());
}

TEST_F(Platform, AttributionActsOnlyInProductionWithTheSwitchOn)
{
    struct Case {
        bool prod, open, acts;
    };
    // The full truth table of two flags: only production with the switch on acts, and either flag
    // alone gives an empty record.
    for (const Case& c : { Case { true, true, true }, Case { true, false, false }, Case { false, true, false }, Case { false, false, false } }) {
        NativeInvoke::ResetForTests();
        // The flag is copied into the source. The row it comes from ends with the loop, while the
        // last source stays installed until TearDown.
        ZRVersion::SetProdEnvSource([prod = c.prod] { return prod; });
        ZRPlatformConsts::isAppsFlayerOpen = c.open;
        AppsFlyerProxy::Instance().setCustomerUserID("4242");
        AppsFlyerProxy::Instance().InitAppsFlyer();
        // The customer id heads the list because the test sets it before InitAppsFlyer; the other
        // four names follow in the order the start-up must keep.
        const std::vector<std::string> expected = c.acts ? std::vector<std::string> { "AppsFlyer.setCustomerUserID", "AppsFlyer.setAppsFlyerKey",
                                                               "AppsFlyer.setAppID", "AppsFlyer.setIsDebug", "AppsFlyer.getConversionData" }
                                                         : std::vector<std::string> {};
        EXPECT_EQ(Methods(), expected) << c.prod << c.open;
        // Arguments are read only in the row that expects calls, since the other rows leave no
        // first entry to look at.
        if (c.acts) {
            EXPECT_EQ(NativeInvoke::Calls().front().arguments, (std::vector<std::string> { "4242" }));
        }
    }
}

TEST_F(Platform, TheNativeRecordKeepsOnlyTheLatestCalls)
{
    // Five more than the limit: call0 to call4 are pushed out, so the oldest entry left is call5
    // and the size stays at the limit.
    for (size_t i = 0; i < NativeInvoke::MAX_RECORDED + 5; ++i)
        NativeInvoke::Record("call" + std::to_string(i));
    ASSERT_EQ(NativeInvoke::Calls().size(), NativeInvoke::MAX_RECORDED);
    EXPECT_EQ(NativeInvoke::Calls().front().method, "call5");
}

