// The seven-day dragon pack on a real frame: its days, the claim and the purchase.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonSevenDaysLoginView.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "core/mvc/DefaultNotication.h"
#include "net/transport/NetIndicatorManager.h"
#include "game/purchase/PaymentProxy.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/game/dragon/DragonViewsFixture.h"
#include "ui/frame/WindowID.h"

namespace dragontest {
namespace {

using S = DragonStatus;

// Drives the seven-day dragon pack dialog through a running frame. Each test seeds a dragon and
// its pack through Gift, opens the dialog through Open, then reads the widgets or calls the click
// handlers directly. The mediator here collects the reward-flight notifications of a claim, so a
// test can wait for one and read its position. The base fixture is set up before the platform and
// the facade registrations are made, and the platform is taken out again before the base is torn
// down.
struct Flights final : ZR::MVC::Mediator {
    Flights() : Mediator("DragonSevenDaysFlights") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // A notification of another class under this name is stored as null, so the size counts
        // notifications, while reading an entry relies on its class.
        return { { std::string(OpenRewardsEffectNotication::PLAY_REWARDS_EFFECT),
            [this](const ZR::MVC::NotificationPtr& n) { flights.push_back(std::dynamic_pointer_cast<OpenRewardsEffectNotication>(n)); } } };
    }
    std::vector<std::shared_ptr<OpenRewardsEffectNotication>> flights;
};

class DragonSevenDaysTest : public DragonViewsTest {
public:
    void SetUp() override
    {
        DragonViewsTest::SetUp();
        // A device without a store: prices read "$" and the id's last part.
        ZRPlatform::Instance()->RegisterPlatform();
        ZR::MVC::Facade::Instance().RegisterMediator(flights);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PaymentProxy>());
    }
    void TearDown() override
    {
        ZRPlatform::Instance()->RegisterPlatform(nullptr);
        DragonViewsTest::TearDown();
    }
    // A hatched dragon of type 1 with its pack, the days standing as given.
    std::shared_ptr<DragonGiftVO> Gift(std::vector<int32_t> statuses, bool bought)
    {
        ZRServer::DragonSevenDaysReward reward;
        auto info = Info(1, S::IDLE, 9, 1);
        info.have_summon_rewards = bought ? 1 : 0;
        info.summon_rewards_status = statuses;
        reward.player_dragon = std::make_shared<ZRServer::DragonInfoApi>(info);
        for (size_t i = 0; i < statuses.size(); ++i) {
            ZRServer::SummonRewardApi day;
            // Day i + 1 gives i + 1 of item 4001, so the first count on screen tells which day is
            // shown: "3" for the third day, "1" for the first.
            day.rewards = { { 1, 4001, static_cast<int32_t>(i + 1) }, { 1, 4002, 1 } };
            reward.summon_rewards.push_back(day);
        }
        IapGDS offer;
        offer.iap_id = 94000002;
        offer.iap_demand = "com.brelvo.hlv.4.99";
        reward.iap_cfg = { offer };
        Seed(info);
        dragons->SeedDragonGift(reward);
        return dragons->getDragonGiftVOByType(1);
    }
    std::shared_ptr<DragonSevenDaysLoginView> Open()
    {
        PaymentProxy::OpenDragonGift(dragons->getDragonVOByType(1));
        app.Step();
        return Current<DragonSevenDaysLoginView>(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG);
    }
    std::shared_ptr<Flights> flights { std::make_shared<Flights>() };
};

