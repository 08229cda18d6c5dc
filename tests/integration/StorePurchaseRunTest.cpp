// A purchase from the button to the reward against the devserver: the scripted store
// delivers a receipt signed with the world's store key, the world checks it (13200), the
// client applies the answer and confirms the transaction; a bad receipt and a notice-only
// answer; and neither receipt nor transaction id in the client's log.
#include "tests/integration/ClientFixture.h"
#include "app/startup/StartUp.h"
#include "content/ContentServices.h"
#include "core/mvc/Mediator.h"
#include "engine/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "platform/purchase/ZRPayment.h"
#include "tests/support/ScriptedStore.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Listens on the client's own notifications, so the tests see a purchase as the screens would:
// packs announced, network errors, and the screen mask going up and down.
class PurchaseWatch final : public ZR::MVC::Mediator {
public:
    PurchaseWatch() : Mediator("PurchaseWatch") { }
    std::vector<int32_t> completed;
    // The mask is a balance: each show adds one and each hide takes one away. 0 means both came
    // equally often, and a mask lowered twice would show as -1.
    int errors { 0 }, mask { 0 };
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { std::string(IAPCompletedNotication::PURCHASE_COMPLETE),
                     [this](const ZR::MVC::NotificationPtr& n) {
                         auto done = std::dynamic_pointer_cast<IAPCompletedNotication>(n);
                         // A notification of another type or without a pack is recorded as 0, so
                         // the comparison with the expected pack id fails instead of the handler
                         // reading a null pointer.
                         completed.push_back(done && done->iapGDS ? done->iapGDS->iap_id : 0);
                     } },
            { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr&) { ++errors; } },
            { std::string(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR), [this](const ZR::MVC::NotificationPtr&) { ++mask; } },
            { std::string(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR), [this](const ZR::MVC::NotificationPtr&) { --mask; } } };
    }
};

// Runs the whole client with a scripted store in place of the platform's. A test logs in, buys
// through Buy, pumps until the world's answer has arrived, then compares the store's open
// transactions, the client's pending record and the watch's counts.
class StorePurchaseRun : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        NetAPI::URL_WS = "ws://";
        NetAPI::LINE_SERVER = server.WebSocketUrl();
        app.GetClock().SetFrameLength(0);
        InstallContentServices();
        server.SetServerTime(1767000000);
        ZRPayment::ResetForTests();
        store->AddTiers();
        // The store signs with the key the world checks against; a test that wants a refusal
        // replaces it after the login.
        store->key = testsupport::DevWorldStoreKey();
        // A prefix that occurs nowhere else lets one search of the log find any transaction id of
        // this store.
        store->transactionPrefix = "txn-not-for-logs-";
        Purchasing::SetService(store);
        m_log = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType) { logged += m + "\n"; });
    }
    void TearDown() override
    {
        // The listener writes into this fixture's string, so it has to go before the fixture does.
        engine::Log::Remove(m_log);
        Purchasing::SetService(nullptr);
        ZRPayment::ResetForTests();
        ZRGameVO::CurrentKid = ZRGameVO::kid;
        ClientFixture::TearDown();
    }
    void LogIn()
    {
        StartUp();
        ASSERT_TRUE(Pump([] { return Settings::InitDone && ::StartUp::instance == nullptr; })) << "in the main scene";
        ASSERT_EQ(store->initStarts, 1) << "the start-up sets the store up";
        store->AnswerReady();
        // Registered only now, so the masks and errors of the start-up are not counted and the
        // balance begins at 0.
        ZR::MVC::Facade::Instance().RegisterMediator(watch);
    }
    // The product and the pack id are passed separately, so a test can pair a product with a pack
    // it does not belong to.
    void Buy(const std::string& product, int32_t iap)
    {
        PaymentProxy::Instance()->BuyProductID(product, iap, nullptr);
        ASSERT_EQ(store->journal.back(), "purchase " + product);
        store->Deliver();
    }
    void ExpectNoSecretLogged() const
    {
        // This covers only transactions still open. A confirmed one has left the list, and the
        // search for the prefix below finds it instead.
        for (const auto& p : store->open)
            EXPECT_EQ(logged.find(p->transactionID), std::string::npos);
        EXPECT_EQ(logged.find("txn-not-for-logs-"), std::string::npos) << "a transaction id reached the log";
        EXPECT_EQ(logged.find("\"signature"), std::string::npos) << "a receipt reached the log";
        // The same field with its closing quote escaped, as it looks when the receipt's JSON is
        // carried as a string inside other JSON.
        EXPECT_EQ(logged.find("signature\\\""), std::string::npos) << "a receipt reached the log";
    }

    std::shared_ptr<testsupport::ScriptedStore> store = std::make_shared<testsupport::ScriptedStore>();
    std::shared_ptr<PurchaseWatch> watch = std::make_shared<PurchaseWatch>();
    std::string logged;
    int m_log { 0 };
};

}

