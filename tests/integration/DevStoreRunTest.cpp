// The development store in the running client against the devserver: start-up puts it in
// the store's place on the development servers, its receipts pass the world's check
// (13200) and the pack's items follow in the world's change push, and a cancelled sheet, a
// bad receipt or a failed check each lower the busy mask, show one message and leave
// purchasing usable.
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "core/mvc/Mediator.h"
#include "core/time/Settings.h"
#include "engine/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/FTECommand.h"
#include "game/purchase/PaymentProxy.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/purchase/DevStore.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "platform/purchase/ZRPayment.h"
#include "tests/support/ScriptedStore.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/toast/ToasterNotification.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// Counts what a purchase announces through the facade. It is registered only once the client is
// logged in and the store is set up, so announcements made before that are not in its numbers.
class StoreWatch final : public ZR::MVC::Mediator {
public:
    StoreWatch() : Mediator("DevStoreWatch") { }
    std::vector<int32_t> completed;
    // The names behind the message count, printed when a test sees more or fewer messages than it
    // expects.
    std::vector<std::string> said;
    // What the player is told: toasts and dialogs (the error's alert among them).
    int messages { 0 }, errors { 0 }, mask { 0 };
    // The mask is a balance, one up for each show and one down for each hide. Zero therefore means
    // every show had its hide, and a hide too many leaves it at -1, which the checks for 0 catch
    // as well.
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        auto message = [this](const ZR::MVC::NotificationPtr& n) {
            ++messages;
            said.emplace_back(n->Name());
        };
        return { { std::string(IAPCompletedNotication::PURCHASE_COMPLETE),
                     [this](const ZR::MVC::NotificationPtr& n) {
                         auto done = std::dynamic_pointer_cast<IAPCompletedNotication>(n);
                         // A completion that carries no pack is kept as 0, so it still ends the
                         // wait in ExpectBought and then fails the comparison with the pack's id.
                         completed.push_back(done && done->iapGDS ? done->iapGDS->iap_id : 0);
                     } },
            { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr&) { ++errors; } },
            { std::string(ToasterNotification::SHOW_TOASTER), message },
            { std::string(ShowFrameNotication::NAME), message },
            { std::string(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR), [this](const ZR::MVC::NotificationPtr&) { ++mask; } },
            { std::string(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR), [this](const ZR::MVC::NotificationPtr&) { --mask; } } };
    }
};

class DevStoreRun : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        app.GetClock().SetFrameLength(0);
        InstallContentServices();
        server.SetServerTime(1767000000);
        // ZRPayment is one instance for the whole process, so what an earlier test bought or left
        // pending has to go before start-up sets up purchasing again.
        ZRPayment::ResetForTests();
        // Past the tutorial, where the store's toasts show.
        engine::PlayerPrefs::SetInt(DevLogin::SKIP_FTE_KEY, 1);
        // Listening begins before StartUp, so the searches for transaction ids and receipts cover
        // the lines of the login too.
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) { logged += m + "\n"; });
    }
    void TearDown() override
    {
        // The handler holds this fixture's pointer and must be gone before the fixture is.
        engine::Log::Remove(m_log);
        engine::PlayerPrefs::SetInt(DevLogin::SKIP_FTE_KEY, 0);
        FTECommand::SkipFTE = false;
        ZRGameVO::CurrentKid = ZRGameVO::kid;
        ClientFixture::TearDown();
    }
    // A failed ASSERT in here returns from LogIn only and the test goes on, which is why the tests
    // check Store() for null themselves.
    void LogIn()
    {
        StartUp();
        ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
        ASSERT_TRUE(Pump([] { return ZRPayment::Instance().isIAPInitialized(); })) << "the development store is set up";
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
    }
    // Null when the controller is some other store. The pointer is borrowed from ZRPayment, so it
    // is fetched anew at each use.
    DevStore* Store() { return dynamic_cast<DevStore*>(ZRPayment::Instance().controller.get()); }
    void Buy(const std::string& product, int32_t iap) { PaymentProxy::Instance()->BuyProductID(product, iap, nullptr); }
    // Bought and credited: the gold the pack gives (with its list's extra gold and the gold
    // among its rewards), the mask down, the store confirmed.
    void ExpectBought(const std::string& product, int32_t iap, int32_t packGold)
    {
        const int32_t gold = PlayerProxy::Instance()->playerVO->gold;
        const size_t before = watch->completed.size();
        ASSERT_NE(Store(), nullptr);
        // Compared with the count before the purchase, not with zero: after the CheckFails case
        // one paid purchase is still open, so the count is 1 before this purchase and must be 1
        // again after it.
        const size_t open = Store()->OpenTransactions();
        Buy(product, iap);
        ASSERT_TRUE(Pump([&] { return watch->completed.size() > before; })) << "no purchase of " << iap << " completed";
        EXPECT_EQ(watch->completed.back(), iap);
        // No frame runs between the completion being seen and these checks, so the gold, the mask
        // and the store's confirmation must all be in place by then.
        EXPECT_EQ(PlayerProxy::Instance()->playerVO->gold, gold + packGold);
        EXPECT_EQ(watch->mask, 0);
        EXPECT_EQ(Store()->OpenTransactions(), open) << "confirmed at the store";
    }

    std::shared_ptr<StoreWatch> watch = std::make_shared<StoreWatch>();
    std::string logged;
    int m_log { 0 };
};

}

