// The store bridge against a scripted store: the set-up, the three refusals, a purchase
// from the button to the confirmed transaction, failures, late deliveries matched to
// their pack, and the price texts.
#include "content/tables/ItemTables.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/Proxy.h"
#include "core/services/IToasterProxy.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "net/transport/ScreenIndicatorNotification.h"
#include "platform/facade/ZRPlatform.h"
#include "platform/purchase/IAPCompletedNotication.h"
#include "platform/purchase/IReceiptVerifier.h"
#include "platform/purchase/ZRPayment.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/ScriptedStore.h"
#include "tests/support/StorelessPlatForm.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Purchasing::PurchaseFailureReason;

// Everything the bridge reaches, in one journal.
struct Trail {
    // Toasts, Watch, Verifier and TrackingEdition all append to this one vector, so an expected
    // list checks the order between a toast, a mask, a receipt check and a notification as well as
    // their texts.
    Lines lines;
};

// Registers under IToasterProxy::NAME, so the code under test reaches it through the facade and
// each toast becomes a journal line of text, icon and delay.
class Toasts final : public ZR::MVC::Proxy, public IToasterProxy {
public:
    explicit Toasts(Trail& trail) : Proxy(IToasterProxy::NAME), m_trail(trail) { }
    void ShowToaster(const std::string& message, const std::string& icon, float delay) override
    {
        // std::to_string gives six decimals, so 2.0 arrives as "2.000000" and three characters
        // keep "2.0". A delay of ten or more would lose its decimal, as in "10.".
        m_trail.lines.push_back("toast " + message + " " + icon + " " + std::to_string(delay).substr(0, 3));
    }
    void ParseToaster(const std::string&, const boost::json::value&) override { }

private:
    Trail& m_trail;
};

// Listens to the notifications the bridge sends and writes each as one line. The fixture keeps its
// own pointer to it, so tests can also read the mask balance.
class Watch final : public ZR::MVC::Mediator {
public:
    explicit Watch(Trail& trail) : Mediator("StoreWatch"), m_trail(trail) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // One handler serves all five notifications. The text starts as the bare name, which is
        // all "iap_initialized" gets; a completed purchase appends its pack id, while a mask or
        // frame notification replaces the text altogether.
        auto plain = [this](const ZR::MVC::NotificationPtr& n) {
            std::string text(n->Name());
            if (auto done = std::dynamic_pointer_cast<IAPCompletedNotication>(n))
                text += " " + (done->iapGDS ? std::to_string(done->iapGDS->iap_id) : std::string("none"));
            if (auto s = std::dynamic_pointer_cast<ScreenIndicatorNotification>(n)) {
                // Shows minus hides: 0 means the mask is down, and a hide with no matching show
                // takes it below zero. Tests use that to catch a mask lowered twice.
                count += n->Name() == ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR ? 1 : -1;
                // The flags are folded into the text, so a plain "mask +" in an expected list also
                // proves that isCount is set and isNet is clear.
                text = std::string(n->Name() == ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR ? "mask +" : "mask -")
                    + (s->isCount && !s->isNet ? "" : " (uncounted)");
            }
            if (auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n)) {
                // The pointer form of any_cast yields null for another payload type instead of
                // throwing, so a frame that carries no alert is logged as "frame". An alignment
                // other than 2 adds a suffix and so breaks the comparison with the expected alert
                // line.
                auto vo = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&f->Data);
                text = vo && *vo ? "alert " + (*vo)->desc + " / " + (*vo)->title + " level " + std::to_string(static_cast<int>((*vo)->level))
                        + " flag " + std::to_string((*vo)->flag) + ((*vo)->alignment == 2 ? "" : " not centred")
                                 : "frame";
            }
            m_trail.lines.push_back(text);
        };
        return { { std::string(ScreenIndicatorNotification::SHOW_SCREEN_INDICATOR), plain },
            { std::string(ScreenIndicatorNotification::HIDE_SCREEN_INDICATOR), plain }, { std::string(IAPCompletedNotication::PURCHASE_COMPLETE), plain },
            { "iap_initialized", plain }, { std::string(ShowFrameNotication::NAME), plain } };
    }
    int count { 0 };

private:
    Trail& m_trail;
};

