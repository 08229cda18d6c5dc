// The maker's edition sends its three milestones to attribution only from production, and
// hands the store slots to a store service that answers as a device without a store.
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/facade/ZRPlatformConsts.h"
#include "platform/native/NativeInvoke.h"
#include "platform/notify/AppsFlyerProxy.h"
#include "platform/purchase/ZRPayment.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/LogCapture.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Call = NativeInvoke::Call;

// The state these tests touch sits in process-wide singletons and statics, so the fixture clears
// it on both sides of a test. Each test starts with the maker's edition registered and no recorded
// native calls, which lets it compare the whole call list rather than search in it.
class Attribution : public ::testing::Test {
protected:
    void SetUp() override
    {
        NativeInvoke::ResetForTests();
        ZRPayment::ResetForTests();
        // Without an argument this installs a new maker's edition; the overload with a pointer
        // installs the one it is given.
        ZRPlatform::Instance()->RegisterPlatform();
    }
    void TearDown() override
    {
        // The production source and the switch are static. Left as a test set them, they would
        // decide what the next test sends.
        ZRVersion::SetProdEnvSource(nullptr);
        ZRPlatformConsts::isAppsFlayerOpen = true;
        NativeInvoke::ResetForTests();
        // The null pointer needs its type here: an empty argument list would pick the other
        // overload and register a fresh maker's edition instead of none.
        ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>());
        ZRPayment::ResetForTests();
        testsupport::EmptyFacade();
    }
    // Runs each tracking operation once. The first three are the milestones, and their order is
    // the order the production test expects in the recorded list.
    static void Milestones()
    {
        auto& p = *ZRPlatform::Instance();
        // The score is above the 32-bit range, so a narrowing anywhere on the way would change the
        // text 12345678901 that the production test expects.
        p.TrackCastleLevel6Event(6, 12345678901LL);
        p.TrackPurchaseEvent("com.brelvo.hlv.4.99", "Consumable", "4.99", "USD");
        p.TrackTutorialCompletionEvent("1", "3001");
        // The edition's other tracking slots send nothing.
        p.TrackAppOpenEvent();
        p.TrackCastleLevelEvent(6);
        p.TrackHeroleLevelEvent(6);
        p.TrackLoginGameServerEvent();
        p.TrackPaymentSuccessEvent();
        p.TrackEvent("custom", { { "k", "v" } });
    }
    CoreTempFolder folder;
};

}

TEST_F(Attribution, ADevelopmentBuildRecordsNothingAtAll)
{
    // Outside production the switch must make no difference, so both of its positions run through
    // the same calls.
    for (bool open : { true, false }) {
        ZRPlatformConsts::isAppsFlayerOpen = open;
        ZRVersion::SetProdEnvSource([] { return false; });
        Milestones();
        // These three go straight to the proxy, past the facade and the edition, so the proxy
        // itself has to hold back outside production.
        AppsFlyerProxy::Instance().setCustomerUserID("1");
        AppsFlyerProxy::Instance().InitAppsFlyer();
        AppsFlyerProxy::Instance().InitAppsFlyer1();
        // The list is not cleared between passes; a call recorded in the first would still be
        // there in the second.
        EXPECT_TRUE(NativeInvoke::Calls().empty()) << open;
    }
    // Production with the switch off: nothing either.
    ZRVersion::SetProdEnvSource([] { return true; });
    ZRPlatformConsts::isAppsFlayerOpen = false;
    Milestones();
    EXPECT_TRUE(NativeInvoke::Calls().empty());
}

TEST_F(Attribution, AProductionBuildSendsTheThreeMilestonesWithTheirParametersInOrder)
{
    ZRVersion::SetProdEnvSource([] { return true; });
    Milestones();
    const std::string rich = "AppsFlyer.trackRichEvent";
    // Each call carries the event name first and then keys and values in turn, as one flat list.
    // The comparison is exact: a swapped pair, a fourth call or one from the silent slots fails
    // it.
    EXPECT_EQ(NativeInvoke::Calls(), (std::vector<Call> {
                                         { rich, { "af_level_achieved", "af_level", "6", "af_score", "12345678901" } },
                                         { rich, { "af_purchase", "af_content_id", "com.brelvo.hlv.4.99", "af_content_type", "Consumable", "af_revenue",
                                                     "4.99", "af_currency", "USD" } },
                                         { rich, { "af_tutorial_completion", "af_success", "1", "af_content_id", "3001" } },
                                     }));
}