TEST_F(DevStoreRun, TheBuiltInStoreKeyIsTheDevelopmentWorlds)
{
    // Without this check two empty keys would pass as equal.
    EXPECT_FALSE(testsupport::DevWorldStoreKey().empty());
    EXPECT_EQ(DevStore::ConfiguredKey(), testsupport::DevWorldStoreKey());
}

TEST_F(DevStoreRun, TheStartUpSellsTheWorldsTiersAndAPurchaseIsVerifiedAndCredited)
{
    LogIn();
    ASSERT_NE(Store(), nullptr) << "the development store stands in for the platform store";
    EXPECT_EQ(ZRPayment::Instance().localizedPriceString("com.brelvo.hlv.9.99"), "$9.99");
    ExpectBought("com.brelvo.hlv.4.99", 9001, 1000 + 100);
    ExpectBought("com.brelvo.hlv.9.99", 9006, 5000);
    EXPECT_EQ(watch->errors, 0);
    // The pattern wants digits in both places, so a device id such as dev-newcomer does not match
    // it.
    EXPECT_FALSE(std::regex_search(logged, std::regex("dev-[0-9]+-[0-9]+"))) << "a transaction id reached the log";
    EXPECT_EQ(logged.find("signature"), std::string::npos) << "a receipt reached the log";
}

// The world's other account buys for itself: its own gold goes up, and the configuration
// the check answers with is its own.
TEST_F(DevStoreRun, AnotherAccountsPurchaseCreditsThatAccount)
{
    // Set before LogIn, because the login decides whose account the purchase is credited to.
    Settings::SetTestMobileId("dev-newcomer");
    LogIn();
    ASSERT_EQ(PlayerProxy::Instance()->playerVO->id, 1901) << "logged in as the newcomer";
    ExpectBought("com.brelvo.hlv.4.99", 9001, 1000 + 100);
    EXPECT_EQ(PlayerProxy::Instance()->playerVO->id, 1901);
    EXPECT_EQ(logged.find("is not the own player's"), std::string::npos) << logged;
}

TEST_F(DevStoreRun, APackBoughtWithItemsRaisesTheCountsOfItsItemsByTheWorldsPush)
{
    LogIn();
    // The main scene's entrance, whose first staged call listens for the change pushes.
    app.GetClock().SetFrameLength(0.1);
    // Ten steps of 0.1 move the game clock on by one second.
    for (int frame = 0; frame < 10; ++frame)
        app.Step();
    app.GetClock().SetFrameLength(0);
    auto items = ItemProxy::Instance();
    ASSERT_NE(items, nullptr);
    struct Case {
        const char* product;
        int32_t iap;
        int32_t gold;
        std::map<int32_t, int32_t> given; // item id -> amount, from the pack's rewards
    };
    const Case cases[] = {
        { "com.brelvo.hlv.9.99", 9006, 5000, { { 10101, 3 }, { 10102, 1 }, { 12, 2 } } },
        { "com.brelvo.hlv.0.99", 9101, 500 + 50 + 100, { { 11, 3 }, { 12, 2 }, { 4001, 1 } } },
    };
    for (const auto& c : cases) {
        std::map<int32_t, int32_t> expected;
        // Read afresh for each pack, because item 12 is in both: from a count of n the first pack
        // must lead to n + 2, and the second to n + 4.
        for (const auto& [id, amount] : c.given)
            expected[id] = items->getPlayerItemCount(id) + amount;
        ExpectBought(c.product, c.iap, c.gold);
        const auto counts = [&] {
            std::map<int32_t, int32_t> now;
            for (const auto& [id, amount] : c.given)
                now[id] = items->getPlayerItemCount(id);
            return now;
        };
        // The items come in a push of their own, which may arrive after the completion, so the
        // counts are waited for while the gold is not.
        EXPECT_TRUE(Pump([&] { return counts() == expected; })) << c.iap << ": " << ::testing::PrintToString(counts());
    }
    EXPECT_EQ(watch->errors, 0);
}