// The game server's receipt check, answered by the test.
class Verifier final : public IReceiptVerifier {
public:
    explicit Verifier(Trail& trail) : m_trail(trail) { }
    // One receipt check with its three possible answers. Nothing is called when the request comes
    // in; the test picks the answer and the moment, which is how late and missing answers are
    // played.
    struct Open {
        std::string receipt, transaction;
        int32_t iap_id;
        std::function<void(const IapGDS*)> verified;
        std::function<void(int32_t)> refused;
        std::function<void()> noticeOnly;
    };
    // Answered checks are not removed, so the size counts the requests since the last clear and a
    // retry shows as one more entry. A push may move the elements, so a reference to an Open must
    // not be held across the next request.
    std::vector<Open> open;
    void VerifyReceipt(const std::string& receipt_data, int32_t iap_id, const std::string& transaction_id, std::function<void(const IapGDS*)> verified,
        std::function<void(int32_t)> refused, std::function<void()> noticeOnly) override
    {
        m_trail.lines.push_back("verify " + std::to_string(iap_id) + " " + transaction_id);
        open.push_back({ receipt_data, transaction_id, iap_id, std::move(verified), std::move(refused), std::move(noticeOnly) });
    }

private:
    Trail& m_trail;
};

// Runs the bridge against the scripted store, with the facade, the services and the preferences
// around it put back after each test. Purchases go in through ZRPlatform, as the game's do, and
// come out as trail lines, store journal entries and saved preferences.
class StorePurchase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade is emptied before the proxies and the mediator are registered below; done
        // later, it would drop them and the trail would stay blank.
        testsupport::EmptyFacade();
        ZRPayment::ResetForTests();
        store->AddTiers();
        Purchasing::SetService(store);
        Service<IReceiptVerifier>::Install(verifier);
        ZRPlatform::Instance()->RegisterPlatform();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<Toasts>(trail));
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        facade.RegisterMediator(watch);
    }
    void TearDown() override
    {
        // These are process-wide and outlive the fixture. Verifier, Toasts, Watch and
        // TrackingEdition hold references to this fixture's trail, so none may stay installed for
        // the next test.
        Purchasing::SetService(nullptr);
        Service<IReceiptVerifier>::Install(nullptr);
        ZRPayment::ResetForTests();
        ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>());
        testsupport::EmptyFacade();
        engine::PlayerPrefs::DeleteAll();
    }
    void Ready()
    {
        // Brings the bridge to the initialised state, then clears both journals so that expected
        // lists start at the first purchase. Tests about what the set-up itself delivers make the
        // first two calls themselves, since the clearing would swallow those lines.
        ZRPlatform::Instance()->InitIAPForLogic();
        store->AnswerReady();
        trail.lines.clear();
        store->journal.clear();
    }
    void Buy(const std::string& product, int32_t iap) { ZRPlatform::Instance()->BuyProductID(product, iap, nullptr); }
    static IapGDS Row(int32_t id)
    {
        // Only the id is filled in, as it is the one field Watch prints.
        IapGDS row;
        row.iap_id = id;
        return row;
    }

    // Members are built in this order and destroyed in reverse. The trail must come before the
    // verifier and the watch, which keep a reference to it.
    CoreTempFolder folder;
    engine::Application app { engine::Clock::Mode::Manual };
    Trail trail;
    std::shared_ptr<testsupport::ScriptedStore> store = std::make_shared<testsupport::ScriptedStore>();
    std::shared_ptr<Verifier> verifier = std::make_shared<Verifier>(trail);
    std::shared_ptr<Watch> watch = std::make_shared<Watch>(trail);
    // Tests go on reading through this reference after ZRPayment::ResetForTests, so the reset has
    // to clear the singleton in place, not replace the object.
    ZRPayment& payment = ZRPayment::Instance();
};

}

