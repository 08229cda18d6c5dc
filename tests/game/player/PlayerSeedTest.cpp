// The player model taking the whole player of 13001 and announcing a new avatar.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/player/PlayerProxy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("PlayerSeedHeard") { }
    std::vector<std::string> names;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (auto name : { DefaultNotication::RESOURCE_CHANGE, DefaultNotication::INIT_PLAYER_STATUS, DefaultNotication::PLAYER_AVATAR_CHANGE,
                 DefaultNotication::PLAYER_STATUS_CHANGE })
            interests.emplace_back(name, [this](const ZR::MVC::NotificationPtr& n) { names.push_back(std::string(n->Name())); });
        return interests;
    }
};

TEST(PlayerSeed, TheWholePlayerIsTakenItsChangesRecordedAndAnnounced)
{
    auto player = std::make_shared<PlayerProxy>();
    auto heard = std::make_shared<Heard>();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(player);
    facade.RegisterMediator(heard);
    player->player.food = 100;
    player->player.wood = 300;
    player->player.gold = 50;
    player->player.power = 1000;
    player->player.exp = 40;

    ZRServer::ReceiveInitPlayerVO reply;
    reply.player_id = 1001;
    reply.player_name = "DevLord";
    reply.food = 250;
    reply.wood = 200;
    reply.gold = 70;
    reply.power = 1200;
    reply.exp = 45;
    reply.forbid_chat_endtime = 1767000000;
    player->Seed(reply);

    EXPECT_EQ(player->player.player_name, "DevLord");
    EXPECT_EQ(player->player.forbid_chat_endtime, 1767000000);
    EXPECT_EQ(player->powerDiff, 200);
    EXPECT_EQ(player->expDiff, 5);
    EXPECT_EQ(player->GetDiffResources(), (std::vector<std::array<int64_t, 2>> { { 1, 150 }, { 6, 20 } })) << "rises only";
    player->sendAvatarChangeNotification();
    EXPECT_EQ(heard->names, (std::vector<std::string> { "resource_change", "init_player_status", "player_avatar_change" }));

    facade.RemoveMediator("PlayerSeedHeard");
    facade.RemoveProxy(PlayerProxy::NAME);
}

}