namespace {

enum class Failure { Cancelled, Declined, AnotherKey, CheckFails };
struct FailureCase {
    const char* name;
    Failure failure;
    bool confirmed; // a definitive end: the store's own, or the server's refusal
};

class DevStoreFailure : public DevStoreRun, public ::testing::WithParamInterface<FailureCase> { };

}

TEST_P(DevStoreFailure, LowersTheMaskShowsOneMessageAndLeavesPurchasingUsable)
{
    const auto& c = GetParam();
    // The store has to be in place before start-up sets up purchasing; the other failures are
    // arranged after the login, on the store or the server.
    if (c.failure == Failure::AnotherKey)
        Purchasing::SetService(std::make_shared<DevStore>("not-the-worlds-key"));
    LogIn();
    ASSERT_NE(Store(), nullptr);
    // Nothing sets the sheet back before the last purchase of the test, which must succeed, so the
    // choice has to hold for one sheet only.
    if (c.failure == Failure::Cancelled)
        Store()->nextSheet = DevStore::Sheet::Cancel;
    if (c.failure == Failure::Declined)
        Store()->nextSheet = DevStore::Sheet::Decline;
    if (c.failure == Failure::CheckFails)
        server.SetError(13200, 500, "busy");
    Buy("com.brelvo.hlv.4.99", 9001);
    // The mask is also 0 before the purchase raises it, so the wait needs a message as well or it
    // could end at once.
    ASSERT_TRUE(Pump([&] { return watch->mask == 0 && watch->messages > 0; })) << "the mask stays up or nothing is said";
    int frames = 0;
    // Lets about a hundred more frames pass, so that a second message or a stray change of the
    // mask would show in the counts below.
    Pump([&] { return ++frames > 100; });
    EXPECT_EQ(watch->messages, 1) << ::testing::PrintToString(watch->said) << ", errors " << watch->errors;
    EXPECT_EQ(watch->mask, 0);
    EXPECT_TRUE(watch->completed.empty());
    // Only CheckFails leaves the transaction open and the product pending: the player has paid,
    // and the server has neither accepted nor refused the receipt.
    EXPECT_EQ(Store()->OpenTransactions(), c.confirmed ? 0u : 1u);
    EXPECT_EQ(ZRPayment::Instance().IsProductPending("com.brelvo.hlv.4.99"), !c.confirmed) << "a paid purchase is kept for the next start";
    server.ClearError(13200);
    if (c.failure == Failure::AnotherKey) {
        // Every receipt of this store is refused, each once, and each buy goes through.
        Buy("com.brelvo.hlv.4.99", 9001);
        // One message was counted above, so the second refusal makes it two. The case ends here,
        // since with this key no purchase can complete and ExpectBought would wait in vain.
        ASSERT_TRUE(Pump([&] { return watch->messages > 1; }));
        EXPECT_EQ(watch->mask, 0);
        return;
    }
    // Another product than the first, which is still pending after CheckFails.
    ExpectBought("com.brelvo.hlv.9.99", 9006, 5000);
}

// The last value of each case says whether the transaction ends closed. The names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DevStoreRun, DevStoreFailure,
    ::testing::Values(FailureCase { "Cancelled", Failure::Cancelled, true }, FailureCase { "Declined", Failure::Declined, true },
        FailureCase { "AnotherKey", Failure::AnotherKey, true }, FailureCase { "CheckFails", Failure::CheckFails, false }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
