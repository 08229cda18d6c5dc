// The dragons' seven-day gifts and the stage and step dialogs.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "game/dragon/DragonProxy.h"
#include "tests/support/EmptyFacade.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>

namespace {

class Heard final : public ZR::MVC::Mediator {
public:
    Heard() : Mediator("DragonGiftHeard") { }
    std::vector<std::string> lines;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { DragonGiftNotication::UPDATE_DRAGON_GIFT,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto g = std::dynamic_pointer_cast<DragonGiftNotication>(n);
                    lines.push_back("gift " + std::to_string(g->gift->dragon_type) + (g->gift->dragon ? " with dragon" : ""));
                } },
            { ShowFrameNotication::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                    lines.push_back("show " + f->ID + " " + f->ContentId + " " + f->StyleID);
                } },
            { "hide_dragon_upgrade_buttoneffect", [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(std::string(n->Name())); } },
        };
    }
};

class DragonGiftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ZRFrameManager>());
        ZR::MVC::Facade::Instance().RegisterMediator(heard);
    }
    void TearDown() override { testsupport::EmptyFacade(); }
    static ZRServer::DragonSevenDaysReward Reward(int32_t type, size_t days)
    {
        ZRServer::DragonSevenDaysReward r;
        r.player_dragon = std::make_shared<ZRServer::DragonInfoApi>();
        r.player_dragon->dragon_type = type;
        r.summon_rewards.resize(days);
        return r;
    }
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
    DragonProxy dragons;
};

TEST_F(DragonGiftTest, AGiftIsKeptByDragonTypeAndAReplyWithoutItsDragonIsNobodys)
{
    ZRServer::DragonInfoApi ember;
    ember.dragon_type = 1;
    dragons.SeedDragon(ember, false);
    dragons.SeedDragonGift(Reward(1, 2));
    dragons.SeedDragonGift(Reward(1, 3));
    dragons.SeedDragonGift(Reward(2, 1));
    ZRServer::DragonSevenDaysReward none;
    dragons.SeedDragonGift(none);
    ASSERT_EQ(dragons.dragonGifts.size(), 2u);
    EXPECT_EQ(dragons.dragonGifts[0]->reward.summon_rewards.size(), 3u) << "updated in place";
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "gift 1 with dragon", "gift 1 with dragon", "gift 2" }));
}

TEST_F(DragonGiftTest, TheStageDialogHidesTheButtonEffectAndTheStepDialogOpensAlone)
{
    auto dragon = std::make_shared<DragonVO>();
    dragons.OpenDragonUpgradeConfirm(dragon);
    dragons.OpenDragonStepConfirm(dragon);
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "show dragon_stage_success_dialog dragon_stage_success smalldetailwindow",
                                "hide_dragon_upgrade_buttoneffect", "show dragon_step_success_dialog dragon_step_success smalldetailwindow" }));
}

}