TEST_F(StorePurchase, TheSetUpConfiguresTheSixTiersOnceAndStartsOneInitialisationAtATime)
{
    auto& p = *ZRPlatform::Instance();
    p.InitIAPForLogic();
    p.InitIAPForLogic();
    EXPECT_EQ(store->initStarts, 1) << "a second call while the first runs starts nothing";
    ASSERT_EQ(store->configured.size(), 6u);
    // Index 3 is the fourth of the six tiers, so the order of configuration is checked along with
    // the id.
    EXPECT_EQ(store->configured[3].id, "com.brelvo.hlv.19.99");
    EXPECT_EQ(store->configured[3].type, Purchasing::ProductType::Consumable);
    EXPECT_FALSE(p.isIAPInitialized());
    store->AnswerReady();
    EXPECT_TRUE(p.isIAPInitialized());
    EXPECT_FALSE(payment.isIAPiniting);
    // Two calls led to one start and so to one announcement; a second "iap_initialized" would
    // appear here.
    EXPECT_EQ(trail.lines, (Lines { "iap_initialized" }));
    // After a soft restart the set-up runs again and replaces the controller.
    p.InitIAPForLogic();
    // Only a running set-up blocks a new one, not a finished one. The store still holds six
    // products afterwards, so the repeat does not pile up duplicates.
    EXPECT_EQ(store->initStarts, 2);
    EXPECT_EQ(store->configured.size(), 6u);
}