TEST_F(DragonSevenDaysTest, ABoughtPackShowsItsDaysAndClaimsTheCurrentOne)
{
    // The two 1s are days already claimed and the 0 at index 2 is the day to claim now; the tests
    // below count on that position.
    Gift({ 1, 1, 0, 3, 3, 3, 3 }, true);
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG), "dialog.dragonsevendaylogin.title");
    EXPECT_EQ(Text(view->lblTips), "dialog.dragonsevendaylogin.tips");
    ASSERT_EQ(view->cells.size(), 7u);
    for (int i : { 0, 1 }) {
        const auto cell = view->cells[static_cast<size_t>(i)].Get();
        EXPECT_TRUE(Shown(cell->chest_open)) << i;
        EXPECT_EQ(cell->chest_open.Get()->SpriteName(), "chest_open_gray") << i;
        EXPECT_FALSE(Shown(cell->chest_close)) << i;
        EXPECT_FALSE(cell->isChecked()) << i;
    }
    const auto today = view->cells[2].Get();
    EXPECT_TRUE(Shown(today->effect));
    EXPECT_TRUE(today->isChecked());
    EXPECT_EQ(Text(today->lblDays), "dialog.sevendaylogin.day Day=3");
    EXPECT_EQ(Text(view->lblClaim), "common.claim");
    EXPECT_TRUE(view->btnClaim.Get()->IsEnabled());
    EXPECT_EQ(view->line.Get()->Width(), 280);
    EXPECT_TRUE(Shown(view->items[0]));
    EXPECT_EQ(Text(view->items[0].Get()->lblCount), "3");
    EXPECT_FALSE(Shown(view->items[2])) << "two rewards that day";

    // Selecting a claimed day switches the button and the item list to that day; selecting today
    // again brings the claim back.
    view->cells[0].Get()->OnClick();
    EXPECT_EQ(Text(view->lblClaim), "common.claimed");
    EXPECT_FALSE(view->btnClaim.Get()->IsEnabled());
    EXPECT_FALSE(today->isChecked());
    EXPECT_EQ(Text(view->items[0].Get()->lblCount), "1");
    today->OnClick();
    EXPECT_TRUE(view->btnClaim.Get()->IsEnabled());

    // The selection is moved off the current day on purpose. With the first cell selected a claim
    // must still send index 3, which is cell 2 counted from one.
    view->cells[0].Get()->OnClick();
    server.ClearReceived();
    view->OnClaim();
    // Waits for the notification itself instead of a fixed number of steps, because flights[0] is
    // read below.
    ASSERT_TRUE(Pump([&] { return !flights->flights.empty(); }));
    EXPECT_NE(Body(13411).find("\"index\":3"), std::string::npos) << "the gift's day, not the selected one: " << Body(13411);
    EXPECT_FLOAT_EQ(flights->flights[0]->x, view->GetFlyPos().x);
    Settle();
    // The received messages were cleared just before the claim, so a 13410 found here was sent
    // after it and not when the dialog opened.
    EXPECT_NE(Body(13410), "none") << "the gift is asked again";
}

TEST_F(DragonSevenDaysTest, APackToBuyShowsItsPriceAndBuys)
{
    Gift({ 0, 3, 3, 3, 3, 3, 3 }, false);
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblClaim), "$4.99");
    EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.count(std::string(DragonSevenDaysLoginView::INDICATOR))) << "the store is set up first";
    // Sent by hand to end the wait for the store; the indicator is held under the view's own key
    // until then.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ZR::MVC::Notification>(DefaultNotication::IAP_INITIALIZED));
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count(std::string(DragonSevenDaysLoginView::INDICATOR)));
    // Cleared so that the alert checked below comes from this click.
    journal->lastShown = {};
    view->OnClaim();
    ASSERT_TRUE(Alert()) << "a device without a store answers the purchase with an alert";
    EXPECT_EQ(Alert()->desc, "alert.notice.purchase.order_to_purchase");
}

TEST_F(DragonSevenDaysTest, DayZeroDrawsAShortLine)
{
    Gift({ 0, 3, 3, 3, 3, 3, 3 }, true);
    const auto view = Open();
    ASSERT_TRUE(view);
    // Index 0 is the low end of the line: 4 wide here, against 280 when the current day is at
    // index 2.
    EXPECT_EQ(view->line.Get()->Width(), 4);
}

TEST_F(DragonSevenDaysTest, TheDialogClosesWhenNoChestIsLeft)
{
    const auto gift = Gift({ 1, 1, 0, 3, 3, 3, 3 }, true);
    ASSERT_TRUE(Open());
    // Changed in place on the dragon the gift points to, with no 0 and no 3 left in the list. The
    // notification then makes the open dialog look at it again.
    gift->dragon->summon_rewards_status = { 1, 1, 1, 2, 2, 2, 2 };
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, gift));
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG));
}

}
}
