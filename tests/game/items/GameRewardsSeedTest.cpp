// The reward block applied whole, and the chest's obtain dialog.
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "game/alliance/AllianceProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/support/EmptyFacade.h"
#include "tests/support/TempFolder.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>

namespace {

// The members are built before SetUp runs, but the facade is emptied first and filled afterwards,
// so a test starts with no proxy or mediator left from an earlier one. TearDown empties it again.
class GameRewardsSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                                        "4001,401,1,item.a,icon_a,,,,,1,1,0,,0,0\n");
        // The table store stands first in the list, so item 4001 can already be looked up when the
        // item and reward proxies are registered.
        auto& facade = ZR::MVC::Facade::Instance();
        for (const ZR::MVC::ProxyPtr& p : std::initializer_list<ZR::MVC::ProxyPtr> { gds, items, rewards, player, std::make_shared<ZRFrameManager>() })
            facade.RegisterProxy(p);
        // This recorder hears just the dialog, status and item names given to it above. A resource
        // change passes it unheard, which matters for the first test.
        facade.RegisterMediator(names);
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items { std::make_shared<ItemProxy>() };
    std::shared_ptr<GameRewardsProxy> rewards { std::make_shared<GameRewardsProxy>() };
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<gametest::Names> names { std::make_shared<gametest::Names>(
        std::vector<std::string> { std::string(ShowFrameNotication::NAME), "player_status_change", "player_item_change" }) };
};

TEST_F(GameRewardsSeedTest, TheBlockSeedsItemsResourcesAndConfigurationEachWhenPresent)
{
    ZRServer::ApiReceiveRewardsVO block;
    block.player_resource = std::make_shared<ZRServer::ApiResourceVO>();
    block.player_resource->gold = 77;
    rewards->SeedRewards(block);
    EXPECT_EQ(player->playerVO->gold, 77);
    // An empty list here does not mean silence: resources are announced as resource_change, which
    // this recorder does not listen to. It shows that absent items and configuration are not
    // announced.
    EXPECT_TRUE(names->seen.empty());
    block.inventory = { { "4001", 2 } };
    block.player_config = std::make_shared<ZRServer::ApiPlayerConfig>();
    block.player_config->name = "DevLord";
    // The block still carries its resources from the first call, so this applies all three parts.
    // Nothing was recorded before, so the list needs no clearing.
    rewards->SeedRewards(block);
    EXPECT_EQ(items->getPlayerItemCount(4001), 2);
    EXPECT_EQ(player->playerVO->name.Raw(), "DevLord");
    EXPECT_EQ(names->seen, (std::vector<std::string> { "player_item_change", "player_status_change" }));
}

TEST_F(GameRewardsSeedTest, TheChestDialogOpensOnlyForABlockWithItems)
{
    rewards->NotifyChestObtainView({});
    EXPECT_TRUE(names->seen.empty());
    ZRServer::ApiReceiveRewardsVO block;
    block.inventory = { { "4001", 2 } };
    rewards->NotifyChestObtainView(block);
    EXPECT_EQ(names->seen, (std::vector<std::string> { std::string(ShowFrameNotication::NAME) }));
    EXPECT_EQ(items->getPlayerItemCount(4001), 0) << "the dialog applies nothing";
}

// The announcements of a block, in the order they come.
struct Announcements final : ZR::MVC::Mediator {
    Announcements() : Mediator("RewardAnnouncements") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // The handlers capture this, so the mediator must stay alive while it is registered. The
        // test holds it in a shared pointer for that time.
        for (const char* name : { "player_item_change", "player_equip_change", "resource_change", "player_status_change", "update_alliance_info" })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { seen.emplace_back(n->Name()); } });
        return interests;
    }
    std::vector<std::string> seen;
};

TEST_F(GameRewardsSeedTest, AFullBlockSeedsItemsEquipmentResourcesConfigurationThenAlliance)
{
    auto& facade = ZR::MVC::Facade::Instance();
    // The fixture registers neither of these two, and the equipment and alliance parts of the
    // block need their proxies to take them.
    facade.RegisterProxy(std::make_shared<EquipProxy>());
    facade.RegisterProxy(std::make_shared<AllianceProxy>());
    auto heard = std::make_shared<Announcements>();
    facade.RegisterMediator(heard);

    ZRServer::ApiReceiveRewardsVO block;
    // The parts are filled in exactly the reverse of the expected order, so the order heard comes
    // from SeedRewards and not from the order of assignment.
    block.alliance = std::make_shared<ZRServer::AllianceInfoVO>();
    block.player_config = std::make_shared<ZRServer::ApiPlayerConfig>();
    block.player_resource = std::make_shared<ZRServer::ApiResourceVO>();
    // One default record is enough, since the part counts as present when its list is not empty.
    block.equip_list = std::vector<ZRServer::PlayerEqupment>(1);
    block.inventory = { { "4001", 1 } };
    rewards->SeedRewards(block);
    EXPECT_EQ(heard->seen,
        (std::vector<std::string> { "player_item_change", "player_equip_change", "resource_change", "player_status_change", "update_alliance_info" }));

    // A block of resources alone touches nothing else.
    heard->seen.clear();
    // A second block leaves the other four parts unset, so four of the five names must stay
    // silent.
    ZRServer::ApiReceiveRewardsVO resources;
    resources.player_resource = std::make_shared<ZRServer::ApiResourceVO>();
    rewards->SeedRewards(resources);
    EXPECT_EQ(heard->seen, (std::vector<std::string> { "resource_change" }));
}

}
