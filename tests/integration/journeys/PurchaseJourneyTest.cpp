// Purchases and VIP: the pack store on the world's offers and a pack's details, the random
// pack the world drew, the VIP dialog and the daily packs.
#include "tests/integration/Journey.h"
#include "app/startup/DevLogin.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/RightButtonList.h"
#include "game/hud/ZRGold.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/quest/FTECommand.h"
#include "ui/screen/ZRScreen.h"
#include "net/transport/NetAPI.h"
#include "game/purchase/IAPRandomItem.h"
#include "game/purchase/IAPRandomView.h"
#include "game/purchase/IAPRewardView.h"
#include "game/purchase/IAPView.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <any>
#include <map>
#include <string>

namespace {

class PurchaseJourneyTest : public Journey {
protected:
    static std::string Picture(const engine::Weak<engine::UITexture>& texture)
    {
        auto t = texture.Get();
        return t && t->MainTexture() ? t->MainTexture()->Name() : std::string();
    }
    // The HUD's offer button of the label, tapped where it is drawn: the dialog the start
    // opened (the seven-day login) closed first, a small tutorial that began while the city
    // idled ended as a finished one (this journey is the offers'), and the button back on
    // the HUD.
    void TapOffer(const engine::Weak<engine::UILabel>& label)
    {
        CloseAll();
        EndFirstTimeTutorial();
        auto shown = label.Get();
        ASSERT_TRUE(shown && shown->Object()) << "the offer button";
        ASSERT_TRUE(Until([&] { return shown->Object()->ActiveInHierarchy(); })) << "the offer button is not shown";
        Click(shown->Object()->Find("btn").get());
    }
    static bool Masked()
    {
        auto screen = ZRScreen::Instance();
        return screen && screen->isShowFullIndicator();
    }
    static std::shared_ptr<Chrome> Hud()
    {
        auto game = MainGame::Instance();
        return game ? game->chrome.Get() : nullptr;
    }
    // The HUD's mark of new items on the bag button.
    static bool BagMarked()
    {
        auto chrome = Hud();
        auto region = chrome ? chrome->bottomRight.Get() : nullptr;
        auto mark = region ? region->itemTipIco.Get() : nullptr;
        return mark && mark->Object() && mark->Object()->ActiveSelf();
    }
    // The bag looked at: no item is new.
    static void SeesTheBag()
    {
        for (const auto& [id, held] : ItemProxy::Instance()->getAllPlayerItems())
            if (held)
                ItemProxy::removePlayerItemNewFlag(*held);
        DefaultNotication::Send(ItemNotication::PLAYER_ITEM_NEW_POINT_CHANGE);
    }
    // A tap on a pack block's buy button, then the pack's gold (with its list's extra gold
    // and the gold among its rewards) in the HUD's counter, its
    // items (id -> amount) in the bag with the HUD's new-item mark, the mask down and the
    // pack's reward dialog.
    void BuysAndIsCredited(IAPSpecialItem& block, int32_t packGold, const std::map<int32_t, int32_t>& packItems)
    {
        auto label = block.priceLabel.Get();
        ASSERT_TRUE(label && label->Object() && label->Object()->Parent()) << "the block's buy button";
        const int32_t gold = PlayerProxy::Instance()->playerVO->gold;
        auto items = ItemProxy::Instance();
        ASSERT_NE(items, nullptr);
        SeesTheBag();
        ASSERT_FALSE(BagMarked());
        std::map<int32_t, int32_t> expected, counts;
        for (const auto& [id, amount] : packItems)
            expected[id] = items->getPlayerItemCount(id) + amount;
        const auto itemsIn = [&] {
            for (const auto& [id, amount] : packItems)
                counts[id] = items->getPlayerItemCount(id);
            return counts == expected;
        };
        Click(label->Object()->Parent());
        ASSERT_TRUE(Until([&] { return PlayerProxy::Instance()->playerVO->gold == gold + packGold && !Masked(); }))
            << "the pack's gold is not credited, or the busy mask stays";
        EXPECT_TRUE(Until(itemsIn)) << "the pack's items: " << ::testing::PrintToString(counts);
        // Materials stay out of the bag, so only an item the bag lists lights the mark.
        const bool listed = std::any_of(packItems.begin(), packItems.end(), [&](const auto& given) {
            auto held = items->getPlayerItemVO(given.first);
            return held && held->display_attr() == 0;
        });
        EXPECT_EQ(BagMarked(), listed) << "the HUD marks the new items the bag lists";
        auto chrome = Hud();
        auto counter = chrome ? chrome->gold.Get() : nullptr;
        ASSERT_TRUE(counter && counter->lblGold.Get());
        auto bare = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        // The counter counts up for at most 3 s; a bound of 10 s.
        for (int second = 0; second < 10 && bare(counter->lblGold.Get()->Text()) != bare(PlayerProxy::Instance()->GetGold()); ++second)
            Run(1);
        EXPECT_EQ(bare(counter->lblGold.Get()->Text()), bare(PlayerProxy::Instance()->GetGold())) << "the HUD's gold counter";
        EXPECT_NE(WaitShown<IAPRewardView>(WindowID::IAPREWARDVIEW_DIALOG), nullptr) << "the pack's rewards";
    }
};

// After the tutorial: the HUD's offer buttons show the featured and random packs'
// pictures, and each pack's dialog its large picture; a pack bought from the featured
// pack's dialog, and the random pack, are paid at the development store, checked by the
// world and credited, their gold and their items.
TEST_F(PurchaseJourneyTest, TheFeaturedAndRandomPacksShowTheirPicturesAndABuyIsCredited)
{
    const SkippedTutorial skip;
    Enter();
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto right = chrome ? chrome->rightLayout.Get() : nullptr;
    ASSERT_NE(right, nullptr) << "the HUD's offer buttons";
    right->timeRefreshIapList();
    right->timeRefreshIapRandomList();
    ASSERT_TRUE(Until([&] {
        return Picture(right->iapTexture) == "Textures/localbundle/beginner_s" && Picture(right->eIapTexture) == "Textures/localbundle/hero_gift_s"
            && Picture(right->iapRandomTexture) == "Textures/localbundle/random_s";
    })) << "the offer buttons show " << Picture(right->iapTexture) << ", " << Picture(right->eIapTexture) << ", " << Picture(right->iapRandomTexture);

    // The featured pack's dialog, on its large picture.
    TapOffer(right->iapTimeLabel);
    std::shared_ptr<IAPView> packs;
    ASSERT_TRUE(Until([&] { return (packs = Shown<IAPView>(WindowID::PAYMENT_DIALOG)) && !packs->itemDataList.empty(); }));
    std::shared_ptr<IAPSpecialItem> featured;
    ASSERT_TRUE(Until([&] {
        featured = packs->Object()->GetComponentInChildren<IAPSpecialItem>();
        return featured && Picture(featured->picTexture) == "Textures/localbundle/beginner_l";
    })) << "the featured pack's picture";
    BuysAndIsCredited(*featured, 1000 + 100, { { 11, 5 } });
    CollectUntranslated();
    CloseAll();

    // The random pack from its HUD button.
    TapOffer(right->iapRandomLabel);
    auto offer = WaitShown<IAPRandomView>(WindowID::IAP_RANDOM_DIALOG);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Until([&] { return offer->item.Get() && offer->item.Get()->iapVO && offer->item.Get()->specialItem.Get(); }));
    EXPECT_EQ(offer->item.Get()->iapVO->IapId(), 9101);
    EXPECT_TRUE(Until([&] { return Picture(offer->item.Get()->specialItem.Get()->picTexture) == "Textures/localbundle/random_l"; }))
        << "the random pack's picture";
    BuysAndIsCredited(*offer->item.Get()->specialItem.Get(), 500 + 50 + 100, { { 11, 3 }, { 12, 2 }, { 4001, 1 } });
    CollectUntranslated();
    CloseAll();
}