TEST_F(StorePurchaseRun, AVerifiedPurchaseAddsThePacksGoldConfirmsTheStoreAndAnnouncesThePack)
{
    LogIn();
    // Read after the login, so the expected total rests on the player as the world sent it: a
    // player with 500 would end at 1600.
    const int32_t gold = PlayerProxy::Instance()->playerVO->gold;
    Buy("com.brelvo.hlv.4.99", 9001);
    ASSERT_TRUE(Pump([&] { return !watch->completed.empty(); }));
    EXPECT_EQ(watch->completed, (std::vector<int32_t> { 9001 }));
    EXPECT_EQ(PlayerProxy::Instance()->playerVO->gold, gold + 1000 + 100) << "the pack's gold and its list's extra gold";
    EXPECT_TRUE(store->open.empty()) << "confirmed at the store";
    // The product id is the key under which the pack id is kept while a purchase is pending; a
    // credited one leaves no such entry.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.4.99"));
    EXPECT_EQ(watch->mask, 0);
    EXPECT_EQ(watch->errors, 0);
    ExpectNoSecretLogged();
}

TEST_F(StorePurchaseRun, ABadReceiptIsCompletedShowsTheServersErrorAndAnnouncesNothing)
{
    LogIn();
    store->key = "not-the-worlds-key";
    Buy("com.brelvo.hlv.4.99", 9001);
    ASSERT_TRUE(Pump([&] { return watch->errors > 0; }));
    EXPECT_TRUE(store->open.empty()) << "a refusal still confirms the transaction";
    EXPECT_TRUE(watch->completed.empty());
    EXPECT_EQ(watch->mask, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.4.99"));
    // A receipt for another pack's tier is refused the same way.
    store->key = testsupport::DevWorldStoreKey();
    // The signature is good this time, but the product is not the tier of pack 9001.
    Buy("com.brelvo.hlv.9.99", 9001);
    // The first refusal already counted one error, so the second is awaited as more than one.
    ASSERT_TRUE(Pump([&] { return watch->errors > 1; }));
    EXPECT_TRUE(watch->completed.empty());
    EXPECT_EQ(watch->mask, 0);
    EXPECT_TRUE(store->open.empty()) << "a receipt for another pack is refused for good: confirmed, and the tier free again";
    EXPECT_FALSE(ZRPayment::Instance().IsProductPending("com.brelvo.hlv.9.99"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.9.99"));
    ExpectNoSecretLogged();
}

TEST_F(StorePurchaseRun, ANoticeOnlyAnswerLowersTheMaskAndLeavesThePurchasePending)
{
    LogIn();
    server.SetNotice(13200, R"({"id":"toaster.purchase.delayed","type":1,"args":{}})");
    Buy("com.brelvo.hlv.4.99", 9001);
    ASSERT_TRUE(Pump([&] { return watch->mask == 0; }));
    EXPECT_TRUE(watch->completed.empty());
    EXPECT_EQ(store->open.size(), 1u) << "open at the store";
    EXPECT_TRUE(ZRPayment::Instance().IsProductPending("com.brelvo.hlv.4.99"));
    // The stored pack id ties the product to what was bought, so the entry has to stay as long as
    // the transaction is open.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("com.brelvo.hlv.4.99"), 9001);
    ExpectNoSecretLogged();
}

TEST_F(StorePurchaseRun, AFailedCheckLowersTheMaskOnceKeepsThePaidPurchaseAndTheNextStartCreditsIt)
{
    LogIn();
    server.SetError(13200, 500, "busy");
    Buy("com.brelvo.hlv.4.99", 9001);
    ASSERT_TRUE(Pump([&] { return watch->errors > 0; }));
    EXPECT_EQ(watch->mask, 0);
    EXPECT_EQ(store->open.size(), 1u) << "not confirmed at the store";
    EXPECT_TRUE(ZRPayment::Instance().IsProductPending("com.brelvo.hlv.4.99"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("com.brelvo.hlv.4.99"), 9001);
    // The next start: the store delivers the open transaction again, and it is credited.
    server.ClearError(13200);
    // Takes the place of a restart within the same process: the client's pending list is emptied,
    // while the transaction stays open at the store.
    ZRPayment::Instance().ClearPendingIapDic();
    // Read again after the failed check, so the rise below belongs to the second delivery alone.
    const int32_t gold = PlayerProxy::Instance()->playerVO->gold;
    // The same call as in LogIn, but now a transaction is open, so the pack is credited without
    // another Buy.
    store->AnswerReady();
    ASSERT_TRUE(Pump([&] { return !watch->completed.empty(); }));
    EXPECT_EQ(watch->completed, (std::vector<int32_t> { 9001 }));
    EXPECT_EQ(PlayerProxy::Instance()->playerVO->gold, gold + 1000 + 100);
    EXPECT_TRUE(store->open.empty());
    EXPECT_EQ(watch->mask, 0) << "lowered once only";
    ExpectNoSecretLogged();
}

TEST_F(StorePurchaseRun, ACheckWithoutAnAnswerTimesOutAfterThirtySecondsOfFramesAndStaysPending)
{
    LogIn();
    server.DropReplies(13200);
    Buy("com.brelvo.hlv.4.99", 9001);
    // Waits until the server holds the request, so the time measured below starts with the check
    // already under way.
    ASSERT_TRUE(Pump([&] {
        const auto got = server.ReceivedPackets();
        return std::any_of(got.begin(), got.end(), [](const devserver::Received& r) { return r.cmd == 13200; });
    }));
    EXPECT_EQ(watch->mask, 1);
    // From here a frame counts a quarter of a second, so the thirty seconds pass in about 120
    // frames rather than in real time.
    app.GetClock().SetFrameLength(0.25);
    const float asked = engine::Time::TimeSinceStart();
    ASSERT_TRUE(Pump([&] { return watch->mask == 0; })) << "the mask stays up";
    // The margin of 0.3 is a little more than one frame of 0.25, since the timeout can only be
    // noticed on a frame.
    EXPECT_GE(engine::Time::TimeSinceStart() - asked, 30.0f - 0.3f);
    EXPECT_LE(engine::Time::TimeSinceStart() - asked, 30.0f + 0.3f);
    EXPECT_TRUE(watch->completed.empty());
    EXPECT_EQ(store->open.size(), 1u);
    EXPECT_TRUE(ZRPayment::Instance().IsProductPending("com.brelvo.hlv.4.99"));
    app.GetClock().SetFrameLength(0);
    int frames = 0;
    // The result is not needed: the extra rounds only give a second lowering the chance to show as
    // -1.
    Pump([&] { return ++frames > 50; });
    EXPECT_EQ(watch->mask, 0) << "lowered once";
}
