// Purchases and VIP: the pack store on the world's offers and a pack's details, the random
// pack the world drew, the VIP dialog and the daily packs.
#include "tests/integration/Journey.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetAPI.h"
#include "game/purchase/IAPRandomItem.h"
#include "game/purchase/IAPRandomView.h"
#include "game/purchase/IAPRewardView.h"
#include "game/purchase/IAPView.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <any>
#include <string>

namespace {

class PurchaseJourneyTest : public Journey { };

TEST_F(PurchaseJourneyTest, TheStoreThePacksAndTheVipDialogShowTheWorldsOffers)
{
    Enter();

    // The store's offers as the HUD asks for them (a new player's start does not).
    bool offers = false;
    NetProxy::Instance()->OnIapList([&] { offers = true; }, {}, 0, 0);
    ASSERT_TRUE(Until([&] { return offers; })) << "the world's offers";

    // The pack store on the world's offers, then the details of its first pack.
    auto payment = PaymentProxy::Instance();
    ASSERT_NE(payment, nullptr);
    payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    std::shared_ptr<IAPView> packs;
    ASSERT_TRUE(Until([&] { return (packs = Shown<IAPView>(WindowID::PAYMENT_DIALOG)) && !packs->itemDataList.empty(); }))
        << "the store shows no page of the world's offers";
    packs->OnClickPaymentMore(std::any(packs->itemDataList.front().voList.front()));
    EXPECT_NE(WaitShown<IAPRewardView>(WindowID::IAPREWARDVIEW_DIALOG), nullptr);
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    // The random pack the world drew, from the HUD's dialog.
    auto net = NetProxy::Instance();
    ASSERT_NE(net, nullptr);
    const auto asked = Mark();
    net->OnIapRandomList();
    ASSERT_TRUE(Replied(NetAPI::SendAPI::IAP_RANDOM_LIST, asked));
    auto offer = Open<IAPRandomView>(WindowID::IAP_RANDOM_DIALOG, ContentID::IAP_RANDOM_CONTENT);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Until([&] { return offer->item.Get() && offer->item.Get()->iapVO; })) << "the dialog shows no drawn pack";
    CollectUntranslated();
    CloseAll();

    for (const auto& d : std::vector<Dialog> {
             { std::string(WindowID::VIPVIEW_DIALOG), std::string(ContentID::VIPVIEW_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
             { std::string(WindowID::DAILY_IAP_DIALOG), std::string(ContentID::DAILY_IAP_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) },
         })
        OpensAndShows(d);
}

}
