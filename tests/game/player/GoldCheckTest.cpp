// The player model's gold check before requests that spend gold, and the mute toast.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/services/II18n.h"
#include "core/services/INetPlayerProxy.h"
#include "core/services/Service.h"
#include "core/utils/TimeText.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/toast/ToasterNotification.h"
#include "ui/toast/ToasterProxy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts the two notifications that short gold can raise and keeps each toast as "message|icon",
// so tests can check what was announced without any view.
struct Watcher final : ZR::MVC::Mediator {
    Watcher() : Mediator("GoldWatcher") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::GOLD_NOT_ENOUGH, [this](const ZR::MVC::NotificationPtr&) { ++goldShort; } },
            { DefaultNotication::SHOW_IAP_VIEW, [this](const ZR::MVC::NotificationPtr&) { ++purchaseViews; } },
            { ToasterNotification::SHOW_TOASTER, [this](const ZR::MVC::NotificationPtr& n) {
                 auto toast = std::dynamic_pointer_cast<ToasterNotification>(n);
                 // A toast notification of another type fails the test here, before its fields are
                 // read.
                 ASSERT_TRUE(toast);
                 toasts.push_back(toast->strMsg + "|" + toast->strIcon);
             } } };
    }
    int goldShort { 0 };
    int purchaseViews { 0 };
    std::vector<std::string> toasts;
};

// Shows each translation's placeholders.
struct Texts final : II18n {
    std::string T(std::string_view key, const std::map<std::string, std::string>& pairs) override
    {
        // Builds the key followed by " name=value" for each pair, in the map's sorted order. A key
        // "a" with time 5 gives "a time=5", so a test sees both which text was asked for and what
        // was filled in.
        std::string text(key);
        for (const auto& [name, value] : pairs)
            text += " " + name + "=" + value;
        return text;
    }
    bool Contain(std::string_view) override { return true; }
};

class GoldCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(player);
        facade.RegisterProxy(payment);
        facade.RegisterMediator(watcher);
    }
    void TearDown() override
    {
        auto& facade = ZR::MVC::Facade::Instance();
        // The watcher goes before the models, and the text service is cleared last, because facade
        // and service outlive the fixture that owns these objects.
        facade.RemoveMediator(watcher->MediatorName());
        facade.RemoveAllProxy();
        Service<II18n>::Install(nullptr);
    }
    std::shared_ptr<PlayerProxy> player = std::make_shared<PlayerProxy>();
    std::shared_ptr<PaymentProxy> payment = std::make_shared<PaymentProxy>();
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
};

TEST_F(GoldCheckTest, TheCatalogueFindsThePlayersGoldCheck)
{
    // The cast compares the interface part of the player, whose address may differ from that of
    // the whole object.
    EXPECT_EQ(INetPlayerProxy::Instance().get(), static_cast<INetPlayerProxy*>(player.get()));
}

TEST_F(GoldCheckTest, ShortGoldOpensThePurchaseViewOnlyWhenAsked)
{
    struct Case {
        int32_t gold, need;
        bool openPayment;
        bool enough;
        int shortNotes;
    };
    // Having exactly the needed amount is enough, and a need of 0 passes too. With 99 gold for 100
    // the answer is no either way; openPayment decides just whether the notifications go out.
    const Case cases[] = {
        { 100, 100, true, true, 0 },
        { 100, 99, true, true, 0 },
        { 100, 0, true, true, 0 },
        { 99, 100, true, false, 1 },
        { 99, 100, false, false, 0 },
        { 0, 1, true, false, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold for " << c.need << " open " << c.openPayment);
        // The watcher lives through all cases, so its counters have to start from 0 in each.
        watcher->goldShort = 0;
        watcher->purchaseViews = 0;
        player->playerVO->gold = c.gold;
        EXPECT_EQ(player->HasEnoughGold(c.need, c.openPayment), c.enough);
        EXPECT_EQ(watcher->goldShort, c.shortNotes);
        // Both notifications go out together: one short check that may open the payment raises
        // each of them once.
        EXPECT_EQ(watcher->purchaseViews, c.shortNotes);
    }
}

TEST_F(GoldCheckTest, TheMuteToastShowsTheEndAsLocalTime)
{
    Service<II18n>::Install(std::make_shared<Texts>());
    player->banEndtime = 1700000000;
    player->ShowSilence();
    EXPECT_TRUE(watcher->toasts.empty()) << "no toast proxy, no toast";
    ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ToasterProxy>());
    player->ShowSilence();
    // The expected time comes from the same formatter as the toast, so the result holds in any
    // time zone. A single entry also shows that the first call was dropped and not kept until the
    // toast proxy arrived.
    const std::vector<std::string> expected { "toaster.silence.msg time=" + Utils::formatterTimestampToLocal(1700000000) + "|common_tanhao" };
    EXPECT_EQ(watcher->toasts, expected);
}

}