TEST_F(Attribution, TheSDKStartsWithTheConfiguredKeyWhichIsNeitherRecordedNorLogged)
{
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the key is read on the next line.
    std::ofstream(folder.data / "config.json") << R"({"platform":{"appsflyer_key":"K3yOfTwentyTwoChars00"}})";
    ASSERT_EQ(ZRPlatformConsts::APPSFLYER_KEY(), "K3yOfTwentyTwoChars00");
    EXPECT_EQ(ZRPlatformConsts::GOOGLE_LEADERBOARD(), "") << "not configured";
    ZRVersion::SetProdEnvSource([] { return true; });
    // Capture has to begin before the SDK starts, or the start message would be missed and the
    // check for the key would prove nothing.
    LogCapture log;
    AppsFlyerProxy::Instance().InitAppsFlyer();
    EXPECT_EQ(log.Count("AppsFlyerTrackerCallbacks on Start"), 1);
    EXPECT_EQ(log.Count("K3yOfTwentyTwoChars00"), 0);
    // The key call is recorded with an empty argument list, while the others keep theirs. The
    // debug flag follows the build, so it is computed rather than written as a fixed word.
    EXPECT_EQ(NativeInvoke::Calls(), (std::vector<Call> {
                                         { "AppsFlyer.setAppsFlyerKey", {} },
                                         { "AppsFlyer.setAppID", { "com.brelvo.hlv" } },
                                         { "AppsFlyer.setIsDebug", { ZRVersion::IsDev() ? "true" : "false" } },
                                         { "AppsFlyer.getConversionData",
                                             { "AppsFlyerTrackerCallbacks", "didReceiveConversionData", "didReceiveConversionDataWithError" } },
                                     }));
    EXPECT_EQ(ZRPlatformConsts::CognitoIdentityRegion, "us-east-1");
    EXPECT_EQ(ZRPlatformConsts::SNSRegion, "us-west-1");
}

namespace {
// Stands where the alert window would listen and keeps each frame notification it is handed, so
// the test can look at the alert without any UI.
class Alerts final : public ZR::MVC::Mediator {
public:
    Alerts() : Mediator("StoreAlerts") { }
    std::vector<std::shared_ptr<ShowFrameNotication>> shown;
    // The cast gives null for a notification of another type. It would still be counted, so the
    // size check below sees it.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { std::string(ShowFrameNotication::NAME),
            [this](const ZR::MVC::NotificationPtr& n) { shown.push_back(std::dynamic_pointer_cast<ShowFrameNotication>(n)); } } };
    }
};
}

TEST_F(Attribution, TheStoreSlotsAnswerAsADeviceWithoutAStore)
{
    auto& p = *ZRPlatform::Instance();
    EXPECT_FALSE(p.isIAPInitialized());
    EXPECT_EQ(p.GetProductID("com.brelvo.hlv.9.99"), "com.brelvo.hlv.9.99");
    struct Case {
        const char* productID;
        float percent;
        const char* localized;
        const char* original;
    };
    // The original price is the price in the id times one plus the percent: 4.99 at 1.0 gives
    // 9.98, and 99.99 at 4.0 gives 499.95. At 0.0 it equals the localized price. The localized
    // text is a dollar sign and the end of the id, even when that is no number; an empty id gives
    // no text at all.
    const Case cases[] = {
        { "com.brelvo.hlv.4.99", 1.0f, "$4.99", "$9.98" },
        { "com.brelvo.hlv.0.99", 0.0f, "$0.99", "$0.99" },
        { "com.brelvo.hlv.99.99", 4.0f, "$99.99", "$499.95" },
        // An id that names no price costs 0 in the fallback.
        { "com.brelvo.hlv.tier", 1.0f, "$tier", "$0.00" },
        { "", 1.0f, "", "$0.00" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.localizedPriceString(c.productID), c.localized) << c.productID;
        EXPECT_EQ(p.originalPriceString(c.productID, c.percent), c.original) << c.productID;
    }

    p.InitIAPForLogic();
    p.ClearPendingIapDic();
    // Nothing was cleared since the start of the test, so this also shows that the price, product
    // id and readiness queries above made no native call.
    EXPECT_EQ(NativeInvoke::Calls(), (std::vector<Call> { { "ZRPayment.InitIAPForLogic", {} }, { "ZRPayment.ClearPendingIapDic", {} } }));

    // The listener must be registered before the purchase: the alert is checked right after the
    // call, with no frame in between.
    auto alerts = std::make_shared<Alerts>();
    ZR::MVC::Facade::Instance().RegisterMediator(alerts);
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ZRFrameManager>());
    p.BuyProductID("com.brelvo.hlv.4.99", 94000002, nullptr);
    // Stops the test here if no alert came, because the lines below index the first element.
    ASSERT_EQ(alerts->shown.size(), 1u);
    // The cast throws if the notification carries anything but a shared AlertVO, so the payload's
    // type is tested along with its fields.
    auto vo = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(alerts->shown[0]->Data);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->desc, "alert.notice.purchase.order_to_purchase");
    EXPECT_EQ(vo->title, "common.notice");
    EXPECT_EQ(vo->level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(vo->flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_EQ(vo->alignment, 2) << "centred";
    EXPECT_EQ(alerts->shown[0]->ID, "alert");
}