// The development world's content bundles bring no pack pictures; a client that ships no
// placeholder for the random pack's large one opens the random offer from its HUD button all
// the same, with no error alert over it: the picture stays empty.
TEST_F(PurchaseJourneyTest, TheRandomOfferOpensWithoutAnErrorAlertWhenItsPictureIsMissing)
{
    const SkippedTutorial skip;
    Enter();
    // No placeholder of that picture (the next client start registers it again).
    const std::string large = "Textures/localbundle/random_l";
    engine::Resources::Register<engine::Texture2D>(large, nullptr);
    engine::Resources::Register<engine::Texture>(large, nullptr);
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto right = chrome ? chrome->rightLayout.Get() : nullptr;
    ASSERT_NE(right, nullptr);
    right->timeRefreshIapRandomList();
    ASSERT_TRUE(Until([&] { return Picture(right->iapRandomTexture) == "Textures/localbundle/random_s"; })) << "the random offer's button";
    TapOffer(right->iapRandomLabel);
    auto offer = WaitShown<IAPRandomView>(WindowID::IAP_RANDOM_DIALOG);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Until([&] { return offer->item.Get() && offer->item.Get()->iapVO && offer->item.Get()->specialItem.Get(); }));
    Run(1); // the picture's answer
    EXPECT_FALSE(IsOpen(std::string(WindowID::ALERT))) << "an alert over the random offer";
    EXPECT_EQ(Dialogs().back(), WindowID::IAP_RANDOM_DIALOG);
    EXPECT_EQ(Picture(offer->item.Get()->specialItem.Get()->picTexture), "");
    CollectUntranslated();
    CloseAll();
}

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
    std::shared_ptr<IAPSpecialItem> first;
    ASSERT_TRUE(Until([&] { return (first = packs->Object()->GetComponentInChildren<IAPSpecialItem>()) != nullptr; })) << "the first page's pack";
    ASSERT_TRUE(first->moreLabel.Get() && first->moreLabel.Get()->Object()->Parent());
    Click(first->moreLabel.Get()->Object()->Parent());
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