TEST_F(StorePurchase, AFailedSetUpToastsItsReasonAfterTwoSecondsAndMayBeTriedAgain)
{
    auto& p = *ZRPlatform::Instance();
    p.InitIAPForLogic();
    store->AnswerFailed(Purchasing::InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(trail.lines, (Lines { "toast NoProductsAvailable common_tanhao 2.0" }));
    EXPECT_FALSE(p.isIAPInitialized());
    p.InitIAPForLogic();
    EXPECT_EQ(store->initStarts, 2);
}

TEST_F(StorePurchase, ADeviceWithoutAStoreFailsItsSetUpFallsBackOnPricesAndRefusesPurchases)
{
    // Takes out the scripted store that SetUp installed. The failure then comes back inside
    // InitIAPForLogic, with no answer for the test to give.
    Purchasing::SetService(nullptr);
    auto& p = *ZRPlatform::Instance();
    p.InitIAPForLogic();
    EXPECT_FALSE(p.isIAPInitialized());
    EXPECT_FALSE(payment.isIAPiniting) << "a store that answers at once leaves no set-up running";
    EXPECT_EQ(p.localizedPriceString("com.brelvo.hlv.9.99"), "$9.99");
    // With no store price, the number is read from the end of the id and raised by the percentage:
    // 9.99 * (1 + 1.0) = 19.98.
    EXPECT_EQ(p.originalPriceString("com.brelvo.hlv.9.99", 1.0f), "$19.98");
    Buy("com.brelvo.hlv.9.99", 9001);
    // The first line comes from the set-up and the second from the purchase. No "mask +" follows,
    // so this refusal comes before the mask is raised.
    EXPECT_EQ(trail.lines, (Lines { "toast PurchasingUnavailable common_tanhao 2.0",
                               "alert alert.notice.purchase.order_to_purchase / common.notice level 1 flag 2" }));
}

TEST_F(StorePurchase, TheThreeRefusalsComeInOrderAndChangeNothing)
{
    // Refused because the set-up has not run. Its alert is cleared by Ready and so is not in the
    // list below; what counts is that the same tier can be bought later, so the refusal left no
    // pending entry.
    Buy("com.brelvo.hlv.4.99", 9001);
    Ready();
    Buy("com.brelvo.hlv.1.99", 9001);
    // The two "not available" cases differ: 1.99 is unknown to the store, while 2.99 is known but
    // marked as not for sale by the last argument.
    store->AddProduct("com.brelvo.hlv.2.99", "$2.99", 2.99, "USD", "Off", false);
    Buy("com.brelvo.hlv.2.99", 9001);
    Buy("com.brelvo.hlv.4.99", 9001);
    // Pending purchases are keyed by product, not by pack, so 9002 is refused while 9001 waits on
    // the same tier, and the table keeps 9001.
    Buy("com.brelvo.hlv.4.99", 9002);
    EXPECT_EQ(trail.lines, (Lines { "alert alert.notice.purchase.not_available / common.notice level 1 flag 2",
                               "alert alert.notice.purchase.not_available / common.notice level 1 flag 2", "mask +",
                               "alert alert.notice.purchase.previous_not_completed / common.notice level 1 flag 2" }));
    EXPECT_EQ(store->journal, (Lines { "purchase com.brelvo.hlv.4.99" }));
    EXPECT_EQ(payment.pendingIapDic, (std::map<std::string, int32_t> { { "com.brelvo.hlv.4.99", 9001 } }));
    // Another tier may be bought meanwhile.
    Buy("com.brelvo.hlv.9.99", 9003);
    EXPECT_EQ(store->journal.back(), "purchase com.brelvo.hlv.9.99");
    // One mask for each of the two purchases under way; the four refusals raised none.
    EXPECT_EQ(watch->count, 2);
}

TEST_F(StorePurchase, AVerifiedPurchaseIsTrackedConfirmedForgottenAndAnnounced)
{
    Ready();
    Buy("com.brelvo.hlv.4.99", 9001);
    // The pack is saved as soon as the purchase starts, before the store answers. The delivery
    // names only the product, so after a restart this preference is what ties it to its pack.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("com.brelvo.hlv.4.99"), 9001);
    // Pending tells the store to keep the transaction open until it is confirmed. Were it closed
    // here, a crash before the server's verdict would lose a paid purchase.
    EXPECT_EQ(store->Deliver(), Purchasing::PurchaseProcessingResult::Pending);
    ASSERT_EQ(verifier->open.size(), 1u);
    EXPECT_EQ(verifier->open[0].receipt, testsupport::StoreReceipt(store->key, "com.brelvo.hlv.4.99", "T1"));
    EXPECT_EQ(store->open.size(), 1u) << "open until confirmed";
    const IapGDS row = Row(9001);
    verifier->open[0].verified(&row);
    // The mask goes down before the announcement, so listeners to PURCHASE_COMPLETE run with the
    // screen already free.
    EXPECT_EQ(trail.lines, (Lines { "mask +", "verify 9001 T1", "mask -", "PURCHASE_COMPLETE 9001" }));
    EXPECT_EQ(store->journal, (Lines { "purchase com.brelvo.hlv.4.99", "confirm com.brelvo.hlv.4.99 T1" }));
    EXPECT_TRUE(store->open.empty());
    EXPECT_TRUE(payment.pendingIapDic.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.4.99"));
    EXPECT_EQ(watch->count, 0);
}

TEST_F(StorePurchase, AReplyWithoutAPackCompletesWithoutAnnouncing)
{
    Ready();
    Buy("com.brelvo.hlv.4.99", 9001);
    store->Deliver();
    // Confirmed as usual, but with no row there is nothing to announce. A notification sent with a
    // null pack would show up as "PURCHASE_COMPLETE none".
    verifier->open[0].verified(nullptr);
    EXPECT_EQ(trail.lines, (Lines { "mask +", "verify 9001 T1", "mask -" }));
    EXPECT_TRUE(store->open.empty());
}

TEST_F(StorePurchase, ARefusedReceiptIsStillConfirmedAndTheTierMayBeBoughtAgainAtOnce)
{
    Ready();
    Buy("com.brelvo.hlv.4.99", 9001);
    store->Deliver();
    // This refusal closes the transaction and drops the preference just as a success does; only
    // the announcement is left out. The purchase below then gets past the pending check.
    verifier->open[0].refused(1302);
    EXPECT_EQ(trail.lines, (Lines { "mask +", "verify 9001 T1", "mask -" }));
    EXPECT_TRUE(store->open.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.4.99"));
    Buy("com.brelvo.hlv.4.99", 9001);
    EXPECT_EQ(store->journal.back(), "purchase com.brelvo.hlv.4.99");
}

TEST_F(StorePurchase, OnlyTheFinalRefusalsConfirmAnyOtherErrorLeavesThePaidPurchasePendingForItsRetry)
{
    struct Case {
        int32_t error_no;
        bool confirmed;
    };
    const Case cases[] = { { IPayment::INVALID_RECEIPT, true }, { IPayment::USED_RECEIPT, true }, { IPayment::WRONG_PACK, true }, { 500, false },
        { 0, false }, { -1, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error_no);
        // SetUp runs once for the whole test, so each case rebuilds the state by hand. The new
        // store must be installed before Ready starts the set-up, and the verifier is emptied so
        // that open[0] is this case's check.
        ZRPayment::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        store = std::make_shared<testsupport::ScriptedStore>();
        store->AddTiers();
        Purchasing::SetService(store);
        verifier->open.clear();
        Ready();
        Buy("com.brelvo.hlv.4.99", 9001);
        store->Deliver();
        verifier->open[0].refused(c.error_no);
        EXPECT_EQ(trail.lines, (Lines { "mask +", "verify 9001 T1", "mask -" })) << "the mask goes down once either way";
        // The store's transaction, the pending entry and the preference go together or stay
        // together. Confirming without a final verdict would close a purchase the player has paid
        // for but not received.
        EXPECT_EQ(store->open.empty(), c.confirmed);
        EXPECT_EQ(payment.IsProductPending("com.brelvo.hlv.4.99"), !c.confirmed);
        EXPECT_EQ(engine::PlayerPrefs::HasKey("com.brelvo.hlv.4.99"), !c.confirmed);
    }
    // The store delivers the open one again at the next start, and it is credited to its
    // pack; the mask, already down, stays down.
    ZRPayment::ResetForTests();
    // The last case, -1, left a transaction open in the store and 9001 in the preferences. The
    // reset has dropped the memory tables, so the pack can only come from the preference.
    verifier->open.clear();
    trail.lines.clear();
    ZRPlatform::Instance()->InitIAPForLogic();
    store->AnswerReady();
    EXPECT_EQ(trail.lines, (Lines { "iap_initialized", "verify 9001 T1" }));
    const IapGDS row = Row(9001);
    verifier->open[0].verified(&row);
    EXPECT_EQ(trail.lines.back(), "PURCHASE_COMPLETE 9001");
    EXPECT_TRUE(store->open.empty());
    // The redelivery raised no mask, so lowering one for it would leave -1 here.
    EXPECT_EQ(watch->count, 0);
}

// A check without a verdict (an error that is not final, only a notice, no answer) is asked
// again after 1, 2 and 4 s of the frame clock; a fourth miss fails the purchase, told: the
// tier is free again, the paid transaction stays open for the store's next delivery.
TEST_F(StorePurchase, ACheckWithoutAVerdictIsAskedAgainAfterGrowingWaitsThenFailsAndFreesItsTier)
{
    struct Case {
        const char* what;
        // Each way of missing a verdict is passed in as a function, so both run through the same
        // waits and the same final failure.
        std::function<void(Verifier::Open&)> miss;
    };
    const Case cases[] = {
        { "an error that is not final", [](Verifier::Open& o) { o.refused(500); } },
        { "only a notice, or no answer", [](Verifier::Open& o) { o.noticeOnly(); } },
    };
    // Like SetUp for the payment side only; the facade, the trail and the watch stay, so the mask
    // count carries over between cases.
    const auto fresh = [&] {
        ZRPayment::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        store = std::make_shared<testsupport::ScriptedStore>();
        store->AddTiers();
        Purchasing::SetService(store);
        verifier->open.clear();
        Ready();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Taken as a baseline because the first case ends with a new purchase still in flight and
        // its mask up.
        const int masks = watch->count;
        Buy("com.brelvo.hlv.4.99", 9001);
        store->Deliver();
        // Sets the length of the next frame and runs it, so the waits pass on the manual clock
        // without real time going by.
        const auto frame = [&](double seconds) {
            app.GetClock().SetFrameLength(seconds);
            app.Step();
        };
        for (const double wait : { 1.0, 2.0, 4.0 }) {
            SCOPED_TRACE(wait);
            const size_t asked = verifier->open.size();
            c.miss(verifier->open.back());
            EXPECT_TRUE(payment.IsProductPending("com.brelvo.hlv.4.99")) << "still under way";
            // A frame of no length adds nothing to the wait. The next two make up exactly the
            // whole: for 2.0 they are 1.9, when nothing may be asked yet, and 0.1, when the retry
            // is due.
            frame(0);
            frame(wait - 0.1);
            EXPECT_EQ(verifier->open.size(), asked) << "not before the wait";
            frame(0.1);
            ASSERT_EQ(verifier->open.size(), asked + 1) << "asked again once the wait is over";
            EXPECT_EQ(verifier->open.back().transaction, "T1");
            EXPECT_EQ(verifier->open.back().iap_id, 9001);
        }
        // Cleared so that the list below holds only what the fourth miss causes. The mask went
        // down at the first miss, so no "mask -" is expected among it.
        trail.lines.clear();
        c.miss(verifier->open.back());
        // Longer than the waits before it, so a further retry on the same pattern, 8 s, would have
        // shown. The total of 4 is the first check plus three retries.
        frame(10);
        EXPECT_EQ(verifier->open.size(), 4u) << "three retries, no more";
        EXPECT_EQ(trail.lines, (Lines { "toast toaster.purchase.unconfirmed common_tanhao 0.0" }));
        // Here memory and storage part on purpose: the pending entry goes, so the tier can be
        // bought, while the open transaction and the preference stay for the redelivery.
        EXPECT_FALSE(payment.IsProductPending("com.brelvo.hlv.4.99"));
        EXPECT_EQ(store->open.size(), 1u) << "paid and never refused: not confirmed";
        EXPECT_EQ(engine::PlayerPrefs::GetInt("com.brelvo.hlv.4.99"), 9001) << "its pack known to the next delivery";
        EXPECT_EQ(watch->count, masks) << "the mask is down";
        trail.lines.clear();
        Buy("com.brelvo.hlv.4.99", 9001);
        EXPECT_EQ(store->journal.back(), "purchase com.brelvo.hlv.4.99") << "the tier is not blocked";
    }
    // A check answered while its retry waits asks nothing more.
    fresh();
    Buy("com.brelvo.hlv.9.99", 9003);
    store->Deliver("com.brelvo.hlv.9.99");
    // Starts the one-second wait for a retry; the verdict then arrives through the first check's
    // own callback. The 2 s frame runs past the wait, and the count of 1 shows the retry was
    // called off.
    verifier->open[0].noticeOnly();
    const IapGDS row = Row(9003);
    verifier->open[0].verified(&row);
    app.GetClock().SetFrameLength(2);
    app.Step();
    EXPECT_EQ(verifier->open.size(), 1u);
}

TEST_F(StorePurchase, AFailedPurchasesPackIsKeptWithThePreferencesSoADeliveryAfterARestartFindsIt)
{
    Ready();
    Buy("com.brelvo.hlv.9.99", 9005);
    store->Fail(PurchaseFailureReason::PaymentDeclined);
    // The failed purchase's pack moves to a key of its own with a prefix, so the tier counts as
    // free while a late delivery can still be matched.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(IPayment::FAILED_KEY_PREFIX) + "com.brelvo.hlv.9.99"), 9005);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.9.99")) << "the pending entry's key goes as before";
    // The app ends; the store delivers the purchase after all at the next run.
    ZRPayment::ResetForTests();
    ZRPlatform::Instance()->InitIAPForLogic();
    store->AnswerReady();
    trail.lines.clear();
    store->Deliver("com.brelvo.hlv.9.99");
    EXPECT_EQ(trail.lines, (Lines { "verify 9005 T1" })) << "its own pack, not the tier's default 94000003";
    const IapGDS row = Row(9005);
    verifier->open[0].verified(&row);
    // Both the key and the table entry go once the pack is credited; left behind, they could tie a
    // later delivery of this tier to the old pack.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(IPayment::FAILED_KEY_PREFIX) + "com.brelvo.hlv.9.99")) << "forgotten once credited";
    EXPECT_TRUE(payment.pengingIapDic2FixSCA.empty());
}

TEST_F(StorePurchase, ANoticeOnlyAnswerLowersTheMaskOnceAndLeavesThePurchasePending)
{
    Ready();
    Buy("com.brelvo.hlv.4.99", 9001);
    store->Deliver();
    verifier->open[0].noticeOnly();
    EXPECT_EQ(trail.lines, (Lines { "mask +", "verify 9001 T1", "mask -" }));
    EXPECT_EQ(watch->count, 0);
    EXPECT_EQ(store->open.size(), 1u);
    EXPECT_TRUE(payment.IsProductPending("com.brelvo.hlv.4.99"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("com.brelvo.hlv.4.99"), 9001);
    trail.lines.clear();
    // No frame is stepped in this test, so the retry is still waiting and the purchase still
    // counts as under way. The tier comes free only when the retries run out or a verdict arrives.
    Buy("com.brelvo.hlv.4.99", 9001);
    EXPECT_EQ(trail.lines, (Lines { "alert alert.notice.purchase.previous_not_completed / common.notice level 1 flag 2" }));
}

TEST_F(StorePurchase, AStoreFailureToastsForgetsThePendingEntryAndALateDeliveryFindsItsPack)
{
    Ready();
    Buy("com.brelvo.hlv.9.99", 9005);
    store->Fail(PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(trail.lines, (Lines { "mask +", "toast Purchase Tier 9.99 Failed. PurchaseFailureReason: UserCancelled common_tanhao 0.0", "mask -" }));
    EXPECT_TRUE(payment.pendingIapDic.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.9.99"));
    // The entry moves from the pending table to this one, which does not block a new purchase but
    // still gives a late delivery its pack, here 9005.
    EXPECT_EQ(payment.pengingIapDic2FixSCA.at("com.brelvo.hlv.9.99"), 9005);
    trail.lines.clear();
    store->Deliver("com.brelvo.hlv.9.99");
    // The failure had already lowered the mask, so the late delivery goes straight to its check
    // without touching it.
    EXPECT_EQ(trail.lines, (Lines { "verify 9005 T1" }));
    // A failure without a product only lowers the mask.
    trail.lines.clear();
    // The false leaves out the product. There is then no pending entry to forget and nothing to
    // name in a toast, but the mask must still come down.
    store->Fail(PurchaseFailureReason::Unknown, false);
    EXPECT_EQ(trail.lines, (Lines { "mask -" }));
}

TEST_F(StorePurchase, ADeliveryNamedNowhereTakesTheTiersDefaultPackOrNone)
{
    Ready();
    struct Case {
        const char* product;
        int32_t iap;
    };
    const Case cases[] = { { "com.brelvo.hlv.0.99", 94000001 }, { "com.brelvo.hlv.19.99", 94000004 }, { "com.brelvo.hlv.99.99", 94000006 } };
    for (const auto& c : cases) {
        trail.lines.clear();
        // Nothing was bought, so neither the tables nor the preferences know the product, and the
        // lookup falls through to the tier's default.
        store->Deliver(c.product);
        ASSERT_EQ(trail.lines.size(), 1u);
        // "verify " is 7 characters and the pack id 8, so 15 cover both. The transaction id after
        // them changes with each delivery and is cut off.
        EXPECT_EQ(trail.lines[0].substr(0, 15), "verify " + std::to_string(c.iap)) << c.product;
    }
    // A price that is no tier gives 0, not the pack of a neighbouring tier.
    EXPECT_EQ(payment.GetIAPIDefault("com.brelvo.hlv.7.99"), 0);
    EXPECT_EQ(payment.GetIAPIDefault(""), 0);
}

TEST_F(StorePurchase, ARelaunchAndASoftRestartMatchTheDeliveryThroughThePreference)
{
    Ready();
    Buy("com.brelvo.hlv.49.99", 9007);
    // The soft restart: only the memory table goes.
    ZRPlatform::Instance()->ClearPendingIapDic();
    EXPECT_TRUE(payment.pendingIapDic.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("com.brelvo.hlv.49.99"), 9007);
    store->Deliver();
    EXPECT_EQ(verifier->open.back().iap_id, 9007);
    // The app closes before the answer; the next run's set-up delivers the open one again.
    ZRPayment::ResetForTests();
    verifier->open.clear();
    trail.lines.clear();
    ZRPlatform::Instance()->InitIAPForLogic();
    store->AnswerReady();
    EXPECT_EQ(trail.lines, (Lines { "iap_initialized", "verify 9007 T1" }));
    const IapGDS row = Row(9007);
    verifier->open[0].verified(&row);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.brelvo.hlv.49.99"));
    EXPECT_TRUE(store->open.empty());
}

TEST_F(StorePurchase, PricesComeFromTheStoreOnceItKnowsTheProductElseFromTheId)
{
    auto& p = *ZRPlatform::Instance();
    struct Case {
        const char* product;
        // A share added on top of the price: 1.0 doubles it, 0.0 leaves it as it is.
        float percent;
        const char* localized;
        const char* original;
    };
    // Before the set-up the text after the id's prefix is shown as it stands, number or not. The
    // original price needs a number: "tier" is none and 1e40 is beyond a float's range of about
    // 3.4e38, so both give $0.00.
    const Case before[] = {
        { "com.brelvo.hlv.9.99", 1.0f, "$9.99", "$19.98" },
        { "com.brelvo.hlv.0.99", 0.0f, "$0.99", "$0.99" },
        { "com.brelvo.hlv.tier", 1.0f, "$tier", "$0.00" },
        { "com.brelvo.hlv.1e40", 1.0f, "$1e40", "$0.00" },
    };
    for (const auto& c : before) {
        EXPECT_EQ(p.localizedPriceString(c.product), c.localized) << c.product;
        EXPECT_EQ(p.originalPriceString(c.product, c.percent), c.original) << c.product;
    }
    store->AddProduct("com.brelvo.hlv.4.99", "4,99 €", 4.99, "EUR", "Tier");
    store->AddProduct("com.brelvo.hlv.9.99", "9.99 XX", 9.99, "XXX", "Tier");
    Ready();
    EXPECT_EQ(p.localizedPriceString("com.brelvo.hlv.4.99"), "4,99 €");
    // The current price is the store's own text, but the original is worked out from the numeric
    // price, 4.99 * 2 = 9.98, and the currency's symbol. That is why it has a point and a leading
    // sign where the store's text has a comma and a trailing one.
    EXPECT_EQ(p.originalPriceString("com.brelvo.hlv.4.99", 1.0f), "€9.98");
    EXPECT_EQ(p.originalPriceString("com.brelvo.hlv.9.99", 0.0f), "9.99") << "an unknown currency has no symbol";
}

TEST_F(StorePurchase, AnAppleStoreGetsTheDeferredListenerWhichOnlyLogs)
{
    // Has to be set before Ready, since the listener is attached during the set-up.
    store->apple = true;
    Ready();
    Buy("com.brelvo.hlv.4.99", 9001);
    store->Defer();
    // A deferred purchase is neither delivered nor failed, so its mask stays up and its entry
    // stays pending until one of the two comes.
    EXPECT_EQ(trail.lines, (Lines { "mask +" }));
    EXPECT_TRUE(payment.IsProductPending("com.brelvo.hlv.4.99"));
}

namespace {

// An edition that hands the store slots to the bridge and records the purchase report.
class TrackingEdition final : public testsupport::StorelessPlatForm {
public:
    explicit TrackingEdition(Trail& trail) : m_trail(trail) { }
    void IInitIAPForLogic() override { ZRPayment::Instance().InitIAPForLogic(); }
    void IBuyProductID(const std::string& id, int32_t iap, const std::shared_ptr<ZRClient::IapVO>& vo) override
    {
        ZRPayment::Instance().BuyProductID(id, iap, vo);
    }
    bool IisIAPInitialized() override { return ZRPayment::Instance().isIAPInitialized(); }
    // The id passes unchanged, so the products the bridge asks for carry the same names as those
    // in the scripted store.
    std::string IGetProductID(const std::string& id) override { return id; }
    void ITrackPurchaseEvent(const std::string& contentID, const std::string& contentType, const std::string& revenue, const std::string& currency) override
    {
        m_trail.lines.push_back("track " + contentID + " " + contentType + " " + revenue + " " + currency);
    }

private:
    Trail& m_trail;
};

}

TEST_F(StorePurchase, AVerifiedPurchaseIsReportedWithItsProductKindPriceAndCurrency)
{
    // Replaces the platform from SetUp, and must do so before Ready, whose set-up call goes
    // through whichever platform is registered.
    ZRPlatform::Instance()->RegisterPlatform(std::make_shared<TrackingEdition>(trail));
    Ready();
    Buy("com.brelvo.hlv.19.99", 9004);
    store->Deliver();
    const IapGDS row = Row(9004);
    verifier->open[0].verified(&row);
    // The report is sent on the verdict, before the mask goes down and the pack is announced.
    // Revenue is the bare number, with the currency code passed separately.
    EXPECT_EQ(trail.lines, (Lines { "mask +", "verify 9004 T1", "track com.brelvo.hlv.19.99 Consumable 19.99 USD", "mask -", "PURCHASE_COMPLETE 9004" }));
}
